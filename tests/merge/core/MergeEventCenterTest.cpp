/*
 * Subscribes recording callbacks to the merge game's event center, broadcasts, and compares what
 * arrived, what was thrown and what was logged. Both listeners append to one vector, so a single
 * comparison shows who was called, with which values and in what order. The center is used through
 * static functions and the fixture does not reset it, so a case takes off whatever it subscribed
 * before it ends, also on the path where it throws. Mismatched signatures are expected to throw,
 * while removing from an event without an entry is expected to log.
 */
#include "core/EventCenter.h"
#include "core/EventCenterException.h"
#include "core/Listeners.h"
#include "engine/core/Debug.h"
#include "merge/core/EventCenter.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using engine::Debug;
using zereziv::EventCenterException;
using zereziv::Listeners;
using zereziv::Qam_Cat::CallBack;
using zereziv::Qam_Cat::EventCenter;
using zereziv::Qam_Cat::EventType;

// Records every call it gets, as a merge panel would.
struct Listener {
    std::string name;
    // Borrowed from the fixture. The two listeners share it, which keeps the order of calls
    // between them.
    std::vector<std::string>* calls;

    void OnPlain() { calls->push_back(name); }
    void OnLevel(int level) { calls->push_back(name + ":" + std::to_string(level)); }
    // The "~" sets a float call apart from the ":" of an int call. No expected list holds one, so
    // a float callback that slipped into an int event would fail the comparison.
    void OnExperience(float experience) { calls->push_back(name + "~" + std::to_string(experience)); }
    void OnPair(int buff, int discount) {
        calls->push_back(name + ":" + std::to_string(buff) + "," + std::to_string(discount));
    }
};

class MergeEventCenterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The tests count journal lines, so lines left by an earlier test would spoil those
        // counts.
        Debug::ClearJournal();
        Debug::SetEchoToStderr(false);
    }
    // The echo switch is static, so it has to be turned back on for the tests that follow in the
    // same process.
    void TearDown() override { Debug::SetEchoToStderr(true); }

    // Declared ahead of the listeners that keep its address, so it is built before them and
    // destroyed after them.
    std::vector<std::string> calls;
    Listener first{"first", &calls};
    Listener second{"second", &calls};
};

TEST_F(MergeEventCenterTest, TheRulesOfOneEventHold) {
    struct Case {
        const char* what;
        std::function<void(Listener&, Listener&)> act;
        std::vector<std::string> calls;
        // The exact text of the exception. Without it nothing catches what act throws, and the
        // test fails.
        std::optional<std::string> error;
        // The one line expected in the journal. Without it the journal has to be empty.
        std::optional<std::string> log;
    };
    // Power is broadcast in the first row and subscribed to further down, so the first row has to
    // stay ahead for its event to be one never subscribed to.
    const std::vector<Case> cases = {
        {"an event nobody ever subscribed to",
         [](Listener&, Listener&) { EventCenter::Broadcast(EventType::Power, 3); },
         {},
         std::nullopt,
         std::nullopt},
        {"a float callback after an int one",
         [](Listener& a, Listener& b) {
             EventCenter::AddListener(EventType::LvUp, CallBack<int>(&a, &Listener::OnLevel));
             try {
                 EventCenter::AddListener(EventType::LvUp, CallBack<float>(&b, &Listener::OnExperience));
             } catch (...) {
                 // The refused add must leave the int entry intact: 4 still reaches the first
                 // listener, giving "first:4", and the second gets nothing.
                 EventCenter::Broadcast(EventType::LvUp, 4);
                 EventCenter::RemoveListener(EventType::LvUp, CallBack<int>(&a, &Listener::OnLevel));
                 // Passes the original exception on, so that the loop can compare its text after
                 // this cleanup.
                 throw;
             }
         },
         {"first:4"},
         "尝试为事件LvUp添加不同类型的委托，当前事件所对应委托是zereziv.CallBack<int>，要添加的委托类型为"
         "zereziv.CallBack<float>",
         std::nullopt},
        {"the same handler twice, then one removal",
         [](Listener& a, Listener&) {
             const CallBack<int> level(&a, &Listener::OnLevel);
             EventCenter::AddListener(EventType::NextMakeLvChange, level);
             EventCenter::AddListener(EventType::NextMakeLvChange, level);
             EventCenter::Broadcast(EventType::NextMakeLvChange, 2);
             // A newly built callback with the same object and method has to match the stored one,
             // and takes off one of the two. The broadcast of 2 is therefore heard twice, that of
             // 3 once.
             EventCenter::RemoveListener(EventType::NextMakeLvChange, CallBack<int>(&a, &Listener::OnLevel));
             EventCenter::Broadcast(EventType::NextMakeLvChange, 3);
             // Takes off the remaining duplicate, so the event is left without an entry.
             EventCenter::RemoveListener(EventType::NextMakeLvChange, level);
         },
         {"first:2", "first:2", "first:3"},
         std::nullopt,
         std::nullopt},
        {"removing a handler the entry lacks",
         [](Listener& a, Listener& b) {
             EventCenter::AddListener(EventType::DiamonChange, CallBack<int>(&a, &Listener::OnLevel));
             // The signature matches the entry but the object does not: nothing is removed, thrown
             // or logged, and the 9 below still arrives.
             EventCenter::RemoveListener(EventType::DiamonChange, CallBack<int>(&b, &Listener::OnLevel));
             EventCenter::Broadcast(EventType::DiamonChange, 9);
             EventCenter::RemoveListener(EventType::DiamonChange, CallBack<int>(&a, &Listener::OnLevel));
         },
         {"first:9"},
         std::nullopt,
         std::nullopt},
        {"after the last removal the entry is gone and another signature is taken",
         [](Listener& a, Listener& b) {
             EventCenter::AddListener(EventType::Power, CallBack<int>(&a, &Listener::OnLevel));
             EventCenter::RemoveListener(EventType::Power, CallBack<int>(&a, &Listener::OnLevel));
             EventCenter::Broadcast(EventType::Power, 1);
             // An entry that still existed for int would refuse this callback with an exception,
             // as in the LvUp row. Accepting it shows that the last removal dropped the entry and
             // its signature.
             EventCenter::AddListener(EventType::Power, CallBack<>(&b, &Listener::OnPlain));
             EventCenter::Broadcast(EventType::Power);
             EventCenter::RemoveListener(EventType::Power, CallBack<>(&b, &Listener::OnPlain));
         },
         {"second"},
         std::nullopt,
         std::nullopt},
        {"removing from an event without an entry",
         [](Listener& a, Listener&) {
             EventCenter::RemoveListener(EventType::SkinDes, CallBack<int>(&a, &Listener::OnLevel));
         },
         {},
         std::nullopt,
         "移除监听错误：没有事件码SkinDes"},
        {"broadcasting with other arguments than the entry's",
         [](Listener& a, Listener&) {
             EventCenter::AddListener(EventType::PriviegeMaxChange,
                                      CallBack<int, int>(&a, &Listener::OnPair));
             try {
                 // One int against an entry for two. The count of arguments is part of the
                 // signature, even when their types agree.
                 EventCenter::Broadcast(EventType::PriviegeMaxChange, 1);
             } catch (...) {
                 // The entry still works after the failed broadcast, hence "first:2,5".
                 EventCenter::Broadcast(EventType::PriviegeMaxChange, 2, 5);
                 EventCenter::RemoveListener(EventType::PriviegeMaxChange,
                                             CallBack<int, int>(&a, &Listener::OnPair));
                 throw;
             }
         },
         {"first:2,5"},
         "广播事件错误：事件PriviegeMaxChange对应的委托有不同类型",
         std::nullopt},
        {"removing with another signature",
         [](Listener& a, Listener&) {
             EventCenter::AddListener(EventType::Init, CallBack<>(&a, &Listener::OnPlain));
             try {
                 // The object is the subscribed one, but the int signature differs from the
                 // entry's empty one, which throws instead of quietly finding nothing.
                 EventCenter::RemoveListener(EventType::Init, CallBack<int>(&a, &Listener::OnLevel));
             } catch (...) {
                 EventCenter::Broadcast(EventType::Init);
                 EventCenter::RemoveListener(EventType::Init, CallBack<>(&a, &Listener::OnPlain));
                 throw;
             }
         },
         {"first"},
         "移除监听错误：尝试为事件Init移除不同类型的委托，当前委托类型为zereziv.CallBack<>"
         "，要移除的委托类型为"
         "zereziv.CallBack<int>",
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The rows share the journal and the call list, so both start empty for each row.
        Debug::ClearJournal();
        calls.clear();
        if (c.error) {
            try {
                c.act(first, second);
                // Reached when act returns normally although the row expects an exception.
                ADD_FAILURE() << "no error";
            } catch (const EventCenterException& error) {
                EXPECT_EQ(error.what(), *c.error);
            }
        } else {
            c.act(first, second);
        }
        EXPECT_EQ(calls, c.calls);
        // Stops the test on a wrong count, because the next check reads the first line and would
        // run past the end of an empty journal.
        ASSERT_EQ(Debug::Journal().size(), c.log ? 1u : 0u);
        if (c.log) {
            EXPECT_EQ(Debug::Journal()[0].text, *c.log);
        }
    }
}

TEST_F(MergeEventCenterTest, TheSameNumberInTheTwoGamesNeverMeets) {
    // LvUp and the dress-up game's AdsRewardError are both number 0.
    ASSERT_EQ(static_cast<int>(EventType::LvUp), static_cast<int>(zereziv::EventType::AdsRewardError));
    EventCenter::AddListener(EventType::LvUp, CallBack<int>(&first, &Listener::OnLevel));
    zereziv::EventCenter::AddListener(zereziv::EventType::AdsRewardError,
                                      zereziv::CallBack<>(&second, &Listener::OnPlain));

    // A table shared by number would mix an int callback with one without arguments. Each center
    // has to deliver to its own listener.
    EventCenter::Broadcast(EventType::LvUp, 7);
    zereziv::EventCenter::Broadcast(zereziv::EventType::AdsRewardError);
    EXPECT_EQ(calls, (std::vector<std::string>{"first:7", "second"}));

    EventCenter::RemoveListener(EventType::LvUp, CallBack<int>(&first, &Listener::OnLevel));
    zereziv::EventCenter::RemoveListener(zereziv::EventType::AdsRewardError,
                                         zereziv::CallBack<>(&second, &Listener::OnPlain));
    // A removal without a matching entry logs a line, so an empty journal also shows that both
    // removals found theirs.
    EXPECT_TRUE(Debug::Journal().empty());
}

TEST_F(MergeEventCenterTest, AHandlerAddedDuringABroadcastHearsOnlyLaterOnes) {
    struct Adder {
        Listener* late;
        // Runs inside the broadcast and changes the entry being broadcast. The running broadcast
        // has to keep to the callbacks it started with.
        void OnPlain() { EventCenter::AddListener(EventType::Music, CallBack<>(late, &Listener::OnPlain)); }
    } adder{&second};
    EventCenter::AddListener(EventType::Music, CallBack<>(&adder, &Adder::OnPlain));
    EventCenter::Broadcast(EventType::Music);
    EXPECT_TRUE(calls.empty());
    // Has to come before the next broadcast, or the adder would subscribe the second listener
    // again and leave a duplicate behind.
    EventCenter::RemoveListener(EventType::Music, CallBack<>(&adder, &Adder::OnPlain));
    EventCenter::Broadcast(EventType::Music);
    EXPECT_EQ(calls, std::vector<std::string>{"second"});
    EventCenter::RemoveListener(EventType::Music, CallBack<>(&second, &Listener::OnPlain));
}

TEST_F(MergeEventCenterTest, ListenersOfBothGamesGoWithTheirHolder) {
    {
        // The end of this block destroys the holder, which is what has to take off both
        // subscriptions; no explicit removal follows.
        Listeners listeners;
        listeners.Add(EventType::CubeMaxChange, CallBack<int>(&first, &Listener::OnLevel));
        listeners.Add(zereziv::EventType::Login, zereziv::CallBack<>(&second, &Listener::OnPlain));
        EventCenter::Broadcast(EventType::CubeMaxChange, 12);
        zereziv::EventCenter::Broadcast(zereziv::EventType::Login);
    }
    // Nobody listens now, so 13 must not show up beside the "first:12" from inside the block.
    EventCenter::Broadcast(EventType::CubeMaxChange, 13);
    zereziv::EventCenter::Broadcast(zereziv::EventType::Login);
    EXPECT_EQ(calls, (std::vector<std::string>{"first:12", "second"}));
    EXPECT_TRUE(Debug::Journal().empty());
}

} // namespace
