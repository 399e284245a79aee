/*
 * Exercises FakeAndroidBridge, which answers Java-style class lookups, field reads, constructions
 * and calls from classes registered with it. The tool class, mini-game centre and media scanner
 * register themselves first, then tests call them by name as engine code would. The bridge
 * journals what it is asked, and the classes behind it add entries of their own to the same
 * journal. Names it does not know, arguments of the wrong kind and calls set to fail must raise
 * JavaCallException and still leave a journal entry.
 */
#include "device/FakeAndroidBridge.h"

#include "DeviceTestSupport.h"
#include "device/FakeMiniGameCentre.h"
#include "device/FakeToolClass.h"
#include "device/JavaArguments.h"
#include "device/JavaCallException.h"
#include "device/LocalShareSheet.h"
#include "device/MediaScanner.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace engine::device;

// Sets up one bridge with three registered classes. The player class is not registered here, since
// the bridge provides it itself.
class AndroidBridgeTest : public ::testing::Test {
protected:
    AndroidBridgeTest() {
        tools_.Register(bridge_);
        centre_.Register(bridge_);
        scanner_.Register(bridge_);
    }

    // Reads the current activity from the player class's static field. std::get throws
    // std::bad_variant_access if the value is not an object, so a wrong kind fails the calling
    // test.
    JavaObject Activity() {
        return std::get<JavaObject>(
            bridge_.GetStatic(bridge_.FindClass(bridge_.PlayerClass()), "currentActivity"));
    }

    // Declaration order matters: the bridge, share sheet and scanner are built on journal_, and
    // tools_ is built on share_.
    Journal journal_;
    FakeAndroidBridge bridge_{journal_};
    LocalShareSheet share_{journal_, nullptr};
    FakeToolClass tools_{share_};
    FakeMiniGameCentre centre_;
    MediaScanner scanner_{journal_};
};

