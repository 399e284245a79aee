// Engine frame costs: updates, tweens, template copies and the preference commit.
#include "engine/io/prefs/PlayerPrefs.h"
#include "engine/io/prefs/Preferences.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"
#include "engine/scene/Tweens.h"
#include "engine/testing/TestWorld.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Each benchmark gets its own world from MakeWorld, fills it before the loop, and times one engine
// step or call per iteration. Work that merely resets state between iterations sits between
// PauseTiming and ResumeTiming, which keeps it out of the reported time. The component here does
// one multiply and one add per update, so the benchmark that uses it mostly measures the engine's
// cost of reaching 10000 objects.
class Spinner : public engine::MonoBehaviour {
public:
    float speed = 1.0f;
    float angle = 0.0f;
    void Update() override { angle += speed * world().clock().deltaTime(); }
};

std::unique_ptr<engine::testing::TestWorld> MakeWorld() {
    // The registry is global, while Google Benchmark may call a benchmark function several times
    // to settle on an iteration count, so the same name is registered repeatedly.
    engine::ComponentRegistry::Global().Register<Spinner>(
        "Spinner", [](engine::ComponentType<Spinner>& t) { t.Field("speed", &Spinner::speed); });
    engine::testing::TestWorldOptions options;
    options.resourceRoot = ZZ_BENCH_DATA_DIR;
    return std::make_unique<engine::testing::TestWorld>(options);
}

void FrameOf10000UpdatingObjects(benchmark::State& state) {
    auto test = MakeWorld();
    for (int i = 0; i < 10000; ++i) {
        engine::GameObject::Create("Spinner " + std::to_string(i)).AddComponent<Spinner>();
    }
    test->Step(2);
    for (auto _ : state) {
        test->Step();
    }
}
BENCHMARK(FrameOf10000UpdatingObjects)->Unit(benchmark::kMillisecond);

void FrameOf10000RunningTweens(benchmark::State& state) {
    auto test = MakeWorld();
    for (int i = 0; i < 100; ++i) {
        auto& obj = engine::GameObject::Create("Tweened " + std::to_string(i));
        for (int k = 0; k < 100; ++k) {
            // Endless loops keep the load constant: a tween of 5 seconds that ended would leave
            // later iterations with less to do.
            engine::DOLocalMoveX(obj.transform(), 100.0f, 5.0f).SetLoops(-1, engine::LoopType::Yoyo);
        }
    }
    test->Step();
    for (auto _ : state) {
        test->Step();
    }
    // Read after the loop: 100 objects with 100 tweens each show as 10000 if all are still
    // running.
    state.counters["tweens"] = static_cast<double>(test->runtime().tweens().ActiveCount());
}
BENCHMARK(FrameOf10000RunningTweens)->Unit(benchmark::kMillisecond);

void Instantiate200ObjectTemplate(benchmark::State& state) {
    auto test = MakeWorld();
    auto grid = test->world().resources().Load<engine::Template>("Prefabs/Grid");
    for (auto _ : state) {
        auto* copy = engine::Instantiate(grid.get());
        state.PauseTiming();
        // Removing the copy and stepping a frame, both untimed, keeps copies from piling up across
        // iterations.
        test->world().Destroy(*copy);
        test->Step();
        state.ResumeTiming();
    }
}
BENCHMARK(Instantiate200ObjectTemplate)->Unit(benchmark::kMicrosecond);

void PreferenceFlushOf100ChangedKeys(benchmark::State& state) {
    auto test = MakeWorld();
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // A new number each iteration makes all 100 values differ from the ones flushed before;
        // with a fixed number, later flushes would have no changed keys.
        ++round;
        for (int i = 0; i < 100; ++i) {
            engine::PlayerPrefs::SetInt("key" + std::to_string(i), round);
        }
        state.ResumeTiming();
        test->runtime().prefs().EndOfFrame();
    }
}
BENCHMARK(PreferenceFlushOf100ChangedKeys)->Unit(benchmark::kMicrosecond);

} // namespace
