/*
 * Checks the parts of SmallTools that are not the sparkle: the reply code check with its toast and
 * relogin, the flag lookup, the time spent away from the app, the timed wait and the twinkling
 * images. Make builds a canvas and the tools, with or without the server link, and gives the tools
 * a toast holder, since a failed reply code shows its text there. Tests then call the static
 * functions or send focus changes, and read the outcome from the toast, the debug overlay, the log
 * and the tools' fields. The table tests call Make again for each row, so no row sees the toast or
 * counters of the one before.
 */
#include "BootFixture.h"

#include "core/CallBackToken.h"
#include "core/SmallTools.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "net/HttpManager.h"

#include <optional>
#include <string>
#include <vector>

namespace {

using boottest::BootFixture;
using zereziv::DataManager;
using zereziv::HttpManager;
using zereziv::SmallTools;

// Make files this text under code 998, which stands for a code the table knows.
constexpr const char* kTooFast = "Too many requests.";

// The tools on their own object, or on the shared object of the server link, with a toast holder.
class SmallToolsTest : public BootFixture {
protected:
    // With the server link, HttpManager is the one component added here, and the tools must still
    // turn up in _instance; the assertion checks that before they are used. The toast holder has
    // to be made before a test reads Toast or ToastAlpha, which go straight through its
    // references.
    void Make(bool withServerLink) {
        MakeWorld();
        auto& canvas = world().CreateObject("Before", std::make_unique<engine::RectTransform>());
        canvas.AddComponent<engine::Canvas>();
        auto& common = world().CreateObject("Common");
        if (withServerLink) {
            common.AddComponent<HttpManager>();
        } else {
            common.AddComponent<SmallTools>();
        }
        tools_ = SmallTools::_instance.Get();
        ASSERT_NE(tools_, nullptr);
        tools_->InsTips(canvas.transform());
        DataManager::Instance()->codeStatusDic[998] = kTooFast;
        test().Step();
    }
    std::string Toast() const { return tools_->tip->text; }
    float ToastAlpha() const { return tools_->tipCG->alpha(); }
    float Now() { return static_cast<float>(world().clock().realtimeSinceStartup()); }

