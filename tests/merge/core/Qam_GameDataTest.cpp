/*
 * Checks how Qam_GameData reads, keeps and stores player values, and which merge events its
 * setters send. The tests reach it through Qam_DataManager, a process-wide instance that would
 * outlive a test, so they reset it before use and again at the end. Input goes in through
 * PlayerPrefs or a setter. Results come back through the getters, the stored keys, the journal's
 * counts and a Recorder that listens to the event centre. Preferences have to be written before
 * the first read, since a value once read can be kept.
 */
#include "core/Listeners.h"
#include "engine/core/Debug.h"
#include "engine/io/prefs/PlayerPrefs.h"
#include "engine/testing/TestWorld.h"
#include "merge/core/EventCenter.h"
#include "merge/core/Qam_DataManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using zereziv::Qam_DataManager;
using zereziv::Qam_GameData;

// Each case stores a level or nothing, reads it through a new store, then changes the preference
// behind the store's back. With 999 stored, the first read gives 50, the read after the change to
// 20 still gives 50, and only a new store gives 20.
TEST(Qam_GameDataTest, TheHighestBallLevelIsReadOnceAndKeptBetweenOneAndFifty) {
    const struct {
        const char* name;
        // Empty leaves the key unwritten, which is a different case from a stored 0, though both
        // read as 1.
        std::optional<int> stored;
        int level;
    } cases[] = {
        {"never played", std::nullopt, 1},
        {"level 7", 7, 7},
        {"the top level", 50, 50},
        {"above the top", 51, 50},
        {"far above", 999, 50},
        {"zero", 0, 1},
        {"negative", -5, 1},
    };
    for (const auto& c : cases) {
        engine::testing::TestWorld test;
        // Drops whatever instance is left from before, so that the next Instance() call builds a
        // store that has read nothing yet.
        Qam_DataManager::SetInstance(nullptr);
        if (c.stored) {
            engine::PlayerPrefs::SetInt(zereziv::Qam_Const::Qam_CubeMaxLv, *c.stored);
        }
        auto& data = Qam_DataManager::Instance()->GameData();
        // The first read is the one that fixes the answer, so it has to come before the preference
        // changes below.
        EXPECT_EQ(data.CubeMaxLv(), c.level) << c.name;

        // Later reads keep the first answer; a fresh store reads the preference again.
        engine::PlayerPrefs::SetInt(zereziv::Qam_Const::Qam_CubeMaxLv, 20);
        EXPECT_EQ(data.CubeMaxLv(), c.level) << c.name;
        Qam_DataManager::SetInstance(nullptr);
        // 20 lies inside the range from 1 to 50, so it comes through unchanged and shows that the
        // new store went back to the preference.
        EXPECT_EQ(Qam_DataManager::Instance()->GameData().CubeMaxLv(), 20) << c.name;
        Qam_DataManager::SetInstance(nullptr);
    }
}

} // namespace

