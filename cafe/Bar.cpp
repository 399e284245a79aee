/*
 * Draws the cafe floor and turns taps on it into commands. The constructor looks up the scene's
 * parts by path, builds the seats, registers for commands at the controller and hides the
 * furniture until a facility update dresses it. Taps post requests through the controller, and the
 * matching finish commands come back through Excute, which hands their bodies to the methods that
 * change the scene. Seats are addressed by index, and a table type is that index plus
 * FirstTableType. Button listeners and tween callbacks capture this, so the object must stay at
 * its address while they can run.
 */
#include "cafe/Bar.h"

#include "cafe/BarSprite.h"
#include "cafe/Controller.h"
#include "cafe/GlobalNumber.h"
#include "cafe/Notifier.h"
#include "core/RequiredChild.h"
#include "core/Unbuilt.h"
#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Tweens.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/io/resources/Resources.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "net/messages/BackMsgCafe.h"
#include "zereziv/records/Facility.h"

namespace zereziv::cafe {
namespace {

constexpr float TipPulseScale = 0.8f;
constexpr float TipPulseSeconds = 1.0f;
constexpr float PileFlightSeconds = 0.5f;
// The shrink starts 0.4 s after FlyPile and lasts 0.2 s, so the pile is gone and the count is
// updated at 0.6 s.
constexpr float PileShrinkDelay = 0.4f;
constexpr float PileShrinkSeconds = 0.2f;

// Gives null for a null transform and for one that isn't a RectTransform, so callers test the
// result once.
engine::RectTransform* Rect(engine::Transform* transform) {
    return dynamic_cast<engine::RectTransform*>(transform);
}

// A missing image or rect gives a default vector, which lets the constructor record positions
// without checks of its own.
engine::Vector2 AnchoredOf(engine::Image* image) {
    auto* rect = image != nullptr ? Rect(&image->transform()) : nullptr;
    return rect != nullptr ? rect->anchoredPosition() : engine::Vector2();
}

// Accepts null, since a part whose path was not found stays empty and must not stop the rest of
// the floor from working.
void Show(engine::Image* image, bool shown) {
    if (image != nullptr) {
        image->gameObject().SetActive(shown);
    }
}

// Reads the object's own active flag, not whether its parents are active.
bool Shown(engine::Image* image) {
    return image != nullptr && image->gameObject().activeSelf();
}

// The sprite at its native size, and shown.
void Dress(engine::Image* image, const std::shared_ptr<engine::Sprite>& sprite, bool nativeSize) {
    if (image == nullptr) {
        return;
    }
    // The sprite goes in before SetNativeSize, which takes the size from it.
    image->sprite = sprite;
    if (nativeSize) {
        image->SetNativeSize();
    }
    Show(image, true);
}

} // namespace

Bar::Bar(Controller& controller, engine::Transform& root) : transform(&root), controller_(controller) {
    for (int index = 0; index < SeatCount; ++index) {
        // Built in rising order, because seats[i] must be the seat with index i; the lookups by
        // table type rely on that.
        BuildSeat(root, index);
    }
    environment = RequiredChild<engine::Transform>(root, "environment");
    rolePref = engine::World::Current().resources().Load<engine::Template>(std::string(RoleTemplate));
    if (!rolePref) {
        engine::Debug::LogError(std::string("Bar: no template \"") + RoleTemplate + "\"");
    }
    // Pairs each member with its path, so that one table serves both to fill the parts here and to
    // hide them at the end.
    const struct {
        engine::Ref<engine::Image>* part;
        const char* path;
    } parts[] = {
        {&wall, "environment/wall"},
        {&mat, "environment/mat"},
        {&flower, "environment/flower"},
        {&jewelry, "environment/jewelry"},
        {&cashDesk, "environment/cashDesk"},
        {&cashRegister, "environment/cashRegister/cashRegister"},
        {&barCounter, "barCounter"},
        {&processingTable, "processingTable"},
        {&floor, "floor"},
        {&exit, "exit"},
        {&rightDoor, "environment/rightDoor"},
        {&leftDoor, "environment/leftDoor"},
        {&door, "environment/door"},
    };
    for (const auto& entry : parts) {
        *entry.part = RequiredChild<engine::Image>(root, entry.path);
    }
    // The button sits on the parent object, while the picture that gets dressed is its child of
    // the same name.
    if (auto* button = RequiredChild<engine::Button>(root, "environment/cashRegister")) {
        button->onClick.AddListener([this] { TapRegister(); });
    }
    earningTip = RequiredChild<engine::GameObject>(root, "environment/earningsTip");
    earningTipMax = RequiredChild<engine::GameObject>(root, "environment/earningsTip/Text");
    // The positions in the untouched layout are taken as the closed ones. They must be read before
    // anything moves the doors, as UpdateFacilityShow puts the doors back there.
    rightDoorPos = AnchoredOf(rightDoor.Get());
    leftDoorPos = AnchoredOf(leftDoor.Get());
    doorPos = AnchoredOf(door.Get());

    for (Command cmd : {Command::Reception, Command::AdsReception, Command::UpdateFacilityShow,
                        Command::OrderFoodFinish, Command::FoodEarningFinish, Command::IncomeFinish,
                        Command::GetIncomeFinish}) {
        controller_.RegisterCommand(cmd, *this);
    }
    waitMax = GlobalNumber("ADsSolicitation");
    mealTime = static_cast<float>(GlobalNumber("mealTime"));

    // The tip waits for an IncomeFinish that reaches half the maximum; its "full" text is a child
    // and is hidden with it.
    if (auto* tip = earningTip.Get()) {
        tip->SetActive(false);
    }
    for (const auto& entry : parts) {
        Show(entry.part->Get(), false);
    }
}

Bar::~Bar() = default;

// Fills a local Seat and moves it into the vector at the end, so no listener may keep its address;
// they capture the table type or the index by value.
void Bar::BuildSeat(engine::Transform& root, int index) {
    Seat seat;
    seat.index = index;
    seat.tableType = FirstTableType + index;
    const std::string name = "seat_" + std::to_string(index);
    seat.tsf = RequiredChild<engine::Transform>(root, name);
    seat.table = RequiredChild<engine::Image>(root, name + "/table");
    seat.food = RequiredChild<engine::Image>(root, name + "/food");
    seat.makeFood = RequiredChild<engine::GameObject>(root, name + "/make");
    seat.foodIcon = RequiredChild<engine::Image>(root, name + "/make/icon");
    seat.slider = RequiredChild<engine::Slider>(root, name + "/make/slider");
    seat.catCoin = RequiredChild<engine::GameObject>(root, name + "/catCoin");
    const std::int32_t tableType = seat.tableType;
    if (auto* pile = seat.catCoin.Get()) {
        engine::Transform& pileTransform = pile->transform();
        // Passing true keeps the pile where it is on screen while its parent changes from the seat
        // to the root, where the sibling index then sets its drawing order.
        pileTransform.SetParent(&root, true);
        pileTransform.SetSiblingIndex(PileSiblingIndex);
        // Read after the change of parent, since a local position is relative to the parent;
        // FlyPile restores the pile to this value.
        seat.catCoinPos = pileTransform.localPosition();
        // The coins are kept in child order and start hidden; RedrawPile later turns on as many
        // from the front as there are unpaid meals.
        for (std::size_t i = 0; i < pileTransform.childCount(); ++i) {
            engine::GameObject& coin = pileTransform.GetChild(i).gameObject();
            coin.SetActive(false);
            seat.catCoins.emplace_back(&coin);
        }
        if (auto* button = pile->GetComponent<engine::Button>()) {
            button->onClick.AddListener([this, tableType] { Post(Notifier(Command::FoodEarningRequest, tableType)); });
        } else {
            engine::Debug::LogError("Bar: the coin pile of " + name + " is no button");
        }
        // An empty pile is hidden by its scale, not by deactivating it, which is the same property
        // FlyPile animates and RedrawPile sets.
        pileTransform.SetLocalScale(engine::Vector3());
    }
    if (auto* bubble = seat.makeFood.Get()) {
        bubble->transform().SetLocalScale(engine::Vector3());
        auto& button = bubble->AddComponent<engine::Button>();
        // Looks the seat up by index at the time of the tap, as growing the vector can move the
        // seats built earlier.
        button.onClick.AddListener([this, index] { TapBubble(seats[static_cast<std::size_t>(index)]); });
    }
    Show(seat.table.Get(), false);
    Show(seat.food.Get(), false);
    seats.push_back(std::move(seat));
}

void Bar::Post(const Notifier& notifier) {
    controller_.ExcuteCommand(notifier);
}

// Bodies are checked before use: a command whose body is missing or of another type changes
// nothing, and only the facility update logs it.
void Bar::Excute(const Notifier& notifier) {
    switch (notifier.cmd) {
    case Command::Reception:
        CallCustomers(1);
        break;
    case Command::AdsReception:
        AdsReception();
        break;
    case Command::UpdateFacilityShow:
        if (const auto* fac = notifier.BodyAs<Facility>()) {
            UpdateFacilityShow(*fac);
        } else {
            engine::Debug::LogWarning("Bar: UpdateFacilityShow without a facility");
        }
        break;
    case Command::OrderFoodFinish:
        // Two tests are needed: the body must hold this type of shared pointer, and the pointer
        // itself must not be null.
        if (const auto* data = notifier.BodyAs<std::shared_ptr<BackMsg::OrderFood::Data>>(); data && *data) {
            OrderFoodFinish((*data)->tableType, (*data)->foodId);
        }
        break;
    case Command::FoodEarningFinish:
        // The number in the body is a table type, not a seat index; FlyPile converts it.
        if (const auto table = notifier.BodyNumber()) {
            FlyPile(static_cast<std::int32_t>(*table));
        }
        break;
    case Command::IncomeFinish:
        if (const auto* data = notifier.BodyAs<std::shared_ptr<BackMsg::Income::Data>>(); data && *data) {
            ShowTip((*data)->money, (*data)->max);
        }
        break;
    case Command::GetIncomeFinish:
        HideTip();
        break;
    default:
        break;
    }
}

// The facility type picks the part to dress. Types for a single picture share one path, while the
// floor, the tables and the doors have their own rules below; a type that matches none of them is
// ignored.
void Bar::UpdateFacilityShow(const Facility& fac) {
    engine::Image* single = nullptr;
    switch (fac.type) {
    case 1:
        single = cashDesk.Get();
        break;
    case 2:
        single = cashRegister.Get();
        break;
    case 3:
        single = jewelry.Get();
        break;
    case 5:
        single = mat.Get();
        break;
    case 6:
        single = flower.Get();
        break;
    case 13:
        single = barCounter.Get();
        break;
    case 14:
        single = processingTable.Get();
        break;
    case 15:
        single = exit.Get();
        break;
    case 16:
        single = wall.Get();
        break;
    default:
        break;
    }
    if (single != nullptr) {
        Dress(single, LoadBarSprite(BarPicturePath(fac.picture)), true);
        return;
    }
    if (fac.type == 17) {
        // The floor keeps the size it has in the layout instead of taking the picture's.
        Dress(floor.Get(), LoadBarSprite(BarPicturePath(fac.picture)), false);
        return;
    }
    if (fac.type >= FirstTableType && fac.type < FirstTableType + SeatCount) {
        Seat& seat = seats[static_cast<std::size_t>(fac.type - FirstTableType)];
        // Has to be read before Dress, which shows the table. Only a table appearing for the first
        // time calls the next customer; a new picture on a visible table doesn't.
        const bool wasShown = Shown(seat.table.Get());
        Dress(seat.table.Get(), LoadBarSprite(BarPicturePath(fac.picture)), true);
        if (!wasShown && seat.table) {
            NotifierNextCustomer();
        }
        return;
    }
    if (fac.type != 4) {
        return;
    }
    // door_1 and door_2 are a single door, door_3 and door_4 a pair of halves. Each branch hides
    // the other form, so changing the picture never leaves both on screen, and an unknown name
    // leaves the doors as they are.
    if (fac.picture == "door_1" || fac.picture == "door_2") {
        Dress(door.Get(), LoadBarSprite(BarPicturePath(fac.picture)), true);
        if (auto* rect = door ? Rect(&door->transform()) : nullptr) {
            rect->SetAnchoredPosition(doorPos);
        }
        Show(leftDoor.Get(), false);
        Show(rightDoor.Get(), false);
    } else if (fac.picture == "door_3" || fac.picture == "door_4") {
        Show(door.Get(), false);
        const auto sprite = LoadBarSprite(BarPicturePath(fac.picture));
        // Both halves get the same sprite and go back to their recorded positions, in case they
        // stood elsewhere when the door was replaced.
        for (const auto& [half, closed] : {std::pair{rightDoor.Get(), rightDoorPos}, std::pair{leftDoor.Get(), leftDoorPos}}) {
            if (auto* rect = half != nullptr ? Rect(&half->transform()) : nullptr) {
                rect->SetAnchoredPosition(closed);
            }
            Dress(half, sprite, true);
        }
    }
}

// Stops the tip's pulse at its current scale, then asks for the income; the IncomeFinish answer
// sets the tip again through ShowTip.
void Bar::TapRegister() {
    if (auto* tip = earningTip.Get()) {
        engine::DOKillAll(tip->transform());
    }
    Post(Notifier(Command::IncomeRequest));
    NotBuiltYet(Unbuilt::CafeIncome, "opening its panel from the cash register");
}

void Bar::ShowTip(std::int32_t money, std::int32_t max) {
    engine::GameObject* tip = earningTip.Get();
    if (tip == nullptr) {
        return;
    }
    const double have = money;
    const double most = max;
    // With a maximum of 100, 49 hides the tip, 50 shows it and 100 adds the full text. The values
    // are doubles so that half of an odd maximum isn't rounded: for 101 the limit is 50.5, and 50
    // stays hidden.
    tip->SetActive(have >= 0.5 * most);
    if (auto* full = earningTipMax.Get()) {
        full->SetActive(have >= most);
    }
    if (tip->activeSelf()) {
        engine::Transform& pulse = tip->transform();
        // ShowTip can run again while the tip is pulsing. Killing the old tween and resetting the
        // scale keeps tweens from piling up and starts each pulse from full size.
        engine::DOKillAll(pulse);
        pulse.SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
        // Minus one loops without end, and Yoyo swings the scale between 1 and 0.8 and back.
        engine::DOScale(pulse, TipPulseScale, TipPulseSeconds).SetLoops(-1, engine::LoopType::Yoyo);
    }
}

void Bar::HideTip() {
    if (engine::GameObject* tip = earningTip.Get()) {
        tip->SetActive(false);
        engine::DORewindAll(tip->transform());
    }
}

// Guards the index into seats: a table type outside the range gives null and a warning in which
// what names the source of the number.
Bar::Seat* Bar::SeatOfTable(std::int32_t tableType, const char* what) {
    if (tableType < FirstTableType || tableType >= FirstTableType + SeatCount) {
        engine::Debug::LogWarning(std::string("Bar: ") + what + " names table " + std::to_string(tableType) +
                                  ", which the floor does not have");
        return nullptr;
    }
    return &seats[static_cast<std::size_t>(tableType - FirstTableType)];
}

void Bar::FlyPile(std::int32_t tableType) {
    Seat* seat = SeatOfTable(tableType, "the table earning");
    engine::GameObject* pile = seat != nullptr ? seat->catCoin.Get() : nullptr;
    if (pile == nullptr) {
        return;
    }
    // The meals shown now are the ones paid; one that ends during the flight stays on the pile.
    const int paid = seat->unpaidMeals;
    NotBuiltYet(Unbuilt::CafeMenu, "flying a coin pile to its cat-coin icon");
    // The callback runs later, so it keeps the index and finds the seat again instead of holding a
    // pointer into the vector.
    const int index = seat->index;
    engine::DOScale(pile->transform(), 0.0f, PileShrinkSeconds)
        .SetDelay(PileShrinkDelay)
        .OnComplete([this, index, paid] {
            Seat& landed = seats[static_cast<std::size_t>(index)];
            // If 3 meals were paid and a fourth ended during the flight, 4 - 3 leaves 1 on the
            // pile. The lower bound of 0 covers a count that has dropped in the meantime.
            landed.unpaidMeals = std::max(0, landed.unpaidMeals - paid);
            if (auto* flown = landed.catCoin.Get()) {
                flown->transform().SetLocalPosition(landed.catCoinPos);
            }
            // Needed after the shrink to zero: it brings the pile back to full scale when meals
            // are still unpaid.
            RedrawPile(landed);
        });
}

// Makes the pile match unpaidMeals. With more meals than coin objects, all coins show and the
// count itself stays as it is, so a later payment still subtracts correctly.
void Bar::RedrawPile(Seat& seat) {
    engine::GameObject* pile = seat.catCoin.Get();
    if (pile == nullptr) {
        return;
    }
    for (std::size_t i = 0; i < seat.catCoins.size(); ++i) {
        if (auto* coin = seat.catCoins[i].Get()) {
            coin->SetActive(static_cast<int>(i) < seat.unpaidMeals);
        }
    }
    const float scale = seat.unpaidMeals > 0 ? 1.0f : 0.0f;
    pile->transform().SetLocalScale(engine::Vector3(scale, scale, 1.0f));
}

} // namespace zereziv::cafe
