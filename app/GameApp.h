#pragma once

#include "app/CommandLine.h"

#include <filesystem>
#include <memory>

namespace engine {
class ManualRealTime;
class Renderer;
class Runtime;
class SoftwareRenderer;
class WindowHost;
} // namespace engine
namespace engine::device {
class DeviceServices;
class Overlays;
} // namespace engine::device

namespace zereziv {

// The game process: the runtime with the phone's stand-ins, shown in a window or run headless, with an
// optional script of player actions and a final screenshot.
class GameApp {
public:
    explicit GameApp(GameOptions options);
    ~GameApp();
    GameApp(const GameApp&) = delete;
    GameApp& operator=(const GameApp&) = delete;

    // The exit status: 0, or 1 when the script failed or a picture could not be written.
    int Run();

private:
    void StepFrame();
    bool WriteScreenshot(const std::string& file);
    engine::Renderer& renderer();

    GameOptions options_;
    std::filesystem::path resourceRoot_;
    std::shared_ptr<engine::ManualRealTime> manualTime_;
    std::unique_ptr<engine::Runtime> runtime_;
    std::unique_ptr<engine::device::DeviceServices> devices_;
    // What the player sees of the stand-ins: advert cards, the banner strip, the purchase dialog.
    std::unique_ptr<engine::device::Overlays> overlays_;
    std::unique_ptr<engine::WindowHost> window_;
    std::unique_ptr<engine::SoftwareRenderer> offscreen_;
    std::int64_t framesRun_ = 0;
    bool frameDrawn_ = false;
};

// The resource folder: the one named on the command line, else the project's resources/.
std::filesystem::path ResourceRootFor(const GameOptions& options);

} // namespace zereziv