    SmallTools* tools_ = nullptr;
};

TEST_F(SmallToolsTest, TheReplyCodeCheckPassesZeroAndShowsEveryOtherCode) {
    // Code 100 shows nothing to the player, because it leads to a relogin; without a server link
    // that ends in one log line. Code 998 shows its table text and also adds it to the overlay,
    // while 777 gets a built-up "Error Code : 777" toast and leaves the overlay alone.
    struct Case {
        const char* name;
        bool withServerLink;
        int code;
        bool passes;
        std::string toast;   // empty: no toast
        std::string overlay; // what the debug overlay gains
        std::size_t reloginWithoutLink;
    } cases[] = {
        {"success", true, 0, true, "", "", 0},
        {"token expired", true, 100, false, "", "", 0},
        {"a code of the table", true, 998, false, kTooFast, kTooFast, 0},
        {"a code the table lacks", true, 777, false, "Error Code : 777", "", 0},
        {"a negative code", true, -3, false, "Error Code : -3", "", 0},
        {"a code of the table, no server link", false, 998, false, kTooFast, "", 0},
        {"token expired, no server link", false, 100, false, "", "", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Make(c.withServerLink);
        // Taken before the call because the overlay may already hold text; the check is on what
        // the call adds.
        const std::string before = c.withServerLink ? HttpManager::instance->info : "";
        EXPECT_EQ(SmallTools::RequestStatus(c.code), c.passes);
        EXPECT_EQ(Toast(), c.toast);
        // Read without a step in between: a toast is fully opaque in the moment it is shown.
        EXPECT_EQ(ToastAlpha(), c.toast.empty() ? 0.0f : 1.0f);
        if (c.withServerLink) {
            // New text goes in front, followed by the separator and then whatever stood there
            // before.
            const std::string expected =
                c.overlay.empty() ? before : c.overlay + HttpManager::MessageSeparator + before;
            EXPECT_EQ(HttpManager::instance->info, expected);
        }
        EXPECT_EQ(Logged("SmallTools.Relogin: no server link to ask for a new token"), c.reloginWithoutLink);
    }
}

// What the request carries is the login's to check against the server; here: that it goes out once,
// unguarded, and that the wait for its answer is ten seconds, whatever the stored id looks like.
TEST_F(SmallToolsTest, ReloginSendsOnceAndWaitsTenSecondsWhateverTheStoredId) {
    struct Case {
        const char* name;
        // No value and an empty string are different cases: the first logs that there is no id
        // yet, the second that the id is not a decimal number.
        std::optional<std::string> pid;
        const char* line; // the one line a missing or garbled id gives; nullptr: none
    } cases[] = {
        {"a stored id", "4321", nullptr},
        {"no id yet", std::nullopt, "SmallTools.Relogin: no player id yet; asking with 0"},
        {"letters after the digits", "12ab",
         "SmallTools.Relogin: the player id is not a decimal number; asking with 0"},
        {"too large", "99999999999",
         "SmallTools.Relogin: the player id is not a decimal number; asking with 0"},
        {"empty", "", "SmallTools.Relogin: the player id is not a decimal number; asking with 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Make(true);
        auto& http = HttpManager::instance.Value();
        http.pid = c.pid;
        // Set to zero so that the 10 seconds found below can come from nothing but the relogin.
        http.requestTimer = 0.0f;
        // A count taken beforehand, so that requests already under way do not matter and the
        // relogin has to add exactly one.
        const std::size_t inFlight = http.RequestsInFlight();
        EXPECT_FALSE(SmallTools::RequestStatus(100));
        EXPECT_EQ(http.RequestsInFlight(), inFlight + 1);
        EXPECT_FALSE(http.isBusy) << "the relogin is not guarded";
        EXPECT_EQ(http.requestTimer, 10.0f);
        EXPECT_EQ(Toast(), "");
        // Both lines are counted in each case, so a case fails when the wrong line appears as well
        // as when the right one is absent. The id 99999999999 consists of digits alone but does
        // not fit a 32-bit integer, and is reported like one with letters.
        for (const char* line :
             {"SmallTools.Relogin: no player id yet; asking with 0",
              "SmallTools.Relogin: the player id is not a decimal number; asking with 0"}) {
            const bool expected = c.line != nullptr && std::string(c.line) == line;
            EXPECT_EQ(Logged(line), expected ? 1u : 0u) << line;
        }
    }
}

TEST_F(SmallToolsTest, AFlagComesFromTheNameThenTheFlagOrAreaThenFallsBackToUk) {
    // The key is tried first, then the rows in table order by flag or area. A flag matches
    // whatever the case of the input, an area code must match exactly, so "el" finds nothing and
    // becomes "uk". "ZZ" fits Beta by its flag and Alpha by its area; Beta was added first, so the
    // answer is "zz" and not "aa".
    struct Case {
        const char* name;
        const char* country;
        const char* flag;
    } cases[] = {
        {"a country name", "France", "fr"},
        {"a flag name in capitals", "FR", "fr"},
        {"a flag name", "fr", "fr"},
        {"an area code", "EL", "gr"},
        {"an area code in lower case", "el", "uk"},
        {"the first of two matching rows in table order", "ZZ", "zz"},
        {"no match", "Atlantis", "uk"},
        {"empty", "", "uk"},
    };
    MakeWorld();
    auto& countries = DataManager::Instance()->countryDic;
    // Table order, not name order: "Beta" stands before "Alpha".
    countries.Add("France", {"France", "French", "fr", "FR"});
    countries.Add("Greece", {"Greece", "English", "gr", "EL"});
    countries.Add("Beta", {"Beta", "English", "zz", "BB"});
    countries.Add("Alpha", {"Alpha", "English", "aa", "ZZ"});
    for (const auto& c : cases) {
        EXPECT_EQ(SmallTools::Flag(c.country), c.flag) << c.name;
    }
}

// A return from the app store calls the waiting handler once with the time away.
TEST_F(SmallToolsTest, ReturningFromTheStoreCallsTheHandlerOnceWithTheTimeAway) {
    // The list in away holds one absence per entry, and calls holds what the handler must have
    // received after all of them.
    struct Case {
        const char* name;
        bool toAppStore;
        bool toFBStore;
        std::vector<double> away;
        std::vector<float> calls;
    } cases[] = {
        {"one visit", true, false, {12.0}, {12.0f}},
        {"a second return without a new visit", true, false, {12.0, 3.0}, {12.0f}},
        {"not sent to the store", false, false, {12.0}, {}},
        {"sent to the social page", false, true, {12.0}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Make(false);
        std::vector<float> calls;
        tools_->toAppStore = c.toAppStore;
        tools_->toFBStore = c.toFBStore;
        tools_->backDelegate = [&](float exitTime) { calls.push_back(exitTime); };
        for (const double seconds : c.away) {
            // The app runs for a while before each absence, so time spent in the app would show up
            // as an error in the time away.
            test().Step(30);
            test().AwayFor(seconds);
        }
        // An assertion, because the loop below indexes both lists by the same position.
        ASSERT_EQ(calls.size(), c.calls.size());
        for (std::size_t i = 0; i < calls.size(); ++i) {
            EXPECT_NEAR(calls[i], c.calls[i], 0.01f);
        }
        if (c.toAppStore || c.toFBStore) {
            // The exit time follows the latest return, even one the handler is not told about:
            // after absences of 12 and 3 seconds it is 3, while the handler heard 12.
            EXPECT_NEAR(tools_->exitTime, static_cast<float>(c.away.back()), 0.01f);
        } else {
            EXPECT_TRUE(tools_->backDelegate) << "the handler waits for a store visit";
            EXPECT_EQ(tools_->exitTime, 0.0f);
        }
    }
}

TEST_F(SmallToolsTest, TheTimeAwayCountsFromTheLastTimeTheAppLostFocus) {
    Make(false);
    // Running first moves the clock off zero, so a mark that was not set on losing focus would
    // give a visibly longer time.
    test().Step(60);
    world().SendFocus(false);
    const float left = Now();
    test().Step(120);
    // The flag and the handler are set after the focus was lost and still count, since they are
    // looked at on the return.
    tools_->toAppStore = true;
    std::vector<float> calls;
    tools_->backDelegate = [&](float exitTime) { calls.push_back(exitTime); };
    world().SendFocus(true);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_NEAR(calls[0], Now() - left, 0.001f);
    EXPECT_EQ(tools_->beforeTime, left) << "a return from the store leaves the mark where it was";
}

TEST_F(SmallToolsTest, WaitCallsBackOnceAfterItsTime) {
    Make(false);
    zereziv::CallBackToken token;
    int called = 0;
    tools_->StartCoroutine(SmallTools::Wait(1.0f, zereziv::CallBack<>(token, [&] { ++called; })));
    // A wait without a callback must run out quietly beside the other one.
    tools_->StartCoroutine(SmallTools::Wait(0.5f, std::nullopt));
    // The stops are at 0.9, 1.1 and 3.1 seconds: just before the callback is due, just after it,
    // and long enough after to catch a second call.
    test().StepSeconds(0.9);
    EXPECT_EQ(called, 0);
    test().StepSeconds(0.2);
    EXPECT_EQ(called, 1);
    test().StepSeconds(2.0);
    EXPECT_EQ(called, 1);
}

TEST_F(SmallToolsTest, TwinklingImagesFadeInAndOutUntilTheirTweensAreKilled) {
    Make(false);
    std::vector<engine::Ref<engine::Image>> stars;
    for (int i = 0; i < 3; ++i) {
        auto& star =
            world().CreateObject("star" + std::to_string(i), std::make_unique<engine::RectTransform>());
        star.transform().SetParent(&tools_->tipRect->transform(), false);
        auto& image = star.AddComponent<engine::Image>();
        // Three different colour channels with full alpha, so that a tween that wrote the whole
        // colour, or failed to reset the alpha, would be noticed.
        image.color = engine::Color(0.2f, 0.4f, 0.6f, 1.0f);
        stars.emplace_back(&image);
    }
    SmallTools::FlashTween(stars);
    for (const auto& star : stars) {
        EXPECT_EQ(star->color.a, 0.0f);
        EXPECT_EQ(star->color.r, 0.2f) << "only the alpha changes";
    }
    // Each lasts 0.8 to 1.2 s: at 0.7 s all are fading in, at 1.3 s all are on the way back.
    test().StepSeconds(0.7);
    for (const auto& star : stars) {
        EXPECT_GT(star->color.a, 0.5f);
        EXPECT_LT(star->color.a, 1.0f);
    }
    // At 1.3 s the fastest image, at 0.8 s each way, is 0.5 s into its return and would be back at
    // zero only at 1.6 s, which is why all alphas are still above zero.
    test().StepSeconds(0.6);
    for (const auto& star : stars) {
        EXPECT_LT(star->color.a, 1.0f);
        EXPECT_GT(star->color.a, 0.0f);
    }
    test().StepSeconds(20.0);
    const float earlier = stars[0]->color.a;
    test().Step(3);
    EXPECT_NE(stars[0]->color.a, earlier) << "the twinkle does not end by itself";
    SmallTools::KillTween(stars);
    // Recorded after the kill, so the comparison below can demand exact equality: half a second of
    // stepping must change nothing.
    std::vector<float> alphas;
    for (const auto& star : stars) {
        alphas.push_back(star->color.a);
    }
    test().StepSeconds(0.5);
    for (std::size_t i = 0; i < stars.size(); ++i) {
        EXPECT_EQ(stars[i]->color.a, alphas[i]) << "a killed tween leaves the image where it was";
    }
}

} // namespace
