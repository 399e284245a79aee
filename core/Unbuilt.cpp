/*
 * Logs each skipped step of an unfinished feature once, and tells which such feature owns a panel
 * or a template path. Three constant tables hold the data: the name table is indexed directly by
 * the enum value, the other two are searched from the front. A compile-time check keeps the name
 * table in step with the enum. The steps already logged live in a shared SingleTon, so logging
 * depends on earlier calls while the two lookups do not.
 */
#include "core/Unbuilt.h"

#include "core/SingleTon.h"
#include "engine/core/Debug.h"

#include <cstddef>
#include <set>
#include <string>
#include <utility>

namespace zereziv {
namespace {

// How the log names each feature, in the order of the enum.
constexpr struct {
    // Read only by the compile-time check; the log finds its row by position.
    Unbuilt id;
    const char* name;
} Names[] = {
    {Unbuilt::InterstitialsAndBanners, "the banner advert"},
    {Unbuilt::RoomItems, "the room items"},
    {Unbuilt::RoomEditor, "the room editor"},
    {Unbuilt::Screenshots, "the outfit screenshot panel"},
    {Unbuilt::Likes, "the like panel"},
    {Unbuilt::DailySignIn, "the daily sign-in panel"},
    {Unbuilt::InAppPurchases, "the store purchase bridge"},
    {Unbuilt::CurrencyStore, "the currency store"},
    {Unbuilt::PrizeWheel, "the prize wheel"},
    {Unbuilt::FirstWeekSignIn, "the first-week sign-in"},
    {Unbuilt::FirstPurchaseOffer, "the first-purchase offer"},
    {Unbuilt::SubscriptionOffer, "the subscription offer"},
    {Unbuilt::Exchanges, "the exchanges"},
    {Unbuilt::AccountPanel, "the account panel's controls"},
    {Unbuilt::Mail, "the mail panel"},
    {Unbuilt::TasksAndTimedOrders, "the tasks and timed orders"},
    {Unbuilt::Wishes, "the wish panel"},
    {Unbuilt::Tutorial, "the tutorial"},
    {Unbuilt::NoticeBoard, "the notice board"},
    {Unbuilt::Feedback, "the feedback panel"},
    {Unbuilt::RenameAndAvatar, "the rename panel"},
    {Unbuilt::RateUs, "the rate-us panel"},
    {Unbuilt::ExitPanels, "the exit panel"},
    {Unbuilt::MiniGameCentre, "the mini-game centre"},
    {Unbuilt::CafeMenu, "the cafe menu"},
    {Unbuilt::CafeMarket, "the cafe market"},
    {Unbuilt::CafeIncome, "the cafe income panel"},
    {Unbuilt::CafeLostConnection, "the cafe lost-connection panel"},
    {Unbuilt::CafeInventory, "the cafe inventory panel"},
    {Unbuilt::CafeRedeem, "the cafe redeem panel"},
    {Unbuilt::CafeAdvertReception, "the cafe advert reception panel"},
    {Unbuilt::CafeTutorial, "the cafe tutorial"},
    {Unbuilt::MergeTasks, "the merge game's tasks panel"},
    {Unbuilt::MergeMakeButton, "the make button"},
    {Unbuilt::MergeShop, "the ball shop"},
    {Unbuilt::MergeDebugPanel, "the merge debug panel"},
    {Unbuilt::NewBallReward, "the new-ball reward"},
    {Unbuilt::LevelUpReward, "the level-up reward"},
    {Unbuilt::FreeUpgrade, "the free upgrade"},
    {Unbuilt::AirDrops, "the air drops"},
    {Unbuilt::SpeedUp, "the speed-up panel"},
    {Unbuilt::MergeSignIn, "the merge sign-in"},
    {Unbuilt::LuckyWheel, "the lucky wheel"},
    {Unbuilt::TimedProps, "the timed props"},
    {Unbuilt::MergeSettings, "the merge settings"},
    {Unbuilt::BallSkins, "the ball skins"},
    {Unbuilt::EnergyPanel, "the energy panel"},
    {Unbuilt::FreeCoins, "the free coins"},
    {Unbuilt::OfflineEarnings, "the offline earnings"},
};

// Two conditions together make a cast enum value a valid index: as many rows as named values, and
// row i holding value i. Likes, the fifth value, has the number 4 and must therefore stand in
// Names[4].
constexpr bool NamesFollowTheEnum() {
    // The count compared with comes from the enum's name list, so a new feature needs an entry
    // there as well as a row here.
    if (std::size(Names) != ZzEnumNameTable(Unbuilt{}).size()) {
        return false;
    }
    for (std::size_t i = 0; i < std::size(Names); ++i) {
        // Catches swapped rows, which the size test cannot see. It relies on the enum counting up
        // from 0 without gaps.
        if (Names[i].id != static_cast<Unbuilt>(i)) {
            return false;
        }
    }
    return true;
}
// Without this check a misplaced row would make NotBuiltYet log another feature's name, and a
// missing one could make it read past the table.
static_assert(NamesFollowTheEnum(), "every feature not built yet has its name, in the order of the enum");

// The panels of the stack that belong to a feature not built yet.
constexpr struct {
    // A panel should stand in one row only, as the search stops at the first match. An owner may
    // repeat: three panels share Screenshots.
    PanelType panel;
    Unbuilt owner;
} Panels[] = {
    {PanelType::Room, Unbuilt::RoomEditor},
    {PanelType::ScreenBody, Unbuilt::Screenshots},
    {PanelType::ScreenHead, Unbuilt::Screenshots},
    {PanelType::ScreenRoom, Unbuilt::Screenshots},
    {PanelType::Like, Unbuilt::Likes},
    {PanelType::Signin, Unbuilt::DailySignIn},
    {PanelType::Store, Unbuilt::CurrencyStore},
    {PanelType::TurnTable, Unbuilt::PrizeWheel},
    {PanelType::GreenSign, Unbuilt::FirstWeekSignIn},
    {PanelType::FirstRecharge, Unbuilt::FirstPurchaseOffer},
    {PanelType::Subscription, Unbuilt::SubscriptionOffer},
    {PanelType::Convert, Unbuilt::Exchanges},
    {PanelType::ConvertTicket, Unbuilt::Exchanges},
    {PanelType::Email, Unbuilt::Mail},
    {PanelType::Order, Unbuilt::TasksAndTimedOrders},
    {PanelType::Wish, Unbuilt::Wishes},
    {PanelType::BBS, Unbuilt::NoticeBoard},
    {PanelType::Week, Unbuilt::NoticeBoard},
    {PanelType::Feedback, Unbuilt::Feedback},
    {PanelType::Modify, Unbuilt::RenameAndAvatar},
    {PanelType::Rate, Unbuilt::RateUs},
    {PanelType::Exit, Unbuilt::ExitPanels},
};

// The templates that belong to a feature not built yet.
constexpr struct {
    // A view of a string literal, so it stays valid for the whole run.
    std::string_view path;
    Unbuilt owner;
} Templates[] = {
    {"Prefabs/likePanel", Unbuilt::Likes},
    {"Prefabs/SigninPanel", Unbuilt::DailySignIn},
    {"Prefabs/TurnTablePanel", Unbuilt::PrizeWheel},
    {"Prefabs/greenSignPanel", Unbuilt::FirstWeekSignIn},
    {"Prefabs/firstRecharge", Unbuilt::FirstPurchaseOffer},
    {"Prefabs/subscriptionPanel", Unbuilt::SubscriptionOffer},
    {"Prefabs/countryItem", Unbuilt::AccountPanel},
    {"Prefabs/emailPanel", Unbuilt::Mail},
    {"Prefabs/orderPanel", Unbuilt::TasksAndTimedOrders},
    {"Prefabs/wishPanel", Unbuilt::Wishes},
    {"Prefabs/guide", Unbuilt::Tutorial},
    {"Prefabs/bbsPanel", Unbuilt::NoticeBoard},
    {"Prefabs/feedbackPanel", Unbuilt::Feedback},
    {"Prefabs/Bar/menuPanel", Unbuilt::CafeMenu},
    {"Prefabs/Bar/marketPanel", Unbuilt::CafeMarket},
    {"Prefabs/Bar/incomePanel", Unbuilt::CafeIncome},
    {"Prefabs/Bar/inventoryPanel", Unbuilt::CafeInventory},
    {"Prefabs/Bar/redeemPanel", Unbuilt::CafeRedeem},
    {"Prefabs/Bar/adReceptionPanel", Unbuilt::CafeAdvertReception},
};

// The steps said so far; dropped with the game's other managers, so a fresh game says them again.
class SaidSteps {
public:
    // One emplace both asks and records: its second member is true only if the pair was new. The
    // same step under another feature, or another step of the same feature, counts as new.
    bool FirstTime(Unbuilt feature, std::string_view step) { return said_.emplace(feature, step).second; }

private:
    // Holds its own copy of the step text, because the caller's view may not outlive the call. The
    // set gains one entry per distinct pair, so a step text with a changing number in it would be
    // logged for each number.
    std::set<std::pair<Unbuilt, std::string>> said_;
};

} // namespace

// For Mail and the step "opening it" the line reads "Not built yet: the mail panel; opening it
// skipped", so the step should be worded to fit before "skipped".
void NotBuiltYet(Unbuilt feature, std::string_view step) {
    if (SingleTon<SaidSteps>::Instance()->FirstTime(feature, step)) {
        // The index has no bounds check: the static_assert covers every named value, but a number
        // cast to Unbuilt from outside that range must not be passed.
        engine::Debug::Log(std::string("Not built yet: ") + Names[static_cast<std::size_t>(feature)].name +
                           "; " + std::string(step) + " skipped");
    }
}

// The whole path must match, including case: "Prefabs/likePanel" gives Likes, while
// "Prefabs/LikePanel" matches no row and gives nullopt.
std::optional<Unbuilt> UnbuiltOwnerOfTemplate(std::string_view path) {
    for (const auto& entry : Templates) {
        if (entry.path == path) {
            return entry.owner;
        }
    }
    return std::nullopt;
}

// Both BBS and Week give NoticeBoard. A panel without a row gives nullopt, so callers must test
// the result before reading it.
std::optional<Unbuilt> UnbuiltOwnerOfPanel(PanelType type) {
    for (const auto& entry : Panels) {
        if (entry.panel == type) {
            return entry.owner;
        }
    }
    return std::nullopt;
}

} // namespace zereziv