TEST_F(AndroidBridgeTest, UnknownNamesAndFailingCallsRaiseAndAreJournaled) {
    // A failing call and the entry that must be the last one in the journal once it has thrown.
    struct FailCase {
        const char* name;
        std::function<void(FakeAndroidBridge&)> call;
        JournalEntry journaled;
    };
    const FailCase cases[] = {
        {"unknown class",
         [](auto& b) { b.FindClass("com.example.Nothing"); },
         {"android", "UnknownClass", {"com.example.Nothing"}}},
        {"construct an unknown class",
         [](auto& b) { b.NewObject("com.example.Nothing"); },
         {"android", "UnknownClass", {"com.example.Nothing"}}},
        {"static call on a class handle of an unknown name",
         [](auto& b) { b.CallStatic(JavaClass{"cn.korvu.none.Missing"}, "init"); },
         {"android", "UnknownClass", {"cn.korvu.none.Missing"}}},
        {"unknown static method of a known class",
         [](auto& b) { b.CallStatic(b.FindClass(FakeMiniGameCentre::ClassName), "getAdRule"); },
         {"android", "UnknownMethod", {FakeMiniGameCentre::ClassName, "getAdRule"}}},
        {"unknown field",
         [](auto& b) { b.GetStatic(b.FindClass(b.PlayerClass()), "currentContext"); },
         {"android", "UnknownField", {FakeAndroidBridge::DefaultPlayerClass, "currentContext"}}},
        {"unknown instance method",
         [](auto& b) { b.Call(b.NewObject(FakeToolClass::DefaultClassName), "getPhoneImei"); },
         {"android", "UnknownMethod", {FakeToolClass::DefaultClassName, "getPhoneImei"}}},
        {"a class without a constructor",
         [](auto& b) { b.NewObject(b.PlayerClass()); },
         {"android", "UnknownMethod", {FakeAndroidBridge::DefaultPlayerClass, "<init>"}}},
        {"arguments of the wrong kind",
         [](auto& b) {
             // The method exists, so the call is journaled as an ordinary CallStatic with its
             // arguments as text, nulls included. The exception comes afterwards, and no scanner
             // entry may follow.
             b.CallStatic(b.FindClass(MediaScanner::ClassName), "scanFile",
                          {std::monostate{}, std::string("/a.png"), std::monostate{}, std::monostate{}});
         },
         {"android", "CallStatic", {MediaScanner::ClassName, "scanFile", "null", "/a.png", "null", "null"}}},
        {"a call made to fail",
         [](auto& b) {
             // The failure setting stays on the bridge after this case, which is why it is
             // switched off again after the loop.
             b.SetCallFails(FakeToolClass::DefaultClassName, "getPhoneGPSCountry");
             b.Call(b.NewObject(FakeToolClass::DefaultClassName), "getPhoneGPSCountry");
         },
         {"android", "CallFailed", {FakeToolClass::DefaultClassName, "getPhoneGPSCountry"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        journal_.Clear();
        EXPECT_THROW(c.call(bridge_), JavaCallException);
        // Stops the test here when the journal is empty, because back() on an empty vector is
        // undefined.
        ASSERT_FALSE(journal_.Entries().empty());
        // Only the last entry is compared, as a case may journal a successful step first, such as
        // the NewObject ahead of a failing Call.
        EXPECT_EQ(journal_.Entries().back(), c.journaled);
    }
    // Clearing the setting brings the normal answer back, so a forced failure does not damage the
    // class.
    bridge_.SetCallFails(FakeToolClass::DefaultClassName, "getPhoneGPSCountry", false);
    EXPECT_EQ(bridge_.Call(bridge_.NewObject(FakeToolClass::DefaultClassName), "getPhoneGPSCountry"),
              JavaValue(std::string("US")));
}

TEST_F(AndroidBridgeTest, TheExceptionNamesTheClassAndMember) {
    try {
        bridge_.CallStatic(bridge_.FindClass(FakeMiniGameCentre::ClassName), "jump");
        // Reached only when the call did not throw. FAIL returns from the test, so a missing
        // exception cannot pass unnoticed.
        FAIL() << "no exception";
    } catch (const JavaCallException& error) {
        EXPECT_EQ(error.javaClass(), FakeMiniGameCentre::ClassName);
        EXPECT_EQ(error.member(), "jump");
        EXPECT_NE(std::string(error.what()).find("jump"), std::string::npos);
    }
}

TEST_F(AndroidBridgeTest, ToolClassCentreActivityAndScannerAnswer) {
    const JavaObject tools = bridge_.NewObject(FakeToolClass::DefaultClassName);
    tools_.SetCountryCode("CN");
    EXPECT_EQ(bridge_.Call(tools, "getPhoneGPSCountry"), JavaValue(std::string("CN")));
    bridge_.Call(tools, "shareImage", {std::string("/pics/a.png"), std::string("Look"), std::string("")});

    const JavaClass quillplay = bridge_.FindClass(FakeMiniGameCentre::ClassName);
    const JavaValue centre = bridge_.CallStatic(quillplay, "getInstance");
    // Both calls must give an equal handle, since getInstance hands out one shared centre.
    EXPECT_EQ(centre, bridge_.CallStatic(quillplay, "getInstance")) << "one centre";
    const JavaObject activity = Activity();
    bridge_.Call(std::get<JavaObject>(centre), "init", {activity});
    bridge_.Call(std::get<JavaObject>(centre), "quillplayCenter", {activity, std::string("2")});
    bridge_.Call(std::get<JavaObject>(centre), "jumpMiniGame", {activity, std::string("1003")});
    bridge_.Call(activity, "OpenMiniGame");

    // Constructing a scanner object scans nothing: the only media-scanner entry expected below
    // comes from the static scanFile call.
    bridge_.NewObject(MediaScanner::ClassName, {activity, std::monostate{}});
    bridge_.CallStatic(bridge_.FindClass(MediaScanner::ClassName), "scanFile",
                       {activity, std::vector<std::string>{"/DCIM/a.png", "/DCIM/b.png"}, std::monostate{},
                        std::monostate{}});

    // The descriptions contain the handle's number, so the expected texts are made from the real
    // objects and not written out.
    const std::string activityText = JavaArguments::Describe(activity);
    const std::string centreText = JavaArguments::Describe(centre);
    std::vector<JournalEntry> calls;
    for (const auto& entry : journal_.Entries()) {
        // Keeps instance calls from the bridge and everything from other sinks, dropping the
        // bridge's lookups, field reads, constructions and static calls. A single shareImage
        // therefore leaves two entries: the bridge's Call, then the share sheet's own.
        if (entry.operation == "Call" || entry.sink != "android") {
            calls.push_back(entry);
        }
    }
    const std::vector<JournalEntry> expected{
        {"android", "Call", {JavaArguments::Describe(tools), "getPhoneGPSCountry"}},
        {"android", "Call", {JavaArguments::Describe(tools), "shareImage", "/pics/a.png", "Look", ""}},
        {"share", "shareImage", {"/pics/a.png", "Look", ""}},
        {"android", "Call", {centreText, "init", activityText}},
        {"android", "Call", {centreText, "quillplayCenter", activityText, "2"}},
        {"android", "Call", {centreText, "jumpMiniGame", activityText, "1003"}},
        {"android", "Call", {activityText, "OpenMiniGame"}},
        {"media-scanner", "ScanFile", {"/DCIM/a.png", "/DCIM/b.png"}},
    };
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(activity.className, std::string(FakeAndroidBridge::DefaultPlayerClass) + "Activity");
}

TEST_F(AndroidBridgeTest, ArgumentKinds) {
    // A missing text becomes an empty Java string, not a Java null.
    EXPECT_EQ(JavaArguments::Text(std::nullopt), JavaValue(std::string()));
    EXPECT_EQ(JavaArguments::Text("x"), JavaValue(std::string("x")));

    // Empties the journal so that the checks and counts below see only what building the maps
    // adds.
    journal_.Clear();
    EXPECT_EQ(JavaArguments::Map(bridge_, nullptr), JavaValue(std::monostate{}));
    EXPECT_TRUE(journal_.Entries().empty()) << "a null map makes no HashMap";
    EXPECT_FALSE(bridge_.MapEntries(std::monostate{}));

    // The key b comes twice. Three entries mean three put calls on one HashMap, but the second b
    // overwrites 2 with 3 and keeps its first place, leaving b=3, a=1.
    const JavaMapEntries entries{{"b", "2"}, {"a", "1"}, {"b", "3"}};
    const JavaValue map = JavaArguments::Map(bridge_, &entries);
    EXPECT_EQ(bridge_.MapEntries(map), (JavaMapEntries{{"b", "3"}, {"a", "1"}}));
    EXPECT_EQ(journal_.Count("android", "NewObject"), 1u);
    EXPECT_EQ(journal_.Count("android", "Call"), 3u);
    // An object that is not a map raises, unlike the null above, which simply has no entries.
    EXPECT_THROW(bridge_.MapEntries(JavaValue(Activity())), JavaCallException);

    struct Described {
        JavaValue value;
        std::string text;
    };
    const Described described[] = {
        {std::monostate{}, "null"},
        {true, "true"},
        {false, "false"},
        {std::string("text"), "text"},
        {std::vector<std::string>{"a", "b"}, "[a, b]"},
        {JavaObject{7, "java.util.HashMap"}, "<java.util.HashMap#7>"},
    };
    for (const auto& d : described) {
        EXPECT_EQ(JavaArguments::Describe(d.value), d.text);
    }
}

} // namespace
