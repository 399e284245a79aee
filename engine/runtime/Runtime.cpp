/*
 * Builds one game's services, binds them to the static entry points and hooks them into the
 * world's frame phases. Construction follows dependencies: settings, then folders, then
 * preferences, and the world before the input, UI and 2D physics that are attached to it. Runtimes
 * can nest: each remembers the one before it, and its destructor hands most static bindings back,
 * so they must be destroyed in reverse order of creation. Drawing services are made on first use,
 * and both screen reads and camera renders go through the same scene renderer.
 */
#include "engine/runtime/Runtime.h"

#include "engine/audio/AudioComponents.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Debug.h"
#include "engine/draw/SceneRenderer.h"
#include "engine/io/files/DataFolders.h"
#include "engine/io/prefs/PlayerPrefs.h"
#include "engine/io/prefs/Preferences.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Physics2DWorld.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Renderer.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Camera.h"
#include "engine/ui/ScreenSize.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiRuntime.h"

#include <clocale>

namespace engine {
namespace {
// The innermost live runtime, or null when no game is running.
Runtime* current = nullptr;
} // namespace

Runtime::Runtime(RuntimeOptions options) : options_(std::move(options)) {
    // Comes before the folders are made, because the product name it may fill in is passed to
    // them.
    ReadApplicationFile(options_.application, options_.resourceRoot);
    folders_ = std::make_unique<DataFolders>(options_.dataDir, std::string_view(), options_.application.productName);
    DataFolders::Bind(*folders_);
    prefs_ = std::make_unique<Preferences>(*folders_);
    PlayerPrefs::Bind(*prefs_);
    TweenManager::SetCurrent(&tweens_);
    WebRequests::SetCurrent(&web_);
    if (!options_.caFile.empty()) {
        web_.SetCaFile(options_.caFile);
    }
    random_ = std::make_shared<RandomSource>(options_.seed);
    // The earlier source is kept so that the destructor can put it back, and an outer runtime goes
    // on with its own random sequence.
    previousRandom_ = Random::SetCurrent(random_);
    WallClock::Bind(options_.wallClock.get());
    if (options_.application.systemLanguage.empty()) {
        // A null second argument only queries the locale and changes nothing. LANG takes
        // precedence over the result.
        const char* locale = std::setlocale(LC_MESSAGES, nullptr);
        const char* lang = std::getenv("LANG");
        options_.application.systemLanguage =
            LanguageOfLocale(lang != nullptr ? lang : (locale != nullptr ? locale : ""));
    }

    RegisterPhysicsComponents();
    RegisterAudioComponents();
    RegisterUiComponents();
    SceneRenderer::BindUiAssets();
    ScreenSize::Set(options_.application.screenWidth, options_.application.screenHeight);
    audio_ = std::make_unique<AudioSystem>(options_.audioOutput ? MixerDevice::Driver::Default
                                                                : MixerDevice::Driver::Dummy);

    WorldConfig config;
    config.realTime = options_.realTime;
    config.timeoutTime = options_.timeoutTime;
    config.resourceRoot = options_.resourceRoot;
    config.extraResourceRoots = options_.extraResourceRoots;
    config.buildScenes = options_.buildScenes;
    world_ = std::make_unique<World>(std::move(config));
    input_.Install(*world_);
    ui_ = std::make_unique<UiRuntime>(*world_);
    // Mouse events on 3D colliders go to the nearest box the pointer's ray meets.
    ui_->colliderMouseEvents().nearestColliderHit = [](const Ray& ray) -> GameObject* {
        // A miss, or a hit without a transform, returns null, meaning no object receives the
        // event.
        RaycastHit hit;
        return Physics::Raycast(ray, hit) && hit.transform ? &hit.transform->gameObject() : nullptr;
    };

    physics2D_ = Physics2DWorld::Install(*world_);
    // The hooks and listeners from here on capture this, which stays valid because a Runtime can
    // be neither copied nor moved.
    world_->AddPhaseHook(FramePhase::Completions, [this] { web_.Poll(); });
    world_->AddPhaseHook(FramePhase::Tweens, [this] { tweens_.Update(world_->clock().deltaTime()); });
    world_->AddPhaseHook(FramePhase::Commit, [this] {
        prefs_->EndOfFrame();
        Debug::Flush();
    });
    // Saving at scene loads and on going to the background means preferences do not depend on the
    // destructor alone to be written.
    world_->AddSceneLoadListener([this] { prefs_->Save(); });
    world_->AddBackgroundListener([this] { prefs_->Save(); });

    Camera::BindRender([this](Camera& camera) { RenderCamera(camera); });

    // Until this point Current() still returns the outer runtime, so the setup above has to use
    // the members directly.
    previous_ = current;
    current = this;
}

Runtime::~Runtime() {
    // Camera rendering goes back to the outer runtime first, before the objects that RenderCamera
    // uses are released.
    if (previous_ != nullptr) {
        Camera::BindRender([runtime = previous_](Camera& camera) { runtime->RenderCamera(camera); });
    } else {
        Camera::BindRender(nullptr);
    }
    // The world goes while the other services, the static bindings and Current() still refer to
    // this runtime, so code run by its teardown can still reach them.
    world_.reset();
    // The scene renderer was built on the font library, so it is released before it.
    sceneRenderer_.reset();
    fonts_.reset();
    ui_.reset();
    physics2D_.reset();
    audio_.reset();
    // Saved after the world is gone, so that a preference written during its teardown is included.
    prefs_->Save();
    current = previous_;
    WallClock::Bind(previous_ != nullptr ? &previous_->wallClock() : nullptr);
    Random::SetCurrent(previousRandom_);
    WebRequests::SetCurrent(previous_ != nullptr ? &previous_->web() : nullptr);
    TweenManager::SetCurrent(previous_ != nullptr ? &previous_->tweens() : nullptr);
    PlayerPrefs::Unbind(*prefs_);
    DataFolders::Unbind(*folders_);
}

Runtime* Runtime::Current() {
    return current;
}

// Only the first entry of the build list is loaded here. With an empty list the error is logged
// and no scene is requested.
void Runtime::Boot() {
    if (options_.buildScenes.empty()) {
        Debug::LogError("Boot: the build list names no scene");
        return;
    }
    world_->LoadScene(options_.buildScenes.front());
}

FontLibrary& Runtime::fonts() {
    // Read at the first use: only drawing needs fonts.
    if (!fonts_) {
        const auto file =
            options_.fontMap.empty() ? options_.resourceRoot / "Settings" / "fonts.json" : options_.fontMap;
        auto map = FontMap::Load(file);
        // If the map cannot be loaded, the library is built with an empty one. It is then kept, so
        // the file is not tried again.
        fonts_ = std::make_unique<FontLibrary>(world_->resources(), map ? std::move(*map) : FontMap{});
    }
    return *fonts_;
}

SceneRenderer& Runtime::sceneRenderer() {
    if (!sceneRenderer_) {
        sceneRenderer_ = std::make_unique<SceneRenderer>(fonts());
    }
    return *sceneRenderer_;
}

void Runtime::Render(Renderer& renderer) {
    sceneRenderer().Draw(*world_, renderer);
}

std::shared_ptr<Texture> Runtime::ReadScreen() {
    const int width = ScreenSize::width();
    const int height = ScreenSize::height();
    // A renderer of its own, rather than the shared camera target, so reading the screen leaves
    // the pixels behind renderTarget() untouched.
    SoftwareRenderer renderer(width, height);
    // The window clears to black before drawing, so the player sees black where nothing is drawn.
    renderer.BeginFrame(width, height, Color::black());
    Render(renderer);
    renderer.EndFrame();
    auto screen = std::make_shared<Texture>(width, height, TextureFormat::RGB24);
    screen->ReadPixels(renderer, Rect{0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)}, 0,
                       0);
    screen->Apply();
    return screen;
}

const Renderer& Runtime::renderTarget() {
    return cameraTarget();
}

// Made on first use, so renderTarget() returns a valid renderer even before a camera has rendered.
SoftwareRenderer& Runtime::cameraTarget() {
    if (!cameraTarget_) {
        cameraTarget_ = std::make_unique<SoftwareRenderer>();
    }
    return *cameraTarget_;
}

// Reached through the function bound with Camera::BindRender. It draws this one camera's view and
// copies the pixels into its target texture, which the camera must have. The shared frame is begun
// anew at each camera's size, so it holds only the latest render.
void Runtime::RenderCamera(Camera& camera) {
    const int width = camera.pixelWidth();
    const int height = camera.pixelHeight();
    SoftwareRenderer& frame = cameraTarget();
    frame.BeginFrame(width, height, camera.backgroundColor);
    sceneRenderer().Draw(*world_, camera, frame);
    frame.EndFrame();
    Texture& target = *camera.targetTexture();
    target.ReadPixels(frame, Rect{0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)}, 0, 0);
    target.Apply();
}

void Runtime::OpenURL(const std::string& url) {
    if (urlOpener_) {
        urlOpener_(url);
    } else {
        Debug::Log("OpenURL " + url);
    }
}

} // namespace engine
