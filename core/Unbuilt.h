#pragma once

#include "core/PanelType.h"
#include "engine/text/EnumNames.h"

#include <optional>
#include <string_view>

namespace zereziv {

// The features of the game that are not built yet. Landing one deletes its value: every compile error
// that follows is a seam the feature fills.
enum class Unbuilt {
    RewardedVideos,
    InterstitialsAndBanners,
    AdvertPanel,
    BuyDialog,
    RoomItems,
    RoomEditor,
    Screenshots,
    Likes,
    Audio,
    DailySignIn,
    SuitShop,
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
};

// clang-format off
ZZ_ENUM_NAMES(Unbuilt,
              {Unbuilt::RewardedVideos, "RewardedVideos"},
              {Unbuilt::InterstitialsAndBanners, "InterstitialsAndBanners"},
              {Unbuilt::AdvertPanel, "AdvertPanel"},
              {Unbuilt::BuyDialog, "BuyDialog"},
              {Unbuilt::RoomItems, "RoomItems"},
              {Unbuilt::RoomEditor, "RoomEditor"},
              {Unbuilt::Screenshots, "Screenshots"},
              {Unbuilt::Likes, "Likes"},
              {Unbuilt::Audio, "Audio"},
              {Unbuilt::DailySignIn, "DailySignIn"},
              {Unbuilt::SuitShop, "SuitShop"},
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
              {Unbuilt::MiniGameCentre, "MiniGameCentre"});
// clang-format on

// Says once per feature and step, as an info line, that a step was skipped because the feature is not
// built yet: "Not built yet: the suit shop; turning on its store tab skipped".
void NotBuiltYet(Unbuilt feature, std::string_view step);

// The feature not built yet that a template or a panel belongs to; none for what is built (whose absence
// is then an error).
std::optional<Unbuilt> UnbuiltOwnerOfTemplate(std::string_view path);
std::optional<Unbuilt> UnbuiltOwnerOfPanel(PanelType type);

} // namespace zereziv
