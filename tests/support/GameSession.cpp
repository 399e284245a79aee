#include "tests/support/GameSession.h"

#include "bridges/Upltvmgr.h"
#include "bridges/ADS_Ironsources.h"
#include "core/KorvuSdk.h"
#include "core/LoadInternetState.h"
#include "core/SingleTon.h"
#include "core/SmallTools.h"
#include "device/DeviceServices.h"
#include "device/RuntimeDeviceSettings.h"
#include "engine/io/files/File.h"
#include "engine/io/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "net/HttpManager.h"
#include "net/Login.h"

#include <nlohmann/json.hpp>

namespace zereziv::testing {

// Without a readable build.json the list is empty; a file that is not valid JSON makes parse
// throw.
std::vector<std::string> BuildScenes() {
    std::vector<std::string> scenes;
    const auto text = engine::File::ReadAllText(
        (std::filesystem::path(ZZ_RESOURCES_DIR) / "Settings" / "build.json").string());
    if (text) {
        const auto document = nlohmann::json::parse(*text);
        for (const auto& name : document["scenes"]) {
            scenes.push_back(name.get<std::string>());
        }
    }
    return scenes;
}

void DropManagers() {
    SingleTons::DropAll();
    LoadInternetState::IsLoadingEnd = false;
}

// The manager is checked before its token, so this may be polled before there is one. A token
// alone is not enough, as the loading panel can still be up.
bool LoggedIn() {
    return HttpManager::instance && HttpManager::instance->token &&
           engine::GameObject::FindWithTag(HttpManager::LoadingPanelTag) == nullptr;
}

engine::testing::TestWorldOptions GameSession::GameOptions() {
    engine::testing::TestWorldOptions options;
    options.resourceRoot = ZZ_RESOURCES_DIR;
    options.buildScenes = BuildScenes();
#ifdef ZZ_ART_OVERLAY_DIR
    options.extraResourceRoots.push_back(ZZ_ART_OVERLAY_DIR);
#endif
    return options;
}

GameSession::GameSession(engine::testing::TestWorldOptions options)
    : test_(std::make_unique<engine::testing::TestWorld>(std::move(options))) {
    devices_ = std::make_unique<engine::device::DeviceServices>(
        engine::device::RuntimeDeviceSettings(test_->runtime()));
    KorvuSdk::Bind(devices_->android(), devices_->android().PlayerClass());
    SmallTools::BindAndroid(devices_->android());
    Login::BindSocialNetwork(&devices_->social());
    Upltvmgr::BindDevice(devices_->adverts(), devices_->eventAnalytics());
    ADS_Ironsources::BindMediation(&devices_->adverts());
    // Both callbacks hold this and look up devices_ when called, so the session must stay at its
    // address; its deleted copy operations see to that.
    test_->world().AddPhaseHook(engine::FramePhase::Input, [this] { devices_->Deliver(); });
    test_->runtime().SetUrlOpener([this](const std::string& url) { devices_->browser().OpenUrl(url); });
}

GameSession::~GameSession() {
    // The stand-ins post into the world: the world goes first, then the stand-ins and their bindings.
    test_.reset();
    Upltvmgr::UnbindDevice();
    Login::BindSocialNetwork(nullptr);
    ADS_Ironsources::BindMediation(nullptr);
    SmallTools::UnbindAndroid();
    KorvuSdk::Unbind();
    devices_.reset();
}

} // namespace zereziv::testing
