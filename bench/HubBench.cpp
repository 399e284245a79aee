// One frame of the hub with a dressed doll, update plus software render at the 1080 x 1920 reference: the
// dress-up scene logged in against the local game server, the hub's doll wearing the first suit. Drawn whole
// and redrawing only what changed, against the memory-bound floor of what the cached frame changes: its
// redrawn pixels cleared and the pixels of its draws there blended once each, unscaled, in the frame's
// format.
#include "app/GameComponents.h"
#include "core/DataManager.h"
#include "bench/PhoneFrame.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/testing/TestWorld.h"
#include "features/StartPanel.h"
#include "net/HttpManager.h"
#include "tests/support/GameSession.h"
#include "tests/support/LocalGameServer.h"
#include "tests/support/Outfits.h"
#include "tests/support/RunFrames.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using zereziv::bench::Height;
using zereziv::bench::Width;

// The dress-up scene logged in against a local game server, the hub's doll dressed and settled.
class DressedHub {
public:
    DressedHub() {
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
        zereziv::HttpManager::instance->startPanel->ChangeStartPlayer(zereziv::testing::FirstSuitItems());
        test.StepSeconds(3.0);
    }
    ~DressedHub() { session_.reset(); }

    void Frame(engine::SoftwareRenderer& renderer) { zereziv::bench::UpdateAndRender(session_->test(), renderer); }

private:
    zereziv::testing::LocalGameServer server_;
    std::unique_ptr<zereziv::testing::GameSession> session_;
};

// What frames changed, per frame.
struct ChangedPixels {
    std::int64_t redrawn = 0;
    std::int64_t drawn = 0;
};

void Count(const engine::SoftwareRenderer& renderer, ChangedPixels& total) {
    total.redrawn += renderer.lastFrameStats().pixelsRedrawn;
    total.drawn += renderer.lastFrameStats().pixelsDrawn;
}

void Report(benchmark::State& state, const ChangedPixels& total, std::int64_t frames) {
    frames = std::max<std::int64_t>(frames, 1);
    state.counters["redrawnPixels"] = static_cast<double>(total.redrawn / frames);
    state.counters["drawnPixels"] = static_cast<double>(total.drawn / frames);
}

void RunHubFrames(benchmark::State& state, bool frameCache) {
    DressedHub hub;
    engine::SoftwareRenderer renderer(Width, Height);
    renderer.SetFrameCache(frameCache);
    // The first frame decodes, uploads and scales the pictures; the frames measured are the ones after it.
    hub.Frame(renderer);
    ChangedPixels changed;
    std::int64_t frames = 0;
    for (auto _ : state) {
        hub.Frame(renderer);
        Count(renderer, changed);
        ++frames;
    }
    Report(state, changed, frames);
}

void HubFrameWithDressedDollWhole(benchmark::State& state) {
    RunHubFrames(state, false);
}
BENCHMARK(HubFrameWithDressedDollWhole)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void HubFrameWithDressedDollCached(benchmark::State& state) {
    RunHubFrames(state, true);
}
BENCHMARK(HubFrameWithDressedDollCached)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// What cached hub frames change (counted untimed over a second of frames): their redrawn pixels filled and
// their drawn pixels blended, in full rows.
void FloorMemoryBoundOfTheHubFrameChanges(benchmark::State& state) {
    constexpr std::int64_t CountedFrames = 60;
    ChangedPixels changedByCachedFrames;
    {
        DressedHub hub;
        engine::SoftwareRenderer renderer(Width, Height);
        hub.Frame(renderer);
        for (std::int64_t frame = 0; frame < CountedFrames; ++frame) {
            hub.Frame(renderer);
            Count(renderer, changedByCachedFrames);
        }
    }
    changedByCachedFrames = {changedByCachedFrames.redrawn / CountedFrames,
                             changedByCachedFrames.drawn / CountedFrames};
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, Width, Height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* layer = SDL_CreateRGBSurfaceWithFormat(0, Width, Height, 32, SDL_PIXELFORMAT_ARGB8888);
    // Half-transparent, so that every pixel blends.
    SDL_FillRect(layer, nullptr, SDL_MapRGBA(layer->format, 200, 120, 60, 128));
    SDL_SetSurfaceBlendMode(layer, SDL_BLENDMODE_BLEND);
    const auto rowsOf = [](std::int64_t pixels) { return static_cast<int>(pixels / Width); };
    const int clearedRows = std::min(rowsOf(changedByCachedFrames.redrawn), Height);
    const std::int64_t drawnRows = rowsOf(changedByCachedFrames.drawn);
    const Uint32 black = SDL_MapRGBA(target->format, 0, 0, 0, 255);
    for (auto _ : state) {
        SDL_Rect cleared{0, 0, Width, clearedRows};
        SDL_FillRect(target, &cleared, black);
        for (std::int64_t left = drawnRows; left > 0; left -= Height) {
            SDL_Rect band{0, 0, Width, static_cast<int>(std::min<std::int64_t>(left, Height))};
            SDL_Rect place = band;
            SDL_BlitSurface(layer, &band, target, &place);
        }
        benchmark::DoNotOptimize(target->pixels);
    }
    Report(state, changedByCachedFrames, 1);
    SDL_FreeSurface(layer);
    SDL_FreeSurface(target);
}
BENCHMARK(FloorMemoryBoundOfTheHubFrameChanges)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace
