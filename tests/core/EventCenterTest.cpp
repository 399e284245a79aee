/*
 * Exercises the static event table, which keeps for an event type an ordered list of callbacks of
 * one signature. Tests add callbacks, broadcast, and read the strings that the callbacks append to
 * a list; misuse shows up as an EventCenterException or as a line in the debug journal. The table
 * outlives the fixture and several tests use the same event types, so a test has to remove what it
 * added before it ends. A freshly built callback is enough for that, because callbacks compare by
 * target and method or by token.
 */
#include "core/EventCenter.h"
#include "core/EventCenterException.h"
#include "engine/core/Debug.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using engine::Debug;
using zereziv::CallBack;
using zereziv::CallBackToken;
using zereziv::EventCenter;
using zereziv::EventCenterException;
using zereziv::EventType;

// Records every call it gets, as a listener object of the game would.
struct Listener {
    std::string name;
    // Both listeners point at the fixture's one list, so the order of calls between them can be
    // read from it.
    std::vector<std::string>* calls;

    void OnPlain() { calls->push_back(name); }
    void OnText(const std::string& text) { calls->push_back(name + ":" + text); }
    // Takes the same text as OnText but joins it with a tilde, so a recorded call tells which of
    // the two methods ran.
    void OnOtherText(std::string text) { calls->push_back(name + "~" + text); }
    void OnFlag(bool flag) { calls->push_back(name + (flag ? ":true" : ":false")); }
};

class EventCenterTest : public ::testing::Test {
protected:
    void SetUp() override {
        Debug::ClearJournal();
        // These tests provoke errors on purpose, so the echo is silenced. The setting is global,
        // which is why TearDown turns it back on.
        Debug::SetEchoToStderr(false);
    }
    void TearDown() override { Debug::SetEchoToStderr(true); }

    // Empty at the start of each test, as gtest builds a new fixture object every time; the event
    // table gets no such reset.
    std::vector<std::string> calls;
    Listener first{"first", &calls};
    Listener second{"second", &calls};
};

// Runs each misuse against an event that already holds one text callback. A wrong signature
// throws, removal from an event without an entry writes one journal line, and the remaining cases
// pass silently. Afterwards the original callback must still be the one that answers.
TEST_F(EventCenterTest, MismatchedTypesFailWithTheirTextsAndLeaveTheTable) {
    struct Case {
        const char* what;
        std::function<void(Listener&)> act;
        // Set when the action must throw; then this is the exact text. With neither this nor log
        // set, the action has to be silent.
        std::optional<std::string> error;
        std::optional<std::string> log;
    };
    // The expected texts spell std::string out in full, the way libstdc++ names it, with dots in
    // place of the double colons. They depend on that library's naming.
    const std::vector<Case> cases = {
        {"adding a callback without arguments",
         [](Listener& l) { EventCenter::AddListener(EventType::Login, CallBack<>(&l, &Listener::OnPlain)); },
         "尝试为事件Login添加不同类型的委托，当前事件所对应委托是zereziv.CallBack<std.__cxx11.basic_string<"
         "char, "
         "std.char_traits<char>, std.allocator<char> > >，要添加的委托类型为zereziv.CallBack<>",
         std::nullopt},
        {"adding a bool callback",
         [](Listener& l) {
             EventCenter::AddListener(EventType::Login, CallBack<bool>(&l, &Listener::OnFlag));
         },
         "尝试为事件Login添加不同类型的委托，当前事件所对应委托是zereziv.CallBack<std.__cxx11.basic_string<"
         "char, "
         "std.char_traits<char>, std.allocator<char> > >，要添加的委托类型为zereziv.CallBack<bool>",
         std::nullopt},
        {"removing a bool callback",
         [](Listener& l) {
             EventCenter::RemoveListener(EventType::Login, CallBack<bool>(&l, &Listener::OnFlag));
         },
         "移除监听错误：尝试为事件Login移除不同类型的委托，当前委托类型为zereziv.CallBack<std.__cxx11.basic_"
         "string<"
         "char, std.char_traits<char>, std.allocator<char> > >，要移除的委托类型为zereziv.CallBack<bool>",
         std::nullopt},
        {"broadcasting with a bool", [](Listener&) { EventCenter::Broadcast(EventType::Login, true); },
         "广播事件错误：事件Login对应的委托有不同类型", std::nullopt},
        {"broadcasting without arguments", [](Listener&) { EventCenter::Broadcast(EventType::Login); },
         "广播事件错误：事件Login对应的委托有不同类型", std::nullopt},
        {"broadcasting with two texts", [](Listener&) { EventCenter::Broadcast(EventType::Login, "a", "b"); },
         "广播事件错误：事件Login对应的委托有不同类型", std::nullopt},
        {"removing from an event never registered",
         [](Listener& l) {
             EventCenter::RemoveListener(EventType::PaySuccess, CallBack<bool>(&l, &Listener::OnFlag));
         },
         std::nullopt, "移除监听错误：没有事件码PaySuccess"},
        {"removing a callback that was never added",
         [](Listener& l) {
             // The signature fits but this method was never added, so nothing happens. That
             // differs from the case above, where the event has no entry at all and a line is
             // written.
             EventCenter::RemoveListener(EventType::Login, CallBack<std::string>(&l, &Listener::OnOtherText));
         },
         std::nullopt, std::nullopt},
        {"broadcasting an event nobody listens to",
         [](Listener&) { EventCenter::Broadcast(EventType::DataLoaded); }, std::nullopt, std::nullopt},
    };
    // Kept in a variable so that the same callback can be removed after the loop. While it is
    // registered, Login is bound to the text signature.
    const CallBack<std::string> held(&first, &Listener::OnText);
    EventCenter::AddListener(EventType::Login, held);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Debug::ClearJournal();
        calls.clear();
        if (c.error) {
            try {
                c.act(second);
                ADD_FAILURE() << "no error";
            } catch (const EventCenterException& error) {
                EXPECT_EQ(error.what(), *c.error);
            }
        } else {
            c.act(second);
        }
        // Also checked after a throw, where the journal must stay empty. It is an ASSERT because
        // the next check reads the first entry.
        ASSERT_EQ(Debug::Journal().size(), c.log ? 1u : 0u);
        if (c.log) {
            EXPECT_EQ(Debug::Journal()[0].text, *c.log);
        }
        EXPECT_TRUE(calls.empty());
        // The actions use the second listener, so a callback that had slipped into the table would
        // add an entry of its own to this reply.
        EventCenter::Broadcast(EventType::Login, std::string("reply"));
        EXPECT_EQ(calls, std::vector<std::string>{"first:reply"});
    }
    EventCenter::RemoveListener(EventType::Login, held);
}

// Provokes the message for an event without an entry just to read the printed name. The events
// listed must therefore have no listeners at this point. The names are compared letter by letter,
// so UnlockGird and the lower-case suitDiscount are expected as they are declared.
TEST_F(EventCenterTest, EventTypesPrintTheirMemberNames) {
    const std::vector<std::pair<EventType, std::string>> cases = {
        {EventType::AdsRewardError, "AdsRewardError"},
        {EventType::UnlockGird, "UnlockGird"},
        {EventType::LoginedOpenPanel, "LoginedOpenPanel"},
        {EventType::suitDiscount, "suitDiscount"},
        {EventType::GetUrl, "GetUrl"}};
    for (const auto& [eventType, name] : cases) {
        Debug::ClearJournal();
        EventCenter::RemoveListener(eventType, CallBack<>(&first, &Listener::OnPlain));
        ASSERT_EQ(Debug::Journal().size(), 1u);
        EXPECT_EQ(Debug::Journal()[0].text, "移除监听错误：没有事件码" + name);
    }
}

// Adds and removes by name, broadcasts once and compares the order of calls. The telling case is
// first, second, first with one first removed: taking the last equal entry leaves first, second,
// whereas taking the earliest would leave second, first.
TEST_F(EventCenterTest, ListenersRunInOrderAddedAndRemovalTakesTheLastEqualOne) {
    struct Case {
        const char* what;
        std::vector<const char*> adds;
        std::vector<const char*> removes;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"in order added", {"first", "second"}, {}, {"first", "second"}},
        {"added twice runs twice", {"first", "first"}, {}, {"first", "first"}},
        {"added twice removed once", {"first", "first"}, {"first"}, {"first"}},
        {"the last equal one goes", {"first", "second", "first"}, {"first"}, {"first", "second"}},
        {"removing an absent one changes nothing", {"first"}, {"second"}, {"first"}},
        {"removing the only one", {"first"}, {"first"}, {}},
    };
    // Builds a new callback on each call, so the removals below depend on equality and not on
    // handing back the same object.
    auto build = [this](const std::string& name) {
        return CallBack<>(name == "first" ? &first : &second, &Listener::OnPlain);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        calls.clear();
        for (const char* name : c.adds) {
            EventCenter::AddListener(EventType::NetDataLoaded, build(name));
        }
        for (const char* name : c.removes) {
            EventCenter::RemoveListener(EventType::NetDataLoaded, build(name));
        }
        EventCenter::Broadcast(EventType::NetDataLoaded);
        EXPECT_EQ(calls, c.expected);
        // What is expected to remain is also what has to be removed, since the next case starts on
        // the same event.
        for (const std::string& name : c.expected) {
            EventCenter::RemoveListener(EventType::NetDataLoaded, build(name));
        }
    }
}

// Two callbacks are equal if they share target and method, or if they share a token. The function
// behind a token plays no part: one token with two different lambdas is equal, and one lambda
// under two tokens is not.
TEST_F(EventCenterTest, CallbacksAreEqualByTargetAndMethodOrByToken) {
    CallBackToken token;
    CallBackToken otherToken;
    auto noop = [](const std::string&) {};
    struct Case {
        const char* what;
        CallBack<std::string> a;
        CallBack<std::string> b;
        bool equal;
    };
    const std::vector<Case> cases = {
        {"same target and method, built twice",
         {&first, &Listener::OnText},
         {&first, &Listener::OnText},
         true},
        {"same target, other method", {&first, &Listener::OnText}, {&first, &Listener::OnOtherText}, false},
        {"other target, same method", {&first, &Listener::OnText}, {&second, &Listener::OnText}, false},
        {"same token, other lambdas", {token, noop}, {token, [](const std::string&) {}}, true},
        {"other tokens", {token, noop}, {otherToken, noop}, false},
        {"token and member", {token, noop}, {&first, &Listener::OnText}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.a == c.b, c.equal);
        // Compared in both directions, as the result must not depend on which side holds the token
        // and which the member.
        EXPECT_EQ(c.b == c.a, c.equal);
    }
}

// A member callback and a token callback sit on the same event, which works because their
// signature is the same. They run in the order they were added.
TEST_F(EventCenterTest, FreshlyBuiltCallbacksRemoveListeners) {
    CallBackToken token;
    EventCenter::AddListener(EventType::Heart, CallBack<std::string>(&first, &Listener::OnText));
    EventCenter::AddListener(
        EventType::Heart, CallBack<std::string>(token, [this](const std::string& t) { calls.push_back(t); }));
    // A string literal is passed here and still matches the std::string signature.
    EventCenter::Broadcast(EventType::Heart, "beat");
    EXPECT_EQ(calls, (std::vector<std::string>{"first:beat", "beat"}));

    // The lambda is a different, empty one; the token alone finds the listener. Code that
    // registers a lambda must keep its token to be able to remove it.
    EventCenter::RemoveListener(EventType::Heart, CallBack<std::string>(token, [](const std::string&) {}));
    EventCenter::RemoveListener(EventType::Heart, CallBack<std::string>(&first, &Listener::OnText));
    calls.clear();
    EventCenter::Broadcast(EventType::Heart, "beat");
    EXPECT_TRUE(calls.empty());
}

