#include "app/GameApp.h"

#include "app/GameComponents.h"
#include "app/ScriptPlayer.h"
#include "app/StopSignal.h"
#include "bridges/ADS_Ironsources.h"
#include "bridges/Upltvmgr.h"
#include "core/KorvuSdk.h"
#include "core/SmallTools.h"
#include "device/DeviceServices.h"
#include "device/RuntimeDeviceSettings.h"
#include "device/overlays/Overlays.h"
#include "engine/core/Debug.h"
#include "engine/host/WindowHost.h"
#include "engine/io/files/DataFolders.h"
#include "engine/io/files/File.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/ComponentRegistry.h"
#include "net/Login.h"

#include <nlohmann/json.hpp>

#include <SDL.h>

#include <cstddef>
#include <filesystem>
#include <optional>
#include <random>
#include <system_error>

namespace zereziv {
namespace {

constexpr double FrameSeconds = 1.0 / 60.0;
constexpr std::size_t JournalLines = 2000;

// Scenes by build index, from Settings/build.json: {"scenes": ["Boot", "Menu", ...]}.
std::vector<std::string> BuildScenes(const std::filesystem::path& root) {
    auto text = engine::File::ReadAllText((root / "Settings" / "build.json").string());
    if (!text) {
        return {};
    }
    auto document = nlohmann::json::parse(*text, nullptr, false);
    std::vector<std::string> scenes;
    if (document.is_object() && document["scenes"].is_array()) {
        for (const auto& scene : document["scenes"]) {
            if (scene.is_string()) {
                scenes.push_back(scene.get<std::string>());
            }
        }
    }
    if (scenes.empty()) {
        engine::Debug::LogError((root / "Settings" / "build.json").string() +
                                ": expected {\"scenes\": [names]}");
    }
    return scenes;
}

// The log of this run goes to <data>/game.log, the previous run's to game.previous.log; a long run keeps
// only its newest lines in memory.
void KeepLog(const std::string& dataFolder) {
    const std::filesystem::path log = std::filesystem::path(dataFolder) / "game.log";
    std::error_code error;
    std::filesystem::rename(log, std::filesystem::path(dataFolder) / "game.previous.log", error);
    engine::Debug::SetLogFile(log.string());
    engine::Debug::SetJournalLimit(JournalLines);
}

} // namespace

std::filesystem::path ResourceRootFor(const GameOptions& options) {
    if (!options.resources.empty()) {
        return options.resources;
    }
    return ZZ_RESOURCES_DIR;
}

GameApp::GameApp(GameOptions options)
    : options_(std::move(options)), resourceRoot_(ResourceRootFor(options_)) {
    // The scenes and templates name the game's components, so they are declared before anything loads.
    RegisterGameComponents(engine::ComponentRegistry::Global());
    engine::RuntimeOptions runtime;
    runtime.resourceRoot = resourceRoot_;
    runtime.buildScenes = BuildScenes(resourceRoot_);
    runtime.dataDir = options_.dataDir;
    runtime.seed = options_.seedGiven ? options_.seed : std::random_device{}();
    runtime.caFile = options_.caFile;
    runtime.audioOutput = !options_.headless;
    runtime.application.serverUrl = options_.server;
    if (options_.headless) {
        // Headless frames are paced by the frame count, not the wall: every run of N frames is the same.
        manualTime_ = std::make_shared<engine::ManualRealTime>();
        runtime.realTime = manualTime_;
    }
    runtime_ = std::make_unique<engine::Runtime>(std::move(runtime));
    KeepLog(runtime_->folders().persistentDataPath());
#ifdef ZZ_ART_OVERLAY_DIR
    // Stand-in pictures for every sprite that resources/ does not have yet.
    runtime_->world().resources().AddRoot(ZZ_ART_OVERLAY_DIR);
#endif

    engine::device::DeviceSettings device = engine::device::RuntimeDeviceSettings(*runtime_);
    device.useDesktopOpener = !options_.headless;
    devices_ = std::make_unique<engine::device::DeviceServices>(std::move(device));
    KorvuSdk::Bind(devices_->android(), devices_->android().PlayerClass());
    SmallTools::BindAndroid(devices_->android());
    Login::BindSocialNetwork(&devices_->social());
    Upltvmgr::BindDevice(devices_->adverts(), devices_->eventAnalytics());
    ADS_Ironsources::BindMediation(&devices_->adverts());
    overlays_ = std::make_unique<engine::device::Overlays>(runtime_->world(), *devices_);
    runtime_->world().AddPhaseHook(engine::FramePhase::Input, [this] { devices_->Deliver(); });
    runtime_->SetUrlOpener([this](const std::string& url) { devices_->browser().OpenUrl(url); });

    const auto& app = runtime_->application();
    if (!options_.headless) {
        window_ = std::make_unique<engine::WindowHost>(runtime_->world(), runtime_->input(), app.screenWidth,
                                                       app.screenHeight, options_.scale, app.productName);
    }
}

GameApp::~GameApp() {
    // The stand-ins post into the world: they go before it, their overlays first.
    overlays_.reset();
    KorvuSdk::Unbind();
    SmallTools::UnbindAndroid();
    Login::BindSocialNetwork(nullptr);
    Upltvmgr::UnbindDevice();
    ADS_Ironsources::BindMediation(nullptr);
    devices_.reset();
    window_.reset();
    runtime_.reset();
    engine::Debug::SetLogFile({});
    engine::Debug::SetJournalLimit(0);
}

engine::Renderer& GameApp::renderer() {
    if (window_) {
        return window_->renderer();
    }
    // Headless runs draw only when a picture is asked for: most never need the frame's surface.
    if (!offscreen_) {
        const auto& app = runtime_->application();
        offscreen_ = std::make_unique<engine::SoftwareRenderer>(app.screenWidth, app.screenHeight);
    }
    return *offscreen_;
}

void GameApp::StepFrame() {
    const Uint64 started = SDL_GetTicks64();
    if (manualTime_) {
        manualTime_->Advance(FrameSeconds);
    }
    if (window_) {
        window_->PumpEvents();
    }
    runtime_->Frame();
    ++framesRun_;
    frameDrawn_ = false;
    // A window shows every frame; headless frames are drawn only when a picture is asked for.
    if (window_) {
        auto& target = renderer();
        target.BeginFrame(runtime_->application().screenWidth, runtime_->application().screenHeight,
                          engine::Color::black());
        runtime_->Render(target);
        target.EndFrame();
        frameDrawn_ = true;
        const Uint64 spent = SDL_GetTicks64() - started;
        const Uint64 budget = static_cast<Uint64>(FrameSeconds * 1000.0);
        if (spent < budget) {
            SDL_Delay(static_cast<Uint32>(budget - spent));
        }
    }
}

bool GameApp::WriteScreenshot(const std::string& file) {
    auto& target = renderer();
    const int width = runtime_->application().screenWidth;
    const int height = runtime_->application().screenHeight;
    if (!frameDrawn_) {
        target.BeginFrame(width, height, engine::Color::black());
        runtime_->Render(target);
        target.EndFrame();
        frameDrawn_ = true;
    }
    const auto png = engine::ScreenCapture::EncodeToPNG(target);
    if (png.empty() || !engine::File::WriteAllBytes(file, png)) {
        engine::Debug::LogError("cannot write the screenshot " + file);
        return false;
    }
    return true;
}

int GameApp::Run() {
    runtime_->Boot();
    int status = 0;
    if (!options_.script.empty()) {
        // The boot scene loads in the first frame; the script starts on it.
        StepFrame();
        auto script = engine::File::ReadAllText(options_.script);
        if (!script) {
            engine::Debug::LogError("cannot read the script " + options_.script);
            return 1;
        }
        ScriptPlayer::Hooks hooks;
        hooks.stepFrame = [this] { StepFrame(); };
        hooks.screenshot = [this](const std::string& file) { return WriteScreenshot(file); };
        hooks.frameSeconds = static_cast<float>(FrameSeconds);
        ScriptPlayer player(*runtime_, *devices_, std::move(hooks));
        if (!player.Run(*script)) {
            status = 1;
        }
    } else {
        // A window hears Ctrl+C through its own event queue; a headless run needs the signals.
        std::optional<StopSignal> stop;
        if (!window_) {
            stop.emplace();
        }
        while (!runtime_->world().quitRequested() && (options_.frames == 0 || framesRun_ < options_.frames)) {
            if (StopSignal::Raised()) {
                runtime_->world().Quit();
                break;
            }
            StepFrame();
        }
    }
    if (status == 0 && !options_.screenshot.empty() && !WriteScreenshot(options_.screenshot)) {
        status = 1;
    }
    runtime_->world().Shutdown();
    return status;
}

} // namespace zereziv