namespace {

using zereziv::Listeners;
using zereziv::Qam_Const;
using zereziv::Qam_Cat::CallBack;
using zereziv::Qam_Cat::EventType;

// A stored text, or the digits of a stored whole number.
std::string StoredText(const char* key) {
    // The smallest int serves as the mark for a missing key, so that stored values such as 0 or -3
    // are still told apart from no value.
    constexpr int none = std::numeric_limits<int>::min();
    const std::string text = engine::PlayerPrefs::GetString(key, "none");
    // The text read is tried first, and its fallback sends the call on to the whole number. A key
    // that holds the very text "none" would therefore also be read as a number.
    if (text != "none") {
        return text;
    }
    const int number = engine::PlayerPrefs::GetInt(key, none);
    return number == none ? "missing" : std::to_string(number);
}

// Writes down what the merge event centre tells, with what the game data reads at that moment.
class Recorder {
public:
    // The callbacks hold this object's address, so a Recorder has to stay where it was built. It
    // also keeps a reference to the game data, which must outlive it.
    explicit Recorder(Qam_GameData& data) : data_(data) {
        listeners_.Add(EventType::LvUp, CallBack<int>(this, &Recorder::OnLvUp));
        listeners_.Add(EventType::CoinChange, CallBack<std::string>(this, &Recorder::OnCoin));
        listeners_.Add(EventType::EarningsChange, CallBack<float>(this, &Recorder::OnEarnings));
        listeners_.Add(EventType::FiveMuti, CallBack<int>(this, &Recorder::OnFiveMuti));
        listeners_.Add(EventType::SelectBall, CallBack<int>(this, &Recorder::OnSelectBall));
        listeners_.Add(EventType::CubeMaxChange, CallBack<int>(this, &Recorder::OnCubeMax));
        listeners_.Add(EventType::PriviegeMaxChange, CallBack<int, int>(this, &Recorder::OnPrivilege));
        listeners_.Add(EventType::TurnTimer, CallBack<engine::DateTime>(this, &Recorder::OnTurnTimer));
        listeners_.Add(EventType::Music, CallBack<>(this, &Recorder::OnMusic));
        listeners_.Add(EventType::SkinDes, CallBack<int>(this, &Recorder::OnSkinDes));
    }

    // One line for each event, in order of arrival, so comparing the whole vector checks the
    // order, the arguments and that nothing else was sent.
    std::vector<std::string> heard;

private:
    void OnLvUp(int level) { heard.push_back("LvUp " + std::to_string(level)); }
    void OnCoin(const std::string& text) { heard.push_back("CoinChange " + text); }
    // std::to_string prints a float with six decimals, which is why the cases expect 7.500000 and
    // not 7.5.
    void OnEarnings(float factor) { heard.push_back("EarningsChange " + std::to_string(factor)); }
    void OnFiveMuti(int seconds) { heard.push_back("FiveMuti " + std::to_string(seconds)); }
    void OnSelectBall(int level) { heard.push_back("SelectBall " + std::to_string(level)); }
    void OnCubeMax(int level) { heard.push_back("CubeMaxChange " + std::to_string(level)); }
    // Also notes what the getters give while the event is being sent. For SetBuffLv(4) the
    // arguments are 4 and 2, but the getters still give 1 and 2, so listeners have to use the
    // arguments and not read the data back.
    void OnPrivilege(int buff, int discount) {
        heard.push_back("PriviegeMaxChange " + std::to_string(buff) + "," + std::to_string(discount) +
                        " reading " + std::to_string(data_.BuffLv()) + "," +
                        std::to_string(data_.DiscountLv()));
    }
    void OnTurnTimer(const engine::DateTime& time) {
        // The parts are not padded with zeros: five past nine would be written as 9:5.
        heard.push_back("TurnTimer " + std::to_string(time.Hour()) + ":" + std::to_string(time.Minute()));
    }
    void OnMusic() { heard.push_back("Music"); }
    void OnSkinDes(int level) { heard.push_back("SkinDes " + std::to_string(level)); }