// An event takes its signature from its listeners. When the last one goes, the entry goes too, and
// the event can be used with another type.
TEST_F(EventCenterTest, RemovingTheLastListenerFreesTheEventForAnotherType) {
    EventCenter::AddListener(EventType::RemoveAds, CallBack<std::string>(&first, &Listener::OnText));
    EventCenter::RemoveListener(EventType::RemoveAds, CallBack<std::string>(&first, &Listener::OnText));
    // While the text callback was registered this bool would have thrown; now there is nobody to
    // call and nothing to disagree with.
    EventCenter::Broadcast(EventType::RemoveAds, true);
    EXPECT_TRUE(calls.empty());

    EventCenter::AddListener(EventType::RemoveAds, CallBack<bool>(&first, &Listener::OnFlag));
    EventCenter::Broadcast(EventType::RemoveAds, false);
    EXPECT_EQ(calls, std::vector<std::string>{"first:false"});
    EventCenter::RemoveListener(EventType::RemoveAds, CallBack<bool>(&first, &Listener::OnFlag));

    Debug::ClearJournal();
    // Removing the same callback a second time logs that the event is unknown. That shows the
    // entry was deleted and not left behind empty.
    EventCenter::RemoveListener(EventType::RemoveAds, CallBack<bool>(&first, &Listener::OnFlag));
    ASSERT_EQ(Debug::Journal().size(), 1u);
    EXPECT_EQ(Debug::Journal()[0].text, "移除监听错误：没有事件码RemoveAds");
}

// Sends zero to five arguments and folds them into strings in which a swapped pair would show.
TEST_F(EventCenterTest, EveryArityDeliversItsArgumentsInOrder) {
    std::vector<std::string> got;
    // One token serves all six callbacks. They sit on different events, so each removal below
    // still finds exactly its own.
    CallBackToken token;
    EventCenter::AddListener(EventType::Code, CallBack<>(token, [&] { got.push_back("none"); }));
    EventCenter::AddListener(EventType::Bind,
                             CallBack<int>(token, [&](int a) { got.push_back(std::to_string(a)); }));
    EventCenter::AddListener(
        EventType::AdsRewardError,
        CallBack<EventType, std::string>(token, [&](EventType e, const std::string& text) {
            got.push_back(std::to_string(static_cast<int>(e)) + " " + text);
        }));
    EventCenter::AddListener(EventType::Save, CallBack<int, char, bool>(token, [&](int a, char b, bool c) {
                                 got.push_back(std::to_string(a) + b + (c ? "t" : "f"));
                             }));
    EventCenter::AddListener(EventType::Buy,
                             CallBack<int, int, int, int>(token, [&](int a, int b, int c, int d) {
                                 // Gives each argument its own decimal place: 1, 2, 3, 4 becomes
                                 // 1234, and another order would give another number.
                                 got.push_back(std::to_string(a * 1000 + b * 100 + c * 10 + d));
                             }));
    EventCenter::AddListener(EventType::Wish,
                             CallBack<std::string, int, bool, double, EventType>(
                                 token, [&](const std::string& a, int b, bool c, double d, EventType e) {
                                     got.push_back(a + std::to_string(b) + (c ? "t" : "f") +
                                                   std::to_string(static_cast<int>(d)) +
                                                   std::to_string(static_cast<int>(e)));
                                 }));

    EventCenter::Broadcast(EventType::Code);
    EventCenter::Broadcast(EventType::Bind, 7);
    EventCenter::Broadcast(EventType::AdsRewardError, EventType::Login, "timeout");
    EventCenter::Broadcast(EventType::Save, 3, 'x', true);
    EventCenter::Broadcast(EventType::Buy, 1, 2, 3, 4);
    EventCenter::Broadcast(EventType::Wish, std::string("w"), 5, false, 6.0, EventType::Sign);
    // The two event types arrive as their numbers, so Login has to be 4 and Sign 12. The last
    // string reads as w, 5, f for false, 6 from the double 6.0, and 12.
    EXPECT_EQ(got, (std::vector<std::string>{"none", "7", "4 timeout", "3xt", "1234", "w5f612"}));

    // The callbacks refer to locals of this test, so they must leave the table before it returns.
    EventCenter::RemoveListener(EventType::Code, CallBack<>(token, [] {}));
    EventCenter::RemoveListener(EventType::Bind, CallBack<int>(token, [](int) {}));
    EventCenter::RemoveListener(EventType::AdsRewardError, CallBack<EventType, std::string>(
                                                               token, [](EventType, const std::string&) {}));
    EventCenter::RemoveListener(EventType::Save, CallBack<int, char, bool>(token, [](int, char, bool) {}));
    EventCenter::RemoveListener(EventType::Buy,
                                CallBack<int, int, int, int>(token, [](int, int, int, int) {}));
    EventCenter::RemoveListener(EventType::Wish,
                                CallBack<std::string, int, bool, double, EventType>(
                                    token, [](const std::string&, int, bool, double, EventType) {}));
    got.clear();
    EventCenter::Broadcast(EventType::Code);
    EventCenter::Broadcast(EventType::Bind, 7);
    EXPECT_TRUE(got.empty());
}

