#pragma once

#include "core/PanelType.h"
#include "engine/text/EnumNames.h"

#include <optional>
#include <string_view>

namespace zereziv {

// The features of the game that are not built yet. Landing one deletes its value: every compile error
// that follows is a seam the feature fills.
enum class Unbuilt {
    InterstitialsAndBanners,
    RoomItems,
    RoomEditor,
    Screenshots,
    Likes,
    DailySignIn,
    InAppPurchases,
    CurrencyStore,
    PrizeWheel,
    FirstWeekSignIn,
    FirstPurchaseOffer,
    SubscriptionOffer,
    Exchanges,
    AccountPanel,
    Mail,
    TasksAndTimedOrders,
    Wishes,
    Tutorial,
    NoticeBoard,
    Feedback,
    RenameAndAvatar,
    RateUs,
    ExitPanels,
    MiniGameCentre,
    CafeMenu,
    CafeMarket,
    CafeIncome,
    CafeLostConnection,
    CafeInventory,
    CafeRedeem,
    CafeAdvertReception,
    CafeTutorial,
    MergeTasks,
    MergeMakeButton,
    MergeShop,
    MergeDebugPanel,
    NewBallReward,
    LevelUpReward,
    FreeUpgrade,
    AirDrops,
    SpeedUp,
    MergeSignIn,
    LuckyWheel,
    TimedProps,
    MergeSettings,
    BallSkins,
    EnergyPanel,
    FreeCoins,
    OfflineEarnings,
};

// clang-format off
ZZ_ENUM_NAMES(Unbuilt,
              {Unbuilt::InterstitialsAndBanners, "InterstitialsAndBanners"},
              {Unbuilt::RoomItems, "RoomItems"},
              {Unbuilt::RoomEditor, "RoomEditor"},
              {Unbuilt::Screenshots, "Screenshots"},
              {Unbuilt::Likes, "Likes"},
              {Unbuilt::DailySignIn, "DailySignIn"},
              {Unbuilt::InAppPurchases, "InAppPurchases"},
              {Unbuilt::CurrencyStore, "CurrencyStore"},
              {Unbuilt::PrizeWheel, "PrizeWheel"},
              {Unbuilt::FirstWeekSignIn, "FirstWeekSignIn"},
              {Unbuilt::FirstPurchaseOffer, "FirstPurchaseOffer"},
              {Unbuilt::SubscriptionOffer, "SubscriptionOffer"},
              {Unbuilt::Exchanges, "Exchanges"},
              {Unbuilt::AccountPanel, "AccountPanel"},
              {Unbuilt::Mail, "Mail"},
              {Unbuilt::TasksAndTimedOrders, "TasksAndTimedOrders"},
              {Unbuilt::Wishes, "Wishes"},
              {Unbuilt::Tutorial, "Tutorial"},
              {Unbuilt::NoticeBoard, "NoticeBoard"},
              {Unbuilt::Feedback, "Feedback"},
              {Unbuilt::RenameAndAvatar, "RenameAndAvatar"},
              {Unbuilt::RateUs, "RateUs"},
              {Unbuilt::ExitPanels, "ExitPanels"},
              {Unbuilt::MiniGameCentre, "MiniGameCentre"},
              {Unbuilt::CafeMenu, "CafeMenu"},
              {Unbuilt::CafeMarket, "CafeMarket"},
              {Unbuilt::CafeIncome, "CafeIncome"},
              {Unbuilt::CafeLostConnection, "CafeLostConnection"},
              {Unbuilt::CafeInventory, "CafeInventory"},
              {Unbuilt::CafeRedeem, "CafeRedeem"},
              {Unbuilt::CafeAdvertReception, "CafeAdvertReception"},
              {Unbuilt::CafeTutorial, "CafeTutorial"},
              {Unbuilt::MergeTasks, "MergeTasks"},
              {Unbuilt::MergeMakeButton, "MergeMakeButton"},
              {Unbuilt::MergeShop, "MergeShop"},
              {Unbuilt::MergeDebugPanel, "MergeDebugPanel"},
              {Unbuilt::NewBallReward, "NewBallReward"},
              {Unbuilt::LevelUpReward, "LevelUpReward"},
              {Unbuilt::FreeUpgrade, "FreeUpgrade"},
              {Unbuilt::AirDrops, "AirDrops"},
              {Unbuilt::SpeedUp, "SpeedUp"},
              {Unbuilt::MergeSignIn, "MergeSignIn"},
              {Unbuilt::LuckyWheel, "LuckyWheel"},
              {Unbuilt::TimedProps, "TimedProps"},
              {Unbuilt::MergeSettings, "MergeSettings"},
              {Unbuilt::BallSkins, "BallSkins"},
              {Unbuilt::EnergyPanel, "EnergyPanel"},
              {Unbuilt::FreeCoins, "FreeCoins"},
              {Unbuilt::OfflineEarnings, "OfflineEarnings"});
// clang-format on

// Says once per feature and step, as an info line, that a step was skipped because the feature is not
// built yet: "Not built yet: the suit shop; turning on its store tab skipped".
void NotBuiltYet(Unbuilt feature, std::string_view step);

// The feature not built yet that a template or a panel belongs to; none for what is built (whose absence
// is then an error).
std::optional<Unbuilt> UnbuiltOwnerOfTemplate(std::string_view path);
std::optional<Unbuilt> UnbuiltOwnerOfPanel(PanelType type);

} // namespace zereziv
