#pragma once

#include "engine/text/BigInteger.h"
#include "engine/text/DateTime.h"
#include "merge/core/CachedPref.h"
#include "merge/core/Qam_Const.h"

#include <optional>
#include <string>

namespace zereziv {

// The merge game's stored state. Each property reads its key once and keeps it; each write stores at once
// and most broadcast their change on the merge event centre, so that the screens follow.
class Qam_GameData {
public:
    static constexpr int LowestLevel = 1;
    static constexpr int HighestLevel = 50;

    int Lv();
    void SetLv(int value);
    float EXP();
    void SetEXP(float value);
    engine::BigInteger Coin();
    void SetCoin(const engine::BigInteger& value);
    int CoinWeight();
    void SetCoinWeight(int value);
    int Diamond();
    void SetDiamond(int value);
    int EarningsTemp();
    void SetEarningsTemp(int value);
    // Seconds of five-times earnings left; a value of 0 or less ends them (and reads as 0).
    int EarningsTimes();
    void SetEarningsTimes(int value);
    float Earnings();
    void SetEarnings(float value);
    float Speed();
    void SetSpeed(float value);
    float SpeedTime();
    void SetSpeedTime(float value);
    float DiscountNum();
    void SetDiscountNum(float value);
    // The highest ball level reached, 1 to 50. A level above 50 is refused with a tip.
    int CubeMaxLv();
    void SetCubeMaxLv(int value);
    int NextMakeLv();
    void SetNextMakeLv(int value);
    // The name of the language table: the stored choice, else the device's language.
    std::string Language();
    void SetLanguage(const std::string& value);
    int UplvRandomIndex();
    void SetUplvRandomIndex(int value);
    int AirOverFlow();
    void SetAirOverFlow(int value);
    int HighAirOverFlow();
    void SetHighAirOverFlow(int value);
    int BuffLv();
    void SetBuffLv(int value);
    int DiscountLv();
    void SetDiscountLv(int value);
    std::string SigninTime();
    void SetSigninTime(const std::string& value);
    // What the stored time of the last visit reads as before one is stored.
    static constexpr const char* LoginTimeDefault = "01/01/2020 00:00:00";
    std::string LoginTime();
    // The last visit's time as a date; a text that does not read gives the default (one log line).
    engine::DateTime LoginDate();
    void SetLoginTime(const std::string& value);
    int SiginIndex();
    void SetSiginIndex(int value);
    int TurnLimit();
    void SetTurnLimit(int value);
    // Stored in the invariant date text; a text that does not read gives the default (one log line).
    engine::DateTime TurnResumeTime();
    void SetTurnResumeTime(engine::DateTime value);
    int SelectBallLv();
    void SetSelectBallLv(int value);
    int Power();
    void SetPower(int value);
    engine::BigInteger OfflineSecEarning();
    void SetOfflineSecEarning(const engine::BigInteger& value);
    int ScenePtr();
    void SetScenePtr(int value);
    // Read from the store every time.
    bool Music();
    void SetMusic(bool value);
    bool Shake();
    void SetShake(bool value);
    bool IsGuide();
    void SetIsGuide(bool value);
    int HighAirCount();
    void SetHighAirCount(int value);
    // Not stored.
    int SelectCatLv();
    void SetSelectCatLv(int value);

    // The keyed families, read and written on every call.
    int GetNumBuyLv(int lv) const;
    void SetNumBuyLv(int lv);
    int GetAchieveLv(int lv) const;
    void SetAchieveLv(int lv);
    bool GetAchieveItem(int id) const;
    void SetAchieveItem(int id, bool isGet);
    bool GetStateAchieveItem(int id) const;
    void SetStateAchieveItem(int id, bool isGet);
    bool GetFirstAds() const;
    void SetIsFirstAds(bool state);
    bool GetIsFirstTime(int id) const;
    void SetIsFirstTime(int id, bool isState);

private:
    CachedPref<int> lv_{Qam_Const::Qam_LV, 1};
    CachedPref<float> exp_{Qam_Const::Qam_EXP, 0.0f};
    CachedPref<engine::BigInteger> coin_{Qam_Const::Qam_Coin, 20000};
    CachedPref<int> coinWeight_{Qam_Const::Qam_goldWeight, 0};
    CachedPref<int> diamond_{Qam_Const::Qam_Diamond, 0};
    CachedPref<int> earningsTemp_{Qam_Const::Qam_EarningsTemp, 1};
    CachedPref<int> earningsTimes_{Qam_Const::Qam_AirEarningTime, 0};
    CachedPref<float> earnings_{Qam_Const::Qam_Earnings, 1.0f};
    CachedPref<float> speed_{Qam_Const::Qam_Speed, 1.0f};
    CachedPref<float> speedTime_{Qam_Const::Qam_SpeedTime, 0.0f};
    CachedPref<float> discountNum_{Qam_Const::Qam_Discount, 1.0f};
    std::optional<int> cubeMaxLv_;
    CachedPref<int> nextMakeLv_{Qam_Const::Qam_CurrentMakeLv, 1};
    std::string language_;
    CachedPref<int> uplvRandomIndex_{Qam_Const::Qam_CubeLvUpindex, 0};
    CachedPref<int> airOverFlow_{Qam_Const::Qam_AirFlowItem, 1};
    CachedPref<int> highAirOverFlow_{Qam_Const::Qam_HighAirFlowItem, 1};
    CachedPref<int> buffLv_{Qam_Const::Qam_BuffLv, 1};
    CachedPref<int> discountLv_{Qam_Const::Qam_DiscountLv, 1};
    CachedPref<std::string> signinTime_{Qam_Const::Qam_LastSignin, "01/01/2020 00:00:00"};
    CachedPref<std::string> loginTime_{Qam_Const::Qam_LoginTime, LoginTimeDefault};
    CachedPref<int> siginIndex_{Qam_Const::Qam_SigninIndex, 1};
    CachedPref<int> turnLimit_{Qam_Const::Qam_TurnLimit, 3};
    std::optional<engine::DateTime> turnResumeTime_;
    CachedPref<int> selectBallLv_{Qam_Const::Qam_SelectBall, 1};
    CachedPref<int> power_{Qam_Const::Qam_Power, 10};
    CachedPref<engine::BigInteger> offlineSecEarning_{Qam_Const::Qam_offlineSecEarning, 0};
    CachedPref<int> scenePtr_{Qam_Const::Qam_ScenePtr, 10};
    CachedPref<int> highAirCount_{Qam_Const::Qam_HighAirCount, 0};
    int selectCatLv_ = 1;
};

} // namespace zereziv