// The list of callbacks is fixed when a broadcast begins. A listener added meanwhile waits for the
// next broadcast, and one removed meanwhile still gets its call, so an object must not be
// destroyed straight after removing itself during a broadcast.
TEST_F(EventCenterTest, ABroadcastCallsTheListenersRegisteredWhenItStarted) {
    CallBackToken adder;
    CallBackToken remover;
    const CallBack<> late(&second, &Listener::OnPlain);
    struct Case {
        const char* what;
        CallBackToken* token;
        std::function<void()> duringBroadcast;
        bool lateRegisteredBefore;
        std::vector<std::string> firstBroadcast;
        std::vector<std::string> secondBroadcast;
        bool lateRegisteredAfter;
    };
    const std::vector<Case> cases = {
        {"a listener added during the broadcast runs from the next one",
         &adder,
         [&] { EventCenter::AddListener(EventType::Sign, late); },
         false,
         {"first"},
         {"first", "second"},
         true},
        {"a listener removed during the broadcast still runs in it",
         &remover,
         [&] { EventCenter::RemoveListener(EventType::Sign, late); },
         true,
         {"first", "second"},
         {"first"},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Lets the change happen in the first broadcast only. Otherwise the second one would add
        // the late listener again or try to remove one that is already gone.
        bool armed = true;
        const CallBack<> acting(*c.token, [&] {
            calls.push_back("first");
            if (armed) {
                armed = false;
                c.duringBroadcast();
            }
        });
        // Goes in before the late listener, so in the second case the removal happens while that
        // listener is still waiting for its turn.
        EventCenter::AddListener(EventType::Sign, acting);
        if (c.lateRegisteredBefore) {
            EventCenter::AddListener(EventType::Sign, late);
        }
        calls.clear();
        EventCenter::Broadcast(EventType::Sign);
        EXPECT_EQ(calls, c.firstBroadcast);
        calls.clear();
        EventCenter::Broadcast(EventType::Sign);
        EXPECT_EQ(calls, c.secondBroadcast);
        EventCenter::RemoveListener(EventType::Sign, acting);
        // Removed only if it is still there: in the second case the broadcast already took it out,
        // and another removal would log an error.
        if (c.lateRegisteredAfter) {
            EventCenter::RemoveListener(EventType::Sign, late);
        }
    }
}

// The broadcast does not catch what a listener throws. The exception reaches the caller with its
// own type and text, the first listener has done its work by then, and the third is not called.
TEST_F(EventCenterTest, AListenerExceptionReachesTheBroadcasterAndSkipsTheLaterOnes) {
    using PayCallBack = CallBack<std::string, std::string>;
    CallBackToken before;
    CallBackToken thrower;
    CallBackToken after;
    const PayCallBack recording(before, [&](const std::string& product, const std::string& transaction) {
        calls.push_back(product + "/" + transaction);
    });
    const PayCallBack throwing(thrower, [&](const std::string& product, const std::string&) {
        calls.push_back("throwing");
        throw std::runtime_error("no row for " + product);
    });
    const PayCallBack later(after, [&](const std::string&, const std::string&) { calls.push_back("later"); });
    for (const PayCallBack* callBack : {&recording, &throwing, &later}) {
        EventCenter::AddListener(EventType::PaySuccess, *callBack);
    }
    try {
        EventCenter::Broadcast(EventType::PaySuccess, "gem_1", "T-9");
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "no row for gem_1");
    }
    // The list ends with the throwing listener; an entry reading later would mean that the
    // broadcast went on after the exception.
    EXPECT_EQ(calls, (std::vector<std::string>{"gem_1/T-9", "throwing"}));
    // The exception does not unregister anyone, so all three are removed here. The first test of
    // this file expects PaySuccess to have no entry.
    for (const PayCallBack* callBack : {&recording, &throwing, &later}) {
        EventCenter::RemoveListener(EventType::PaySuccess, *callBack);
    }
}

} // namespace
