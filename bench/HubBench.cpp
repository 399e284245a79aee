// One frame of the hub with a dressed doll, update plus software render at the 1080 x 1920 reference: the
// dress-up scene logged in against the local game server, the hub's doll wearing the first suit.
#include "app/GameComponents.h"
#include "core/DataManager.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/testing/TestWorld.h"
#include "features/StartPanel.h"
#include "net/HttpManager.h"
#include "tests/support/GameSession.h"
#include "tests/support/LocalGameServer.h"
#include "tests/support/RunFrames.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int Width = 1080;
constexpr int Height = 1920;

// The first outfit suit's items, as the hub's doll wears a saved outfit.
std::vector<std::shared_ptr<zereziv::BodyJsonObject>> FirstSuitItems() {
    const auto store = zereziv::DataManager::Instance();
    std::vector<std::shared_ptr<zereziv::BodyJsonObject>> items;
    for (const auto& [id, suit] : store->TaoJson()) {
        if (suit->dressType != 0) {
            continue;
        }
        for (const int item : suit->group.itemId) {
            if (const auto row = store->BodyJson().find(item); row != store->BodyJson().end()) {
                items.push_back(row->second);
            }
        }
        break;
    }
    return items;
}

void HubFrameWithDressedDoll(benchmark::State& state) {
    zereziv::RegisterGameComponents(engine::ComponentRegistry::Global());
    zereziv::testing::DropManagers();
    zereziv::testing::LocalGameServer server;
    auto options = zereziv::testing::GameSession::GameOptions();
    options.application.serverUrl = server.BaseUrl();
    auto session = std::make_unique<zereziv::testing::GameSession>(options);
    engine::testing::TestWorld& test = session->test();

    test.world().LoadScene("Start");
    const bool atHub = zereziv::testing::RunFramesUntil(
        test, [] { return zereziv::testing::LoggedIn() && zereziv::HttpManager::instance->startPanel; });
    if (!atHub) {
        throw std::runtime_error("the game did not reach the hub");
    }
    zereziv::HttpManager::instance->startPanel->ChangeStartPlayer(FirstSuitItems());
    test.StepSeconds(3.0);

    engine::SoftwareRenderer renderer(Width, Height);
    for (auto _ : state) {
        test.Step();
        renderer.BeginFrame(Width, Height, engine::Color::black());
        test.runtime().Render(renderer);
        renderer.EndFrame();
    }
    session.reset();
}
BENCHMARK(HubFrameWithDressedDoll)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
