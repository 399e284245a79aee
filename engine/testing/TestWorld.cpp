/*
 * Runs the engine for tests on clocks moved by hand, so that a test decides how much time each
 * frame sees. The constructor builds a Runtime on those clocks and a temporary data folder, and
 * the stepping calls advance time and then run frames. DumpTree and CountLog turn the resulting
 * scenes and log into values a test can compare.
 */
#include "engine/testing/TestWorld.h"

#include "engine/core/TypeName.h"
#include "engine/scene/Find.h"

#include <cmath>
#include <sstream>

namespace engine::testing {
namespace {

void DumpObject(std::ostringstream& out, GameObject& obj, int depth) {
    out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << obj.name();
    if (!obj.activeSelf()) {
        out << " [inactive]";
    }
    if (obj.tag() != "Untagged") {
        out << " #" << obj.tag();
    }
    for (const auto& component : obj.components()) {
        // The transform is left out because every object has one.
        if (component.get() != &obj.transform()) {
            out << " <" << FullTypeName(typeid(*component)) << ">";
        }
    }
    out << '\n';
    for (Transform* child : obj.transform().children()) {
        DumpObject(out, child->gameObject(), depth + 1);
    }
}

} // namespace

TestWorld::TestWorld(TestWorldOptions options)
    : options_(std::move(options)), realTime_(std::make_shared<ManualRealTime>()),
      wallClock_(std::make_shared<ManualWallClock>()) {
    // The journal is shared, so entries of an earlier world would otherwise be counted by
    // CountLog.
    Debug::ClearJournal();
    Debug::SetEchoToStderr(options_.echoLog);
    RuntimeOptions runtime;
    runtime.resourceRoot = options_.resourceRoot;
    runtime.extraResourceRoots = options_.extraResourceRoots;
    runtime.buildScenes = options_.buildScenes;
    runtime.dataDir = dataFolder_.path().string();
    runtime.seed = options_.seed;
    runtime.realTime = realTime_;
    runtime.timeoutTime = options_.wallPacedTimeouts ? std::make_shared<SystemRealTime>() : nullptr;
    runtime.wallClock = wallClock_;
    runtime.application = options_.application;
    if (runtime.application.systemLanguage.empty()) {
        runtime.application.systemLanguage = "English";
    }
    runtime_ = std::make_unique<Runtime>(std::move(runtime));
}

TestWorld::~TestWorld() {
    // Torn down explicitly, while the data folder still exists and the chosen echo setting still
    // applies.
    runtime_.reset();
    Debug::SetEchoToStderr(true);
}

void TestWorld::Step(int count) {
    for (int i = 0; i < count; ++i) {
        // Time moves first, so the frame sees its full step.
        realTime_->Advance(options_.frameSeconds);
        runtime_->Frame();
    }
}

void TestWorld::StepSeconds(double seconds) {
    // Rounds up to whole frames: 1.5 gives 2. The small margin keeps a quotient such as
    // 60.00000000001 at 60 instead of 61.
    const int frames = static_cast<int>(std::ceil(seconds / options_.frameSeconds - 1e-9));
    Step(frames);
}

void TestWorld::AwayFor(double seconds) {
    world().SendFocus(false);
    world().SendPause(true);
    // Both clocks jump without a frame being run, so the next frame meets the whole absence at
    // once.
    realTime_->Advance(seconds);
    wallClock_->Advance(TimeSpan::FromSeconds(seconds));
    world().SendPause(false);
    world().SendFocus(true);
}

std::string TestWorld::DumpTree() {
    std::ostringstream out;
    for (Scene* scene : world().scenesInFindOrder()) {
        if (scene->rootCount() == 0) {
            continue;
        }
        out << "scene " << scene->name() << '\n';
        for (GameObject* root : scene->roots()) {
            DumpObject(out, *root, 1);
        }
    }
    return out.str();
}

std::size_t TestWorld::CountLog(const std::string& text) const {
    std::size_t n = 0;
    for (const auto& entry : Debug::Journal()) {
        // Only entries whose whole text matches are counted.
        n += entry.text == text ? 1 : 0;
    }
    return n;
}

} // namespace engine::testing
