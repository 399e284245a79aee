/*
 * Pins down when Dispatcher runs posted callbacks: by frames, by seconds, in what order, and what
 * happens when one throws. A callback runs only inside Deliver, and the tests step time by
 * changing the clock value between deliveries.
 */
#include "device/Dispatcher.h"

#include "engine/core/Debug.h"

#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using engine::Debug;
using engine::LogLevel;
using engine::device::Dispatcher;

// One way of posting a callback and the deliveries to make afterwards.
struct DelayCase {
    const char* name;
    std::function<void(Dispatcher&, std::function<void()>)> post;
    // Real time at each Deliver.
    std::vector<double> deliveries;
    // Index of the Deliver that runs the callback; -1 for none of them.
    int runsAt;
};

// Two seconds posted at time 0.0 is still waiting at 0.5 and 1.9, then runs at 2.0, which is index
// 2. The further delivery at 3.0 proves that it does not run twice.
TEST(DispatcherTest, RunsEachCallbackAtTheDeliverItIsDueAt) {
    const DelayCase cases[] = {
        {"post", [](Dispatcher& d, auto f) { d.Post(f); }, {0.0, 0.0}, 0},
        {"one frame", [](Dispatcher& d, auto f) { d.PostAfterFrames(1, f); }, {0.0}, 0},
        {"zero frames is the next frame", [](Dispatcher& d, auto f) { d.PostAfterFrames(0, f); }, {0.0}, 0},
        {"three frames", [](Dispatcher& d, auto f) { d.PostAfterFrames(3, f); }, {0.0, 0.0, 0.0, 0.0}, 2},
        {"zero seconds", [](Dispatcher& d, auto f) { d.PostAfterSeconds(0.0, f); }, {0.0}, 0},
        {"two seconds", [](Dispatcher& d, auto f) { d.PostAfterSeconds(2.0, f); }, {0.5, 1.9, 2.0, 3.0}, 2},
        {"seconds never run early",
         [](Dispatcher& d, auto f) { d.PostAfterSeconds(5.0, f); },
         {1.0, 4.0},
         -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        double now = 0.0;
        // The clock reads now by reference, so the loop moves time forward by assigning to it.
        Dispatcher dispatcher([&] { return now; });
        int runs = 0;
        int ranAt = -1;
        int delivery = 0;
        c.post(dispatcher, [&] {
            ++runs;
            ranAt = delivery;
        });
        EXPECT_EQ(runs, 0) << "never inside the posting call";
        for (double at : c.deliveries) {
            now = at;
            dispatcher.Deliver();
            // Counted up after Deliver returns, so the callback records the zero-based index of
            // the delivery it ran in: three frames gives 2.
            ++delivery;
        }
        EXPECT_EQ(ranAt, c.runsAt);
        EXPECT_EQ(runs, c.runsAt < 0 ? 0 : 1);
    }
}

TEST(DispatcherTest, CallbacksPostedDuringDeliverWaitForTheNextOne) {
    Dispatcher dispatcher([] { return 0.0; });
    std::vector<std::string> order;
    // Posted first but due at the second Deliver, where it runs ahead of the callback posted
    // during the first one.
    dispatcher.PostAfterFrames(2, [&] { order.push_back("older, two frames"); });
    dispatcher.Post([&] {
        order.push_back("first");
        // Running this in the same Deliver would let a callback that reposts itself keep the frame
        // from ending.
        dispatcher.Post([&] { order.push_back("posted while delivering"); });
    });
    dispatcher.Post([&] { order.push_back("second"); });

    dispatcher.Deliver();
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
    dispatcher.Deliver();
    EXPECT_EQ(order,
              (std::vector<std::string>{"first", "second", "older, two frames", "posted while delivering"}));
    EXPECT_EQ(dispatcher.PendingCount(), 0u);
}

TEST(DispatcherTest, AThrowingCallbackIsLoggedAndTheOthersRun) {
    Debug::ClearJournal();
    Dispatcher dispatcher([] { return 0.0; });
    int runs = 0;
    // The throwing callback is queued first, so the other one runs only if Deliver catches the
    // exception and carries on.
    dispatcher.Post([] { throw std::runtime_error("boom"); });
    dispatcher.Post([&] { ++runs; });
    dispatcher.Deliver();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(Debug::Count(LogLevel::Error), 1u);
}

} // namespace
