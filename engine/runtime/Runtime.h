#pragma once

#include "engine/input/InputSystem.h"
#include "engine/io/web/WebRequests.h"
#include "engine/math/RandomSource.h"
#include "engine/runtime/ApplicationSettings.h"
#include "engine/scene/World.h"
#include "engine/time/WallClock.h"
#include "engine/time/tween/TweenManager.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// The services held by pointer are declared only, so that game code including this header sees no
// drawing, sound or font library.
class AudioSystem;
class Camera;
class DataFolders;
class FontLibrary;
class Physics2DWorld;
class Preferences;
class Renderer;
class SceneRenderer;
class SoftwareRenderer;
class Texture;
class UiRuntime;

struct RuntimeOptions {
    std::filesystem::path resourceRoot;
    // Searched after resourceRoot for what it lacks (generated placeholder art).
    std::vector<std::filesystem::path> extraResourceRoots;
    std::vector<std::string> buildScenes;
    // Empty: the per-user data folder.
    std::string dataDir;
    std::uint32_t seed = 0;
    std::shared_ptr<RealTimeSource> realTime = std::make_shared<SystemRealTime>();
    // Limits on outside work keep the wall's pace also when realTime is paced by frames; null: realTime.
    std::shared_ptr<RealTimeSource> timeoutTime = std::make_shared<SystemRealTime>();
    std::shared_ptr<WallClock> wallClock = std::make_shared<SystemWallClock>();
    ApplicationSettings application;
    // The font map (names to font files); empty takes Settings/fonts.json under the resource root.
    std::filesystem::path fontMap;
    std::filesystem::path caFile;
    // The system's sound output; off plays into SDL's dummy driver (headless and tests).
    bool audioOutput = false;
};

// One running game: the world and every engine service, wired into the frame and bound to the static
// entry points that game code calls (PlayerPrefs, Random, tweens, web requests, the wall clock, Application).
class Runtime {
public:
    explicit Runtime(RuntimeOptions options);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime* Current();

    World& world() { return *world_; }
    DataFolders& folders() { return *folders_; }
    Preferences& prefs() { return *prefs_; }
    TweenManager& tweens() { return tweens_; }
    WebRequests& web() { return web_; }
    InputSystem& input() { return input_; }
    AudioSystem& audio() { return *audio_; }
    Physics2DWorld& physics2D() { return *physics2D_; }
    UiRuntime& ui() { return *ui_; }
    FontLibrary& fonts();

    // Draws the frame the cameras and canvases show into the renderer (a window's, or an offscreen one).
    void Render(Renderer& renderer);
    // The screen as the player sees it now, at the screen size: read it after waiting for the end of the
    // frame to get that frame's final layout.
    std::shared_ptr<Texture> ReadScreen();
    // The frame of the last Camera::Render, at its target's size, to read pixels from; readable until the
    // next one.
    const Renderer& renderTarget();
    RandomSource& random() { return *random_; }
    WallClock& wallClock() { return *options_.wallClock; }
    ApplicationSettings& application() { return options_.application; }

    // Loads the boot scene (build index 0) in the first frame.
    void Boot();
    void Frame() { world_->Frame(); }

    // Where OpenURL sends addresses (the browser stand-in); without one the address is only logged.
    void SetUrlOpener(std::function<void(const std::string&)> opener) { urlOpener_ = std::move(opener); }
    void OpenURL(const std::string& url);

private:
    SceneRenderer& sceneRenderer();
    SoftwareRenderer& cameraTarget();
    void RenderCamera(Camera& camera);

    RuntimeOptions options_;
    std::unique_ptr<DataFolders> folders_;
    std::unique_ptr<Preferences> prefs_;
    TweenManager tweens_;
    WebRequests web_;
    InputSystem input_;
    std::unique_ptr<AudioSystem> audio_;
    std::shared_ptr<Physics2DWorld> physics2D_;
    std::unique_ptr<UiRuntime> ui_;
    std::unique_ptr<FontLibrary> fonts_;
    std::unique_ptr<SceneRenderer> sceneRenderer_;
    std::unique_ptr<SoftwareRenderer> cameraTarget_;
    std::shared_ptr<RandomSource> random_;
    std::shared_ptr<RandomSource> previousRandom_;
    std::unique_ptr<World> world_;
    std::function<void(const std::string&)> urlOpener_;
    Runtime* previous_ = nullptr;
};

} // namespace engine
