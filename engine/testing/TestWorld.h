#pragma once

#include "engine/core/Debug.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Clock.h"
#include "engine/testing/TempFolder.h"
#include "engine/time/WallClock.h"

#include <filesystem>
#include <memory>
#include <string>

namespace engine::testing {

struct TestWorldOptions {
    // The resource root; scenes are under Scenes/, templates wherever the test puts them.
    std::filesystem::path resourceRoot;
    // Searched after resourceRoot for what it lacks (generated placeholder art).
    std::vector<std::filesystem::path> extraResourceRoots;
    std::vector<std::string> buildScenes;
    float frameSeconds = 1.0f / 60.0f;
    std::uint32_t seed = 12345;
    bool echoLog = false;
    // Limits on outside work (a server's answer) count wall time, as in a headless run of the game; by
    // default they count the manual real time that the frames move.
    bool wallPacedTimeouts = false;
    ApplicationSettings application;
};

// A headless game for tests: the real runtime with a manual frame clock at a fixed frame time, a manual
// wall clock, seeded randomness, stored preferences and files in a temporary data folder, and a journal
// of log lines that starts empty.
class TestWorld {
public:
    explicit TestWorld(TestWorldOptions options = {});
    ~TestWorld();

    Runtime& runtime() { return *runtime_; }
    World& world() { return runtime_->world(); }
    ManualRealTime& realTime() { return *realTime_; }
    ManualWallClock& wallClock() { return *wallClock_; }
    const std::filesystem::path& dataFolder() const { return dataFolder_.path(); }

    // Advances real time by the frame time and runs one frame, count times.
    void Step(int count = 1);
    // Runs frames until at least this much real time has passed.
    void StepSeconds(double seconds);
    // Leaves the app and comes back: focus(false), pause(true), real time and the wall clock move on,
    // pause(false), focus(true). No frames run while away.
    void AwayFor(double seconds);

    // The object at a global path (active objects only), or a test failure-friendly nullptr.
    GameObject* Find(const std::string& path) { return GameObject::Find(path); }
    // The object tree of every scene as indented text: name, [inactive], components.
    std::string DumpTree();

    std::size_t ErrorCount() const { return Debug::Count(LogLevel::Error); }
    std::size_t WarningCount() const { return Debug::Count(LogLevel::Warning); }
    std::size_t CountLog(const std::string& text) const;

private:
    TestWorldOptions options_;
    std::shared_ptr<ManualRealTime> realTime_;
    std::shared_ptr<ManualWallClock> wallClock_;
    TempFolder dataFolder_;
    std::unique_ptr<Runtime> runtime_;
};

} // namespace engine::testing