    Qam_GameData& data_;
    // Declared last and so destroyed first, while the list and the reference that the callbacks
    // use still exist.
    Listeners listeners_;
};

// Every case starts from the same seeded preferences, runs one setter with a Recorder attached,
// and then compares the events, the stored keys and the getters. The stored value and the getter
// may differ on purpose: SetEarningsTimes(-3) stores -3 while the getter gives 0.
TEST(Qam_GameDataTest, SettersStoreAndTellInTheirOrder) {
    const struct {
        const char* name;
        // The single change under test. It runs while the Recorder listens, so an event sent by
        // anything else in it would show up as well.
        std::function<void(Qam_GameData&)> change;
        // The exact events in their order. An empty list means that the setter must stay silent,
        // as with level 51, which sends nothing and leaves the stored 9 and 2 alone.
        std::vector<std::string> heard;
        // Keys with their expected content as StoredText gives it, so numbers are written as
        // digits. The earnings case stores the factor 5 beside the 30 seconds, and the seeded 1.5
        // times 5 gives the 7.5 of its event.
        std::vector<std::pair<const char*, std::string>> stored;
        // Runs after the Recorder is gone and reads through the same store, so it sees values that
        // the store keeps as well as stored ones.
        std::function<void(Qam_GameData&)> check;
    } cases[] = {
        {"player level",
         [](Qam_GameData& d) { d.SetLv(3); },
         {"LvUp 3"},
         {{"Qam_LV", "3"}},
         [](Qam_GameData& d) { EXPECT_EQ(d.Lv(), 3); }},
        {"coins",
         [](Qam_GameData& d) { d.SetCoin(*engine::BigInteger::TryParse("12345")); },
         {"CoinChange 12.34K"},
         {{"Qam_Coin", "12345"}},
         [](Qam_GameData& d) { EXPECT_EQ(d.Coin().ToString(), "12345"); }},
        {"five-times earnings",
         [](Qam_GameData& d) { d.SetEarningsTimes(30); },
         {"EarningsChange 7.500000", "FiveMuti 30"},
         {{"Qam_AirEarningTime", "30"}, {"Qam_EarningsTemp", "5"}},
         [](Qam_GameData& d) { EXPECT_EQ(d.EarningsTimes(), 30); }},
        {"five-times earnings ended below zero",
         [](Qam_GameData& d) { d.SetEarningsTimes(-3); },
         {"EarningsChange 1.500000", "FiveMuti -3"},
         {{"Qam_AirEarningTime", "-3"}, {"Qam_EarningsTemp", "1"}},
         [](Qam_GameData& d) { EXPECT_EQ(d.EarningsTimes(), 0); }},
        {"a new highest ball",
         [](Qam_GameData& d) { d.SetCubeMaxLv(7); },
         {"SelectBall 7", "CubeMaxChange 7"},
         {{"Qam_CubeMaxLv", "7"}, {"Qam_SelectBall", "7"}},
         [](Qam_GameData& d) { EXPECT_EQ(d.CubeMaxLv(), 7); }},
        {"a highest ball above 50",
         [](Qam_GameData& d) { d.SetCubeMaxLv(51); },
         {},
         {{"Qam_CubeMaxLv", "9"}, {"Qam_SelectBall", "2"}},
         [](Qam_GameData& d) { EXPECT_EQ(d.CubeMaxLv(), 50); }},
        {"earnings privilege",
         [](Qam_GameData& d) { d.SetBuffLv(4); },
         {"PriviegeMaxChange 4,2 reading 1,2"},
         {{"Qam_BuffLv", "4"}},
         [](Qam_GameData& d) { EXPECT_EQ(d.BuffLv(), 4); }},
        {"discount privilege",
         [](Qam_GameData& d) { d.SetDiscountLv(3); },
         {"PriviegeMaxChange 1,3 reading 1,2"},
         {{"Qam_DiscountLv", "3"}},
         [](Qam_GameData& d) { EXPECT_EQ(d.DiscountLv(), 3); }},
        {"wheel refill",
         [](Qam_GameData& d) { d.SetTurnResumeTime(engine::DateTime(2026, 3, 4, 9, 30, 0)); },
         {"TurnTimer 9:30"},
         {{"Qam_TurnTime", "03/04/2026 09:30:00"}},
         [](Qam_GameData& d) { EXPECT_EQ(d.TurnResumeTime().Minute(), 30); }},
        {"sound on",
         [](Qam_GameData& d) { d.SetMusic(true); },
         {"Music"},
         {{"Qam_Music", "1"}},
         [](Qam_GameData& d) { EXPECT_TRUE(d.Music()); }},
        {"the details of a ball",
         [](Qam_GameData& d) { d.SetSelectCatLv(5); },
         {"SkinDes 5"},
         {{"Qam_SelectBall", "2"}},
         [](Qam_GameData& d) {
             // The ball whose details are shown is kept apart from the selected ball: showing 5
             // leaves the selection at the seeded 2, both in the getter and in the preference.
             EXPECT_EQ(d.SelectCatLv(), 5);
             EXPECT_EQ(d.SelectBallLv(), 2);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::testing::TestWorld test;
        Qam_DataManager::SetInstance(nullptr);
        // No tables are loaded here, so the one mark that the coin text needs is put in by hand.
        // Key 1 stands for thousands: 12345 coins are told as 12.34K, without the last digit.
        Qam_DataManager::Instance()->WeightTable() = {{1, "K"}};
        // The seeds differ from what the setters write, so an unchanged key can be told from a
        // written one. They also supply the other half of some events, such as the discount 2 that
        // SetBuffLv sends along with its own level.
        engine::PlayerPrefs::SetFloat("Qam_Earnings", 1.5f);
        engine::PlayerPrefs::SetInt("Qam_DiscountLv", 2);
        engine::PlayerPrefs::SetInt("Qam_CubeMaxLv", 9);
        engine::PlayerPrefs::SetInt("Qam_SelectBall", 2);
        // Neither 0 nor 1, so the stored 1 that the sound case expects can only come from the
        // setter.
        engine::PlayerPrefs::SetInt("Qam_Music", 2);
        Qam_GameData& data = Qam_DataManager::Instance()->GameData();
        {
            // The inner block ends the Recorder before the checks, and before the store that it
            // refers to is dropped.
            Recorder recorder(data);
            c.change(data);
            EXPECT_EQ(recorder.heard, c.heard);
        }
        for (const auto& [key, text] : c.stored) {
            EXPECT_EQ(StoredText(key), text) << key;
        }
        c.check(data);
        EXPECT_EQ(test.ErrorCount(), 0u);
        Qam_DataManager::SetInstance(nullptr);
    }
}

// Nothing is stored beforehand, so the getters fall back to their defaults. The test relies on a
// new TestWorld starting without the preferences that earlier tests wrote.
TEST(Qam_GameDataTest, AFreshInstallReadsTheDefaults) {
    engine::testing::TestWorld test;
    Qam_DataManager::SetInstance(nullptr);
    Qam_GameData& data = Qam_DataManager::Instance()->GameData();
    EXPECT_EQ(data.Coin().ToString(), "20000");
    EXPECT_EQ(data.Diamond(), 0);
    EXPECT_EQ(data.Lv(), 1);
    EXPECT_EQ(data.CubeMaxLv(), 1);
    EXPECT_EQ(data.Power(), 10);
    EXPECT_EQ(data.TurnLimit(), 3);
    EXPECT_TRUE(data.Music());
    EXPECT_TRUE(data.Shake());
    EXPECT_FALSE(data.IsGuide());
    EXPECT_EQ(data.OfflineSecEarning().ToString(), "0");
    EXPECT_EQ(data.SigninTime(), "01/01/2020 00:00:00");
    // The default refill time is not the default sign-in time: it reads eight o'clock, while the
    // sign-in text stands at midnight on the first of January.
    EXPECT_EQ(data.TurnResumeTime().Year(), 2020);
    EXPECT_EQ(data.TurnResumeTime().Hour(), 8);
    EXPECT_TRUE(data.GetIsFirstTime(4));
    EXPECT_TRUE(data.GetFirstAds());
    // A missing key is the normal state of a new player and must not leave a line, unlike a stored
    // text that cannot be read.
    EXPECT_TRUE(engine::Debug::Journal().empty());
    Qam_DataManager::SetInstance(nullptr);
}

// Both keys exist but hold texts that are neither a number nor a date. The getters then give the
// same defaults as for a missing key, and each bad text costs one warning.
TEST(Qam_GameDataTest, StoredTextsThatDoNotReadGiveTheDefaultWithOneLineEach) {
    engine::testing::TestWorld test;
    Qam_DataManager::SetInstance(nullptr);
    engine::PlayerPrefs::SetString("Qam_Coin", "lots");
    engine::PlayerPrefs::SetString("Qam_TurnTime", "3 o'clock");
    Qam_GameData& data = Qam_DataManager::Instance()->GameData();
    EXPECT_EQ(data.Coin().ToString(), "20000");
    // The month is enough to recognise the default refill time, which falls in February.
    EXPECT_EQ(data.TurnResumeTime().Month(), 2);
    // Reads the coins a second time before the count below. Two warnings for three reads show that
    // the repeated read does not report again.
    EXPECT_EQ(data.Coin().ToString(), "20000");
    EXPECT_EQ(test.WarningCount(), 2u);
    Qam_DataManager::SetInstance(nullptr);
}

// Without a choice, the device's language picks the table, and a language without its own table,
// such as French, gets English. Once SetLanguage has run, the choice wins, also in a new store.
TEST(Qam_GameDataTest, TheLanguageFollowsTheDeviceUntilOneIsChosen) {
    const struct {
        const char* system;
        const char* table;
    } cases[] = {{"English", "language_English"},
                 {"French", "language_English"},
                 {"Chinese", "language_Chinese"},
                 {"ChineseSimplified", "language_Chinese"},
                 {"ChineseTraditional", "language_ChineseTraditional"}};
    for (const auto& c : cases) {
        engine::testing::TestWorldOptions options;
        // The device's language belongs to the world's options, so it has to be set before the
        // world is built.
        options.application.systemLanguage = c.system;
        engine::testing::TestWorld test(options);
        Qam_DataManager::SetInstance(nullptr);
        Qam_GameData& data = Qam_DataManager::Instance()->GameData();
        EXPECT_EQ(data.Language(), c.table) << c.system;
        data.SetLanguage("language_Chinese");
        EXPECT_EQ(data.Language(), "language_Chinese") << c.system;
        Qam_DataManager::SetInstance(nullptr);
        // A new store in the same world can know the choice only from the preference. The English,
        // French and traditional Chinese cases prove this best, since there the choice differs
        // from what the device would give.
        EXPECT_EQ(Qam_DataManager::Instance()->GameData().Language(), "language_Chinese") << c.system;
        Qam_DataManager::SetInstance(nullptr);
    }
}

// These values are stored under a key that ends in the number passed in, so ball 7 uses
// Qam_BuyNum7 and leaves ball 8 at 0.
TEST(Qam_GameDataTest, TheKeyedFamiliesCountAndFlagByNumber) {
    engine::testing::TestWorld test;
    Qam_DataManager::SetInstance(nullptr);
    Qam_GameData& data = Qam_DataManager::Instance()->GameData();
    // The argument is the ball's level and not a new count: each call adds one, so two calls store
    // 2.
    data.SetNumBuyLv(7);
    data.SetNumBuyLv(7);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Qam_BuyNum7"), 2);
    EXPECT_EQ(data.GetNumBuyLv(8), 0);
    data.SetAchieveLv(10001);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Qam_AchieveLv10001"), 1);
    data.SetIsFirstTime(4, false);
    // The fallback 9 tells a stored 0 from a missing key, which would give 9 here.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Qam_IsFirstTime4", 9), 0);
    EXPECT_FALSE(data.GetIsFirstTime(4));
    // A stored 2 must not count as true, so this flag is not simply any number other than zero.
    engine::PlayerPrefs::SetInt("Qam_AchieveItem3", 2);
    EXPECT_FALSE(data.GetAchieveItem(3));
    data.SetStateAchieveItem(3, true);
    EXPECT_TRUE(data.GetStateAchieveItem(3));
    EXPECT_EQ(test.ErrorCount(), 0u);
    Qam_DataManager::SetInstance(nullptr);
}

} // namespace
