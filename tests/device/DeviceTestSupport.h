/*
 * Gives the device tests a throwaway data folder and a controllable runtime. A test changes the
 * clock fields directly, hands out the functions FakeRuntime makes, and reads back what the
 * services sent from messages.
 */
#pragma once

#include "device/DeviceMessages.h"
#include "device/Dispatcher.h"
#include "device/Journal.h"
#include "engine/io/files/DataFolders.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace devicetest {

// A data folder of its own for one test, removed afterwards.
class TempDataFolder {
public:
    // mkdtemp creates the directory and replaces the six X characters in the string it is given,
    // so root_ must be taken from pattern afterwards.
    TempDataFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "zz-device-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("mkdtemp failed");
        }
        root_ = pattern;
        folders_ = std::make_unique<engine::DataFolders>(root_);
    }
    ~TempDataFolder() {
        // Releases the folders object before the directory it refers to is deleted.
        folders_.reset();
        std::filesystem::remove_all(root_);
    }
    // A copy would delete the same directory a second time, possibly while the other is still
    // using it.
    TempDataFolder(const TempDataFolder&) = delete;
    TempDataFolder& operator=(const TempDataFolder&) = delete;

    const engine::DataFolders* folders() const { return folders_.get(); }
    std::string path() const { return folders_->persistentDataPath(); }

private:
    std::string root_;
    std::unique_ptr<engine::DataFolders> folders_;
};

// One message to the engine. texts holds one string from TextSink and two from PairSink, so both
// kinds land in one list in arrival order.
struct Message {
    std::string object;
    std::string method;
    std::vector<std::string> texts;

    bool operator==(const Message&) const = default;
};

// The clocks and the message sink the runtime would give the stand-ins.
struct FakeRuntime {
    double now = 0.0;
    std::int64_t wall = 1'700'000'000;
    std::vector<Message> messages;

    engine::device::RealTimeFunction RealTime() {
        // Captures this, so a later change to now is seen at once. The function must not outlive
        // the runtime, and one taken before a copy still reads the original.
        return [this] { return now; };
    }
    engine::device::WallClockFunction WallClock() {
        return [this] { return wall; };
    }
    engine::device::DeviceMessages::TextSink TextSink() {
        return [this](const std::string& object, const std::string& method, const std::string& text) {
            messages.push_back({object, method, {text}});
        };
    }
    engine::device::DeviceMessages::PairSink PairSink() {
        return [this](const std::string& object, const std::string& method, const std::string& first,
                      const std::string& second) {
            messages.push_back({object, method, {first, second}});
        };
    }
};

} // namespace devicetest
