// The dress-up screen at the 1080 x 1920 reference: one frame (update plus software render, drawn whole and
// redrawing only what changed) with its largest page shown and the doll dressed in the first suit, and the
// login's build of every outfit cell. Each reports its CPU time as a share of the 16.7 ms of a 60 Hz frame
// ("of60HzFrame").
#include "app/GameComponents.h"
#include "core/AssetsManager.h"
#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/PanelController.h"
#include "core/PlayerManager.h"
#include "bench/PhoneFrame.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/testing/TestWorld.h"
#include "features/StartPanel.h"
#include "features/dressup/PanelManager.h"
#include "net/HttpManager.h"
#include "tests/support/GameSession.h"
#include "tests/support/LocalGameServer.h"
#include "tests/support/Outfits.h"
#include "tests/support/RunFrames.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

using zereziv::bench::Height;
using zereziv::bench::Width;
constexpr double FrameSeconds60Hz = 1.0 / 60.0;

// The time per iteration over the 16.7 ms of a 60 Hz frame.
void ReportShareOfAFrame(benchmark::State& state) {
    state.counters["of60HzFrame"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * FrameSeconds60Hz,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Logged in against a local game server, the dress-up screen open on its largest page, the doll dressed.
class DressUpScreen {
public:
    DressUpScreen() {
        zereziv::RegisterGameComponents(engine::ComponentRegistry::Global());
        zereziv::testing::DropManagers();
        auto options = zereziv::testing::GameSession::GameOptions();
        options.application.serverUrl = server_.BaseUrl();
        session_ = std::make_unique<zereziv::testing::GameSession>(options);
        engine::testing::TestWorld& test = session_->test();
        test.world().LoadScene("Start");
        const bool atHub = zereziv::testing::RunFramesUntil(
            test, [] { return zereziv::testing::LoggedIn() && zereziv::HttpManager::instance->startPanel; });
        if (!atHub) {
            throw std::runtime_error("the game did not reach the hub");
        }
        test.StepSeconds(0.2);
        zereziv::PanelController::Instance()->GotoPanel(zereziv::PanelType::Dress);
        zereziv::PanelManager::Instance()->CurrentType(LargestPage());
        for (const auto& item : zereziv::testing::FirstSuitItems()) {
            zereziv::EventManager::Instance()->CreateBodyItemAtTransform(
                item, zereziv::PlayerManager::Instance->PlayerTransform.Get(), false);
        }
        test.StepSeconds(3.0);
    }
    ~DressUpScreen() { session_.reset(); }

    void Frame(engine::SoftwareRenderer& renderer) { zereziv::bench::UpdateAndRender(session_->test(), renderer); }

    // Takes every outfit cell away, as before the login builds them.
    void DropCells() {
        auto data = zereziv::DataManager::Instance();
        for (const auto& [category, grid] : data->GridEquipToTransform()) {
            for (const char* list : {zereziv::AssetsManager::FreeList, zereziv::AssetsManager::LockedList}) {
                if (engine::Transform* content = grid ? grid->Find(list) : nullptr) {
                    for (engine::Transform* cell : content->children()) {
                        session_->test().world().Destroy(cell->gameObject());
                    }
                }
            }
        }
        data->unLockList.clear();
        session_->test().Step();
    }
    // The login's step: a cell for every row of the outfit table.
    static std::size_t BuildCells() {
        std::size_t built = 0;
        for (const auto& [id, row] : zereziv::DataManager::Instance()->BodyJson()) {
            built += zereziv::AssetsManager::Instance()->CreateSmallItem(row, false) ? 1 : 0;
        }
        return built;
    }

private:
    // The category whose page holds the most cells.
    static zereziv::BigEquipTypeID LargestPage() {
        zereziv::BigEquipTypeID largest = zereziv::BigEquipTypeID::None;
        std::size_t most = 0;
        for (const auto& [category, grid] : zereziv::DataManager::Instance()->GridEquipToTransform()) {
            std::size_t cells = 0;
            for (const char* list : {zereziv::AssetsManager::FreeList, zereziv::AssetsManager::LockedList}) {
                if (engine::Transform* content = grid ? grid->Find(list) : nullptr) {
                    cells += content->childCount();
                }
            }
            if (cells > most) {
                most = cells;
                largest = category;
            }
        }
        return largest;
    }

    zereziv::testing::LocalGameServer server_;
    std::unique_ptr<zereziv::testing::GameSession> session_;
};

// Drawn whole, or redrawing only what changed since the last frame.
void RunDressUpFrames(benchmark::State& state, bool frameCache) {
    DressUpScreen screen;
    engine::SoftwareRenderer renderer(Width, Height);
    renderer.SetFrameCache(frameCache);
    // The first frame decodes, uploads and scales the pictures; the frames measured are the ones after it.
    screen.Frame(renderer);
    for (auto _ : state) {
        screen.Frame(renderer);
    }
    ReportShareOfAFrame(state);
}

void DressUpFrameWithLargestPageAndDressedDollWhole(benchmark::State& state) {
    RunDressUpFrames(state, false);
}
BENCHMARK(DressUpFrameWithLargestPageAndDressedDollWhole)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void DressUpFrameWithLargestPageAndDressedDollCached(benchmark::State& state) {
    RunDressUpFrames(state, true);
}
BENCHMARK(DressUpFrameWithLargestPageAndDressedDollCached)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void DressUpLoginCellBuild(benchmark::State& state) {
    DressUpScreen screen;
    std::size_t built = 0;
    for (auto _ : state) {
        state.PauseTiming();
        screen.DropCells();
        state.ResumeTiming();
        built = DressUpScreen::BuildCells();
    }
    state.counters["cells"] = static_cast<double>(built);
    ReportShareOfAFrame(state);
}
BENCHMARK(DressUpLoginCellBuild)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
