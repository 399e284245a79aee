// One frame of the hub with a dressed doll, update plus software render at the 1080 x 1920 reference: the
// dress-up scene logged in against the local game server, the hub's doll wearing the first suit.
#include "core/CoreComponents.h"
#include "core/DataManager.h"
#include "core/KorvuSdk.h"
#include "core/LoadInternetState.h"
#include "core/SmallTools.h"
#include "device/DeviceServices.h"
#include "device/RuntimeDeviceSettings.h"
#include "engine/io/files/File.h"
#include "engine/io/resources/Resources.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/TestWorld.h"
#include "features/StartPanel.h"
#include "net/HttpManager.h"
#include "net/Login.h"
#include "tests/support/LocalGameServer.h"
#include "tests/support/RunFrames.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int Width = 1080;
constexpr int Height = 1920;

std::vector<std::string> BuildScenes() {
    const auto text = engine::File::ReadAllText((std::filesystem::path(ZZ_RESOURCES_DIR) / "Settings" / "build.json").string());
    const auto document = nlohmann::json::parse(text.value_or("{\"scenes\":[]}"));
    std::vector<std::string> scenes;
    for (const auto& name : document["scenes"]) {
        scenes.push_back(name.get<std::string>());
    }
    return scenes;
}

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
    zereziv::RegisterCoreComponents(engine::ComponentRegistry::Global());
    zereziv::LoadInternetState::IsLoadingEnd = false;
    zereziv::testing::LocalGameServer server;
    engine::testing::TestWorldOptions options;
    options.resourceRoot = ZZ_RESOURCES_DIR;
    options.extraResourceRoots.push_back(ZZ_ART_OVERLAY_DIR);
    options.buildScenes = BuildScenes();
    options.application.serverUrl = server.BaseUrl();
    auto world = std::make_unique<engine::testing::TestWorld>(options);
    engine::testing::TestWorld& test = *world;
    auto devices = std::make_unique<engine::device::DeviceServices>(
        engine::device::RuntimeDeviceSettings(test.runtime()));
    zereziv::KorvuSdk::Bind(devices->android(), devices->android().PlayerClass());
    zereziv::SmallTools::BindAndroid(devices->android());
    zereziv::Login::BindSocialNetwork(&devices->social());
    test.world().AddPhaseHook(engine::FramePhase::Input, [&devices] { devices->Deliver(); });

    test.world().LoadScene("Start");
    const bool atHub = zereziv::testing::RunFramesUntil(test, [] {
        return zereziv::HttpManager::instance && zereziv::HttpManager::instance->startPanel &&
               zereziv::HttpManager::instance->token &&
               engine::GameObject::FindWithTag(zereziv::HttpManager::LoadingPanelTag) == nullptr;
    });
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
    // The stand-ins post into the world: the world goes first, then the stand-ins and their bindings.
    world.reset();
    zereziv::Login::BindSocialNetwork(nullptr);
    zereziv::SmallTools::UnbindAndroid();
    zereziv::KorvuSdk::Unbind();
}
BENCHMARK(HubFrameWithDressedDoll)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
