#pragma once

namespace zereziv {

// The merge game's named constants and stored-key texts, each key named like its text.
struct Qam_Const {
    static constexpr const char* Qam_LV = "Qam_LV";
    static constexpr const char* Qam_EXP = "Qam_EXP";
    static constexpr const char* Qam_Coin = "Qam_Coin";
    static constexpr const char* Qam_goldWeight = "Qam_goldWeight";
    static constexpr const char* Qam_Diamond = "Qam_Diamond";
    static constexpr const char* Qam_EarningsTemp = "Qam_EarningsTemp";
    static constexpr const char* Qam_AirEarningTime = "Qam_AirEarningTime";
    static constexpr const char* Qam_Earnings = "Qam_Earnings";
    static constexpr const char* Qam_Speed = "Qam_Speed";
    static constexpr const char* Qam_SpeedTime = "Qam_SpeedTime";
    static constexpr const char* Qam_Discount = "Qam_Discount";
    static constexpr const char* Qam_CubeMaxLv = "Qam_CubeMaxLv";
    static constexpr const char* Qam_CurrentMakeLv = "Qam_CurrentMakeLv";
    static constexpr const char* Qam_Language = "Qam_Language";
    static constexpr const char* Qam_CubeLvUpindex = "Qam_CubeLvUpindex";
    static constexpr const char* Qam_AirFlowItem = "Qam_AirFlowItem";
    static constexpr const char* Qam_HighAirFlowItem = "Qam_HighAirFlowItem";
    static constexpr const char* Qam_BuffLv = "Qam_BuffLv";
    static constexpr const char* Qam_DiscountLv = "Qam_DiscountLv";
    static constexpr const char* Qam_LastSignin = "Qam_LastSignin";
    static constexpr const char* Qam_LoginTime = "Qam_LoginTime";
    static constexpr const char* Qam_SigninIndex = "Qam_SigninIndex";
    static constexpr const char* Qam_TurnLimit = "Qam_TurnLimit";
    static constexpr const char* Qam_TurnTime = "Qam_TurnTime";
    static constexpr const char* Qam_SelectBall = "Qam_SelectBall";
    static constexpr const char* Qam_Power = "Qam_Power";
    static constexpr const char* Qam_offlineSecEarning = "Qam_offlineSecEarning";
    static constexpr const char* Qam_ScenePtr = "Qam_ScenePtr";
    static constexpr const char* Qam_Music = "Qam_Music";
    static constexpr const char* Qam_WengWeng = "Qam_WengWeng";
    static constexpr const char* isGuide = "isGuide";
    // Set on the first entry into the merge scene; a later entry skips the tutorial.
    static constexpr const char* havePlayed = "havePlayed";
    static constexpr const char* Qam_HighAirCount = "Qam_HighAirCount";

    // Prefixes of the keyed families: the prefix followed by the number's digits.
    static constexpr const char* Qam_BuyNum = "Qam_BuyNum";
    static constexpr const char* Qam_AchieveLv = "Qam_AchieveLv";
    static constexpr const char* Qam_AchieveItem = "Qam_AchieveItem";
    static constexpr const char* Qam_StateAchieveItem = "Qam_StateAchieveItem";
    static constexpr const char* Qam_IsFirstTime = "Qam_IsFirstTime";
    static constexpr const char* IsFirstAds = "IsFirstAds";

    // The exit stamp: when the player last left the merge game.
    static constexpr const char* Qam_LastTime = "Qam_LastTime";

    // The names of the language tables.
    static constexpr const char* Qam_DefaultLanguage = "language_Chinese";
    static constexpr const char* Qam_ChineseTraditional = "language_ChineseTraditional";
    static constexpr const char* Qam_English = "language_English";
};

} // namespace zereziv
