/*
 * Runs DeviceServices as a whole on fake clocks and message sinks. The services it holds queue
 * their work, and one Deliver on the container must bring out the notices, messages and due
 * reminders together. Further tests cover a missing clock and an unreadable store catalogue.
 */
#include "device/DeviceServices.h"

#include "DeviceTestSupport.h"
#include "engine/io/files/File.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace {

using namespace engine::device;

// The clocks and sinks keep a pointer to the runtime, so it must outlive any DeviceServices made
// from these settings. In these tests it is declared first and so destroyed last.
DeviceSettings Settings(devicetest::FakeRuntime& runtime, const engine::DataFolders* folders) {
    DeviceSettings settings;
    settings.folders = folders;
    settings.realTime = runtime.RealTime();
    settings.wallClock = runtime.WallClock();
    settings.messages = runtime.TextSink();
    settings.twoTextMessages = runtime.PairSink();
    return settings;
}

TEST(DeviceServicesTest, OneFrameDeliversNoticesMessagesAndDueReminders) {
    devicetest::TempDataFolder data;
    devicetest::FakeRuntime runtime;
    DeviceServices device(Settings(runtime, data.folders()));

    auto& android = device.android();
    const JavaValue activity = android.GetStatic(android.FindClass(android.PlayerClass()), "currentActivity");
    // With no delay the answer is due at the very next Deliver, since the fake clock stays at
    // zero.
    device.publisher().SetAnswerDelay(0.0);
    android.CallStatic(android.FindClass(LocalPublisherService::BasicClass), "init",
                       {activity, std::string("Common(Clone)"), std::string("InitServerDate")});
    device.notifications().RegisterChannel({"Wheel", "Default Channel", NotificationImportance::High, ""});
    // The reminder is set for the present wall time, so it is already due when Deliver runs.
    device.notifications().Send("Wheel", "", "spin", runtime.wall);
    int rewards = 0;
    device.adverts().Notices().rewardedVideoRewarded.Subscribe({&rewards, "reward"},
                                                               [&](const std::string&) { ++rewards; });
    device.adverts().SetRewardedVideoReady(true);
    device.adverts().ShowRewardedVideo("Sign");
    device.adverts().FinishWithReward();

    // Nothing may reach the engine from inside the calls above.
    EXPECT_TRUE(runtime.messages.empty());
    device.Deliver();
    // Asserts the count first, because the next line indexes the vector.
    ASSERT_EQ(runtime.messages.size(), 1u);
    EXPECT_EQ(runtime.messages[0].method, "InitServerDate");
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(device.journal().Count("notifications", "Due"), 1u);

    // The journal is also kept on disk in the data folder, and it is readable while the services
    // are still alive.
    const auto file = engine::File::ReadAllText(device.journal().FilePath());
    ASSERT_TRUE(file);
    EXPECT_NE(file->find(R"("operation":"ShowRewardedVideo")"), std::string::npos);
    EXPECT_EQ(device.tools().ClassName(), FakeToolClass::DefaultClassName);
}

TEST(DeviceServicesTest, RefusesToStartWithoutClocksOrMessages) {
    devicetest::FakeRuntime runtime;
    auto settings = Settings(runtime, nullptr);
    // Real time and both message sinks stay set, so one missing clock is enough to make
    // construction throw.
    settings.wallClock = nullptr;
    EXPECT_THROW(DeviceServices{settings}, std::invalid_argument);
}

TEST(DeviceServicesTest, ABrokenCatalogueSellsNothing) {
    devicetest::TempDataFolder data;
    // A lone opening brace is incomplete JSON, so the catalogue exists but cannot be parsed.
    ASSERT_TRUE(engine::File::WriteAllText(data.path() + "/catalogue.json", "{"));
    devicetest::FakeRuntime runtime;
    auto settings = Settings(runtime, data.folders());
    settings.catalogueFile = data.path() + "/catalogue.json";
    // Construction must survive the broken catalogue: the failure is reported later, to the
    // store's listener.
    DeviceServices device(settings);

    // Records which of the two initialization answers arrived, keeping the failure reason as its
    // number.
    struct Listener final : StoreListener {
        void OnInitialized(StoreController&, StoreExtensions&) override { answer = "initialized"; }
        void OnInitializeFailed(InitializationFailureReason reason) override {
            answer = "failed " + std::to_string(static_cast<int>(reason));
        }
        PurchaseProcessingResult ProcessPurchase(const StoreProduct&) override {
            return PurchaseProcessingResult::Complete;
        }
        void OnPurchaseFailed(const StoreProduct&, const std::string&) override {}
        std::string answer;
    };
    auto listener = std::make_shared<Listener>();
    device.store().Initialize(StoreConfiguration::Standard().AddProduct("sub", ProductType::Subscription),
                              listener);
    // The store answers through the dispatcher, so the listener has heard nothing until this call.
    device.Deliver();
    EXPECT_EQ(listener->answer, "failed 1");
}

} // namespace
