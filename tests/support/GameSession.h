#pragma once

#include "engine/testing/TestWorld.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine::device {
class DeviceServices;
}

namespace zereziv::testing {

// The game's scenes by build index, as resources/Settings/build.json lists them.
std::vector<std::string> BuildScenes();

// Drops every manager the game keeps across scenes and the loading latch, so that the next game starts
// on fresh ones.
void DropManagers();

// The player is logged in and the loading screen has gone.
bool LoggedIn();

// A headless game on the real resources (and the placeholder art) with the phone's stand-ins bound, as the
// app makes it: the stand-ins deliver into the world each frame, and the system browser opens its links.
// The world goes first when the session ends, then the stand-ins and their bindings.
class GameSession {
public:
    // Options whose resource root and build scenes are the game's own; the caller adds to them.
    static engine::testing::TestWorldOptions GameOptions();

    explicit GameSession(engine::testing::TestWorldOptions options = GameOptions());
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    engine::testing::TestWorld& test() { return *test_; }
    engine::device::DeviceServices& devices() { return *devices_; }

private:
    std::unique_ptr<engine::testing::TestWorld> test_;
    std::unique_ptr<engine::device::DeviceServices> devices_;
};

} // namespace zereziv::testing
