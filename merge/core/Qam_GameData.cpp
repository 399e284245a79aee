/*
 * Holds the player's progress and settings between the preference store and the rest of the merge
 * game. Many getters read through a cached preference; the matching setters update cache and store
 * and, where others need to know, broadcast an event. The order of these steps differs between
 * setters and decides whether a listener that calls the getter meanwhile sees the old or the new
 * value. Flags and numbered counters skip the cache and go to the store on each call, the numbered
 * ones under a key made of a prefix and a number.
 */
#include "merge/core/Qam_GameData.h"

#include "core/GameLanguage.h"
#include "core/Unbuilt.h"
#include "engine/core/Debug.h"
#include "engine/runtime/Application.h"
#include "engine/text/DateText.h"
#include "merge/core/EventCenter.h"
#include "merge/core/Qam_DataManager.h"
#include "merge/core/Qam_Extension.h"
#include "merge/core/Qam_FrontCanvas.h"
#include "merge/core/UMengEvents.h"

#include <algorithm>
#include <string>

namespace zereziv {
namespace {

using Qam_Cat::EventCenter;
using Qam_Cat::EventType;

constexpr const char* TurnResumeDefault = "2020/02/20 8:00:00";

// A stored date in the invariant date text, or the fallback date with one warning when it is not one.
engine::DateTime DateOr(const char* key, const std::string& text, const char* fallback) {
    if (const auto value = engine::TryParseDateTime(text)) {
        return *value;
    }
    engine::Debug::LogWarning("Qam_GameData: \"" + std::string(key) + "\" holds \"" + text +
                              "\", not a date; read as " + fallback);
    // The fallback must itself be a valid date text, since value() throws on an empty result.
    return engine::TryParseDateTime(fallback).value();
}
// The language text that says the top ball level is reached.
constexpr int TopLevelTip = 6013;

// Prefix "Qam_BuyNum" with number 7 gives the key "Qam_BuyNum7". These keys are in players'
// stores, so a changed prefix would lose the saved values.
std::string Keyed(const char* prefix, int number) {
    return prefix + std::to_string(number);
}

bool ReadFlag(const std::string& key, int defaultValue) {
    // Only a stored 1 is true; any other number reads as false. The default applies while the key
    // is absent.
    return Qam_PrefsData::Instance()->GetInt(key, defaultValue) == 1;
}

void StoreFlag(const std::string& key, bool value) {
    Qam_PrefsData::Instance()->SetInt(key, value ? 1 : 0);
}

// The usual order: cache, store, then tell.
template <class T, class... Args>
void Change(CachedPref<T>& pref, const T& value, EventType event, Args... args) {
    // Kept before the broadcast, so a listener that calls the getter gets the new value.
    pref.Keep(value);
    pref.Store(value);
    EventCenter::Broadcast(event, args...);
}

// Store, then cache, with nothing to tell.
template <class T> void Quietly(CachedPref<T>& pref, const T& value) {
    pref.Store(value);
    pref.Keep(value);
}

} // namespace

int Qam_GameData::Lv() {
    return lv_.Read();
}

void Qam_GameData::SetLv(int value) {
    Change(lv_, value, EventType::LvUp, value);
}

float Qam_GameData::EXP() {
    return exp_.Read();
}

void Qam_GameData::SetEXP(float value) {
    Change(exp_, value, EventType::ExpChange, value);
}

engine::BigInteger Qam_GameData::Coin() {
    return coin_.Read();
}

void Qam_GameData::SetCoin(const engine::BigInteger& value) {
    // Listeners receive the short display text, not the amount; one that needs the exact number
    // must read Coin().
    Change(coin_, value, EventType::CoinChange, Qam_Extension::GetString(value));
}

int Qam_GameData::CoinWeight() {
    return coinWeight_.Read();
}

void Qam_GameData::SetCoinWeight(int value) {
    Change(coinWeight_, value, EventType::CoinWeightChange, value);
}

int Qam_GameData::Diamond() {
    return diamond_.Read();
}

void Qam_GameData::SetDiamond(int value) {
    Change(diamond_, value, EventType::DiamonChange, value);
}

int Qam_GameData::EarningsTemp() {
    return earningsTemp_.Read();
}

void Qam_GameData::SetEarningsTemp(int value) {
    // The event carries the product of earnings and multiplier, as it does in SetEarnings, so
    // listeners get the same figure whichever factor changed. Earnings of 2.5 with a multiplier of
    // 5 send 12.5.
    Change(earningsTemp_, value, EventType::EarningsChange, Earnings() * static_cast<float>(value));
}

int Qam_GameData::EarningsTimes() {
    return earningsTimes_.Read();
}

// Turns the income multiplier on and off: any positive value sets it to 5, zero or less sets it
// back to 1. The new count is cached before SetEarningsTemp, because that call already broadcasts
// EarningsChange and its listeners may read EarningsTimes. FiveMuti follows last, once the count
// is stored.
void Qam_GameData::SetEarningsTimes(int value) {
    if (value <= 0) {
        earningsTimes_.Keep(0);
        SetEarningsTemp(1);
    } else {
        earningsTimes_.Keep(value);
        SetEarningsTemp(5);
    }
    earningsTimes_.Store(value);
    EventCenter::Broadcast(EventType::FiveMuti, value);
}

float Qam_GameData::Earnings() {
    return earnings_.Read();
}

void Qam_GameData::SetEarnings(float value) {
    Change(earnings_, value, EventType::EarningsChange, static_cast<float>(EarningsTemp()) * value);
}

float Qam_GameData::Speed() {
    return speed_.Read();
}

void Qam_GameData::SetSpeed(float value) {
    Change(speed_, value, EventType::SpeedChange, value);
}

float Qam_GameData::SpeedTime() {
    return speedTime_.Read();
}

void Qam_GameData::SetSpeedTime(float value) {
    Change(speedTime_, value, EventType::SpeedTime, value);
}

float Qam_GameData::DiscountNum() {
    return discountNum_.Read();
}

void Qam_GameData::SetDiscountNum(float value) {
    Change(discountNum_, value, EventType::Discount, value);
}

int Qam_GameData::CubeMaxLv() {
    // The store is read and clamped once; later calls return the cached level.
    if (!cubeMaxLv_) {
        // A damaged or hand-edited store may hold 0 or less; the level is never below the first ball.
        const int stored = Qam_PrefsData::Instance()->GetInt(Qam_Const::Qam_CubeMaxLv, LowestLevel);
        cubeMaxLv_ = std::clamp(stored, LowestLevel, HighestLevel);
    }
    return *cubeMaxLv_;
}

void Qam_GameData::SetCubeMaxLv(int value) {
    // Past the top level the player only gets the tip: the cache is held at HighestLevel, and
    // nothing is stored, selected or broadcast. A value equal to HighestLevel still takes the
    // normal path below.
    if (value > HighestLevel) {
        cubeMaxLv_ = HighestLevel;
        Qam_FrontCanvas::ShowLanguageTips(TopLevelTip, "Qam_GameData");
        return;
    }
    // Cached before SetSelectBallLv, whose SelectBall event may lead listeners to read the
    // maximum. A new top ball thus also becomes the selected one, and CubeMaxChange comes after
    // both levels are stored.
    cubeMaxLv_ = value;
    SetSelectBallLv(value);
    Qam_PrefsData::Instance()->SetInt(Qam_Const::Qam_CubeMaxLv, value);
    UMengEvents::Events(EventTypeId::newBall, std::to_string(value));
    EventCenter::Broadcast(EventType::CubeMaxChange, value);
}

int Qam_GameData::NextMakeLv() {
    return nextMakeLv_.Read();
}

void Qam_GameData::SetNextMakeLv(int value) {
    Change(nextMakeLv_, value, EventType::NextMakeLvChange, value);
}

// A language chosen earlier wins over the system's. The system language only supplies the default,
// with English for anything but the two Chinese forms, and that default is not written to the
// store here.
std::string Qam_GameData::Language() {
    if (!language_.empty()) {
        return language_;
    }
    const std::string system = GameLanguage::OfSystemLanguage(engine::Application::systemLanguage());
    const char* name = system == "Chinese"              ? Qam_Const::Qam_DefaultLanguage
                       : system == "ChineseTraditional" ? Qam_Const::Qam_ChineseTraditional
                                                        : Qam_Const::Qam_English;
    language_ = Qam_PrefsData::Instance()->GetString(Qam_Const::Qam_Language, name);
    return language_;
}

// No event is sent, so texts already on screen are not told of the change.
void Qam_GameData::SetLanguage(const std::string& value) {
    Qam_PrefsData::Instance()->SetString(Qam_Const::Qam_Language, value);
    language_ = value;
}

int Qam_GameData::UplvRandomIndex() {
    return uplvRandomIndex_.Read();
}

void Qam_GameData::SetUplvRandomIndex(int value) {
    uplvRandomIndex_.Keep(value);
    uplvRandomIndex_.Store(value);
}

int Qam_GameData::AirOverFlow() {
    return airOverFlow_.Read();
}

void Qam_GameData::SetAirOverFlow(int value) {
    Quietly(airOverFlow_, value);
}

int Qam_GameData::HighAirOverFlow() {
    return highAirOverFlow_.Read();
}

void Qam_GameData::SetHighAirOverFlow(int value) {
    Quietly(highAirOverFlow_, value);
}

int Qam_GameData::BuffLv() {
    return buffLv_.Read();
}

void Qam_GameData::SetBuffLv(int value) {
    // Listeners that read the property while told still see the old level.
    buffLv_.Read();
    // The read above has to come before this store: with an empty cache, a listener's read during
    // the broadcast would fetch the new level from the store. The cache takes the new level only
    // after the broadcast.
    buffLv_.Store(value);
    EventCenter::Broadcast(EventType::PriviegeMaxChange, value, DiscountLv());
    buffLv_.Keep(value);
}

int Qam_GameData::DiscountLv() {
    return discountLv_.Read();
}

void Qam_GameData::SetDiscountLv(int value) {
    discountLv_.Read();
    discountLv_.Store(value);
    // Same order of steps as in SetBuffLv. The event's arguments keep their places whichever level
    // changes, buff first and discount second: setting the discount level to 3 at buff level 2
    // sends 2, 3.
    EventCenter::Broadcast(EventType::PriviegeMaxChange, BuffLv(), value);
    discountLv_.Keep(value);
}

std::string Qam_GameData::SigninTime() {
    return signinTime_.Read();
}

void Qam_GameData::SetSigninTime(const std::string& value) {
    Quietly(signinTime_, value);
}

std::string Qam_GameData::LoginTime() {
    return loginTime_.Read();
}

// The text is parsed on each call, so a damaged value logs its warning each time and reads as
// LoginTimeDefault.
engine::DateTime Qam_GameData::LoginDate() {
    return DateOr(Qam_Const::Qam_LoginTime, LoginTime(), LoginTimeDefault);
}

void Qam_GameData::SetLoginTime(const std::string& value) {
    Quietly(loginTime_, value);
}

int Qam_GameData::SiginIndex() {
    return siginIndex_.Read();
}

void Qam_GameData::SetSiginIndex(int value) {
    Quietly(siginIndex_, value);
}

int Qam_GameData::TurnLimit() {
    return turnLimit_.Read();
}

void Qam_GameData::SetTurnLimit(int value) {
    Change(turnLimit_, value, EventType::TurnLimit, value);
}

engine::DateTime Qam_GameData::TurnResumeTime() {
    // Parsed once and then cached, so a damaged text warns only on the first read.
    if (!turnResumeTime_) {
        turnResumeTime_ =
            DateOr(Qam_Const::Qam_TurnTime,
                   Qam_PrefsData::Instance()->GetString(Qam_Const::Qam_TurnTime, TurnResumeDefault),
                   TurnResumeDefault);
    }
    return *turnResumeTime_;
}

void Qam_GameData::SetTurnResumeTime(engine::DateTime value) {
    Qam_PrefsData::Instance()->SetString(Qam_Const::Qam_TurnTime, engine::DateTimeToText(value));
    // Sent before the cache is updated, so listeners should use the time in the event:
    // TurnResumeTime() may still return the old one.
    EventCenter::Broadcast(EventType::TurnTimer, value);
    turnResumeTime_ = value;
}

int Qam_GameData::SelectBallLv() {
    return selectBallLv_.Read();
}

void Qam_GameData::SetSelectBallLv(int value) {
    Change(selectBallLv_, value, EventType::SelectBall, value);
}

int Qam_GameData::Power() {
    return power_.Read();
}

void Qam_GameData::SetPower(int value) {
    Change(power_, value, EventType::Power, value);
}

engine::BigInteger Qam_GameData::OfflineSecEarning() {
    return offlineSecEarning_.Read();
}

void Qam_GameData::SetOfflineSecEarning(const engine::BigInteger& value) {
    offlineSecEarning_.Keep(value);
    offlineSecEarning_.Store(value);
}

int Qam_GameData::ScenePtr() {
    return scenePtr_.Read();
}

void Qam_GameData::SetScenePtr(int value) {
    scenePtr_.Keep(value);
    scenePtr_.Store(value);
}

bool Qam_GameData::Music() {
    // Music is on until the player turns it off.
    return ReadFlag(Qam_Const::Qam_Music, 1);
}

void Qam_GameData::SetMusic(bool value) {
    StoreFlag(Qam_Const::Qam_Music, value);
    // The event carries no value; listeners have to call Music(), which already reads the new
    // state from the store. Shake works the same way.
    EventCenter::Broadcast(EventType::Music);
}

bool Qam_GameData::Shake() {
    return ReadFlag(Qam_Const::Qam_WengWeng, 1);
}

void Qam_GameData::SetShake(bool value) {
    StoreFlag(Qam_Const::Qam_WengWeng, value);
    EventCenter::Broadcast(EventType::Shake);
}

bool Qam_GameData::IsGuide() {
    // False while nothing is stored, unlike the music and shake flags.
    return ReadFlag(Qam_Const::isGuide, 0);
}

void Qam_GameData::SetIsGuide(bool value) {
    StoreFlag(Qam_Const::isGuide, value);
}

int Qam_GameData::HighAirCount() {
    return highAirCount_.Read();
}

void Qam_GameData::SetHighAirCount(int value) {
    highAirCount_.Keep(value);
    highAirCount_.Store(value);
}

int Qam_GameData::SelectCatLv() {
    return selectCatLv_;
}

void Qam_GameData::SetSelectCatLv(int value) {
    // Held in memory alone; no preference is written for it.
    selectCatLv_ = value;
    EventCenter::Broadcast(EventType::SkinDes, value);
}

int Qam_GameData::GetNumBuyLv(int lv) const {
    return Qam_PrefsData::Instance()->GetInt(Keyed(Qam_Const::Qam_BuyNum, lv), 0);
}

// Takes the ball level, not a count, and adds one purchase to it: with 2 stored for level 4, the
// key "Qam_BuyNum4" becomes 3. Each call counts, so it must be made once per purchase.
void Qam_GameData::SetNumBuyLv(int lv) {
    Qam_PrefsData::Instance()->SetInt(Keyed(Qam_Const::Qam_BuyNum, lv), GetNumBuyLv(lv) + 1);
}

int Qam_GameData::GetAchieveLv(int lv) const {
    return Qam_PrefsData::Instance()->GetInt(Keyed(Qam_Const::Qam_AchieveLv, lv), 0);
}

void Qam_GameData::SetAchieveLv(int lv) {
    // Counts up by one per call, like SetNumBuyLv, under its own prefix.
    Qam_PrefsData::Instance()->SetInt(Keyed(Qam_Const::Qam_AchieveLv, lv), GetAchieveLv(lv) + 1);
    NotBuiltYet(Unbuilt::MergeTasks, "telling the task rows their counters");
}

bool Qam_GameData::GetAchieveItem(int id) const {
    return ReadFlag(Keyed(Qam_Const::Qam_AchieveItem, id), 0);
}

void Qam_GameData::SetAchieveItem(int id, bool isGet) {
    StoreFlag(Keyed(Qam_Const::Qam_AchieveItem, id), isGet);
}

bool Qam_GameData::GetStateAchieveItem(int id) const {
    // A flag separate from GetAchieveItem's: the same id has one key under each prefix, and
    // setting one leaves the other as it is.
    return ReadFlag(Keyed(Qam_Const::Qam_StateAchieveItem, id), 0);
}

void Qam_GameData::SetStateAchieveItem(int id, bool isGet) {
    StoreFlag(Keyed(Qam_Const::Qam_StateAchieveItem, id), isGet);
}

bool Qam_GameData::GetFirstAds() const {
    // True until SetIsFirstAds(false) is stored, so a new player starts with it set.
    return ReadFlag(Qam_Const::IsFirstAds, 1);
}

void Qam_GameData::SetIsFirstAds(bool state) {
    StoreFlag(Qam_Const::IsFirstAds, state);
}

bool Qam_GameData::GetIsFirstTime(int id) const {
    // Each id has its own flag, and an id never stored counts as a first time.
    return ReadFlag(Keyed(Qam_Const::Qam_IsFirstTime, id), 1);
}

void Qam_GameData::SetIsFirstTime(int id, bool isState) {
    StoreFlag(Keyed(Qam_Const::Qam_IsFirstTime, id), isState);
}

} // namespace zereziv
