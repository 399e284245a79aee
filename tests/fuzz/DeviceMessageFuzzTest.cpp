#include "tests/fuzz/FuzzRun.h"
#include "tests/net/NetFixture.h"

#include "device/DeviceMessages.h"
#include "device/PublisherAnswer.h"
#include "engine/core/Debug.h"
#include "net/HttpManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zereziv::fuzz {
namespace {

// A two-text message goes over as its two texts joined by this line feed.
constexpr char kSplit = '\n';

struct DeviceMessage {
    const char* method;
    bool twoTexts;
};

// The messages the phone's side sends to the shared object, with their golden arguments.
const DeviceMessage kMessages[] = {
    {"InitServerDate", false},
    {"InitServerDate", false},
    {"InitServerDate", false},
    {"KWZBuySucceed", true},
};

std::vector<Golden> DeviceGoldens() {
    engine::device::PublisherAnswer answer;
    engine::device::PublisherAnswer askAgain;
    askAgain.action = 1;
    engine::device::PublisherAnswer noticed;
    noticed.notice = "Welcome back";
    noticed.H5 = 0;
    noticed.adRule = "45";
    return {{"configuration", answer.ToJsonText()},
            {"configuration asked again", askAgain.ToJsonText()},
            {"configuration with a notice", noticed.ToJsonText()},
            {"purchase", std::string("123") + kSplit + "5_gold_11.99"}};
}

class DeviceMessageFuzzTest : public nettest::NetFixture, public ::testing::WithParamInterface<int> {};

// Each message goes through the phone's message path (DeviceMessages into the world's SendMessage queue)
// and is delivered in the next frame; a value when the shared object took it without a warning.
TEST_P(DeviceMessageFuzzTest, TheSharedObjectTakesMutatedDeviceMessages) {
    const engine::device::DeviceMessages messages(
        [this](const std::string& object, const std::string& method, const std::string& text) {
            test().world().PostMessage(object, method, text);
        },
        [this](const std::string& object, const std::string& method, const std::string& first,
               const std::string& second) { test().world().PostMessage(object, method, first, second); });
    const std::vector<Golden> goldens = DeviceGoldens();
    RunShard(
        "device messages", 16005, GetParam(), goldens,
        [](Mutator& mutator, const std::string& text) { return mutator.Hostile(text); },
        [&](std::size_t index, const std::string& text) -> Ending {
            const std::size_t warnings = test().WarningCount();
            const std::size_t errors = test().ErrorCount();
            const DeviceMessage& message = kMessages[index];
            if (message.twoTexts) {
                const std::size_t split = std::min(text.find(kSplit), text.size());
                messages.Send("Common(Clone)", message.method, text.substr(0, split),
                              text.substr(std::min(split + 1, text.size())));
            } else {
                messages.Send("Common(Clone)", message.method, text);
            }
            test().Step();
            if (HttpManager::instance.Get() == nullptr) {
                return {false, "the shared object is gone"};
            }
            if (test().ErrorCount() != errors) {
                return {false, "an error line: " + engine::Debug::Journal().back().text};
            }
            return {test().WarningCount() == warnings, ""};
        });
    engine::Debug::ClearJournal();
}

INSTANTIATE_TEST_SUITE_P(Shards, DeviceMessageFuzzTest, ::testing::Range(0, kShards));

} // namespace
} // namespace zereziv::fuzz
