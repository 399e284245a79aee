// The customers of the floor: calling them, the queue, the door, walking, ordering, eating and leaving.
#include "cafe/Bar.h"

#include "cafe/BarSprite.h"
#include "cafe/Controller.h"
#include "cafe/GlobalNumber.h"
#include "cafe/Model.h"
#include "cafe/Notifier.h"
#include "core/LanguageText.h"
#include "core/Unbuilt.h"
#include "engine/core/Debug.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiTweens.h"

#include <algorithm>
#include <cmath>

namespace zereziv::cafe {
namespace {

constexpr float IdleSeconds = 0.35f;
constexpr float WalkBobSeconds = 0.5f;
constexpr float SitSeconds = 1.0f;
constexpr float BubblePulseSeconds = 0.8f;
constexpr float BubbleGrowSeconds = 0.05f;
constexpr float BubbleShrinkSeconds = 0.15f;
constexpr float BubbleWidth = 100.0f;
constexpr float BubbleHeight = 75.0f;

// The result is null when the object has a plain transform, so callers check it before they move
// anything.
engine::RectTransform* Rect(engine::GameObject& object) {
    return dynamic_cast<engine::RectTransform*>(&object.transform());
}

engine::Vector2 Anchored(engine::GameObject& object) {
    auto* rect = Rect(object);
    return rect != nullptr ? rect->anchoredPosition() : engine::Vector2();
}

void Place(engine::GameObject& object, const engine::Vector2& point) {
    if (auto* rect = Rect(object)) {
        rect->SetAnchoredPosition(point);
    }
}

// The yoyo loop has no end of its own. Code that changes the customer's scale afterwards must
// first call DOKillAll, or two tweens would write the same scale.
void Breathe(engine::GameObject& customer, const engine::Vector3& to, float seconds) {
    engine::DOScale(customer.transform(), to, seconds).SetLoops(-1, engine::LoopType::Yoyo);
}

// A missing image counts as width 0, so a door without one would slide by nothing.
float Width(engine::Image* image) {
    auto* rect = image != nullptr ? dynamic_cast<engine::RectTransform*>(&image->transform()) : nullptr;
    return rect != nullptr ? rect->rect().width : 0.0f;
}

} // namespace

// One straight walk: the point in the coordinates of the customer's parent, and whether the customer sits
// down under its seat first.
struct Bar::Leg {
    // For a leg with intoSeat the point is relative to the seat, because MoveTargetPos changes the
    // parent before it starts that walk.
    engine::Vector2 point;
    bool intoSeat = false;
};

// The queue length is compared with waitMax once, before the loop. A customer who finds a free
// table at once does not stay in the queue.
void Bar::CallCustomers(int count) {
    if (static_cast<int>(waitRole.size()) >= waitMax) {
        ShowLanguageToast(QueueFullText, "Bar");
        return;
    }
    for (int i = 0; i < count; ++i) {
        SetCustomer();
    }
}

void Bar::AdsReception() {
    const int waiting = static_cast<int>(waitRole.size());
    if (waiting >= waitMax) {
        ShowLanguageToast(QueueFullText, "Bar");
        return;
    }
    NotBuiltYet(Unbuilt::CafeAdvertReception, "closing its panel when customers come");
    // Only as many are called as the queue has room for: with waitMax 5, three waiting and a
    // global of 4, min(4, 5 - 3) gives 2. A missing global counts as 0 and calls nobody.
    CallCustomers(std::min(GlobalNumber("ADsSolicitation"), waitMax - waiting));
}

void Bar::SetCustomer() {
    const auto& looks = controller_.model().customerIDs;
    if (looks.empty()) {
        engine::Debug::Log("Bar: no customer look unlocked yet; nobody comes");
        return;
    }
    engine::GameObject* customer = GetCustomer();
    if (customer == nullptr) {
        return;
    }
    // The upper end must be exclusive here, since the result is used directly as an index into
    // looks.
    const std::int32_t look = looks[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(looks.size())))];
    if (customer->transform().childCount() > 0) {
        if (auto* image = customer->transform().GetChild(0).gameObject().GetComponent<engine::Image>()) {
            if (const Customer* row = controller_.model().customerDic.TryGet(look)) {
                image->sprite = LoadBarSprite(BarPicturePath(row->picture));
                image->SetNativeSize();
            } else {
                engine::Debug::LogWarning("Bar: no customer look " + std::to_string(look));
            }
        }
    }
    // A pooled customer may still hang under the exit from its last walk. The parent is set before
    // Place because gatePos and the waiting positions are anchored positions under environment.
    customer->transform().SetParent(environment.Get(), true);
    customer->transform().SetAsFirstSibling();
    Place(*customer, gatePos);
    RoleIdle(*customer);
    Reception(*customer);
}

// Reuses the customer that has been in the pool longest and drops entries whose object is gone. A
// new one is made only when the pool is empty, and null comes back if the prefab or its parent is
// missing.
engine::GameObject* Bar::GetCustomer() {
    while (!rolePool.empty()) {
        engine::GameObject* pooled = rolePool.front().Get();
        rolePool.erase(rolePool.begin());
        if (pooled != nullptr) {
            pooled->SetActive(true);
            return pooled;
        }
    }
    if (!rolePref || !environment) {
        return nullptr;
    }
    return engine::Instantiate(rolePref.get(), environment.Get());
}

void Bar::RoleIdle(engine::GameObject& customer) {
    // The old breathing or walking tween loops forever, so it is killed before the scale is reset;
    // otherwise it would overwrite the new value on its next step.
    engine::DOKillAll(customer.transform());
    customer.transform().SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
    Breathe(customer, engine::Vector3(1.0f, 0.98f, 1.0f), IdleSeconds);
}

// Serves both a new arrival and the head of the queue sent by NotifierNextCustomer. For a new
// arrival the erase simply matches nothing.
void Bar::Reception(engine::GameObject& customer) {
    if (Seat* seat = RandomSeat()) {
        // Taken before the customer has moved, so that the next customer of the same CallCustomers
        // loop cannot draw this table too.
        seat->used = true;
        std::erase_if(waitRole, [&](const auto& waiting) { return waiting.Get() == &customer; });
        LineUp();
        OpenDoor(true, seat, &customer);
        return;
    }
    waitRole.emplace_back(&customer);
    const std::size_t place = waitRole.size();
    // The place counts from 1, so the fourth customer gets waitPosArr[3] at x 550 and the fifth
    // and later ones share lastWaitPos at x 650.
    Place(customer, place <= waitPosArr.size() ? waitPosArr[place - 1] : lastWaitPos);
}

Bar::Seat* Bar::RandomSeat() {
    std::vector<Seat*> free;
    for (Seat& seat : seats) {
        // A table whose picture is not active is not offered, even though its seat is unused.
        if (!seat.used && seat.table && seat.table->gameObject().activeSelf()) {
            free.push_back(&seat);
        }
    }
    if (free.empty()) {
        return nullptr;
    }
    return free[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(free.size())))];
}

// Only the places in waitPosArr are filled again. When the head leaves, the former fifth customer
// becomes index 3 and moves from x 650 to 550, while those behind it stay at lastWaitPos.
void Bar::LineUp() {
    for (std::size_t i = 0; i < waitRole.size() && i < waitPosArr.size(); ++i) {
        if (engine::GameObject* waiting = waitRole[i].Get()) {
            Place(*waiting, waitPosArr[i]);
        }
    }
}

// Calls at most one live customer, and Reception itself takes that one out of the queue. Entries
// whose object is gone are removed here, so they cannot block those behind them.
void Bar::NotifierNextCustomer() {
    while (!waitRole.empty()) {
        engine::GameObject* next = waitRole.front().Get();
        if (next != nullptr) {
            Reception(*next);
            return;
        }
        waitRole.erase(waitRole.begin());
    }
}

// The seat and customer matter only when opening; closing passes null for both. The walk starts
// from walkIn, once the door is open.
void Bar::OpenDoor(bool open, Seat* seat, engine::GameObject* customer) {
    const int seatIndex = seat != nullptr ? seat->index : -1;
    // The slide ends some frames later, so the callback keeps a checked reference and a seat index
    // instead of raw pointers.
    const engine::Ref<engine::GameObject> walker = customer;
    auto walkIn = [this, seatIndex, walker] {
        if (engine::GameObject* who = walker.Get(); who != nullptr && seatIndex >= 0) {
            RoleMoveToSeat(seats[static_cast<std::size_t>(seatIndex)], *who);
        }
    };
    // With the door already open or still sliding open, the customer walks in without waiting.
    // Closing a closed door does nothing.
    if (open == isOpen) {
        if (open) {
            walkIn();
        }
        return;
    }
    isOpen = open;
    // A single door moves right by its own width; a double door moves apart, each leaf by its own
    // width. Closing returns them to the stored positions.
    if (door && door->gameObject().activeSelf()) {
        const engine::Vector2 to = open ? engine::Vector2(doorPos.x + Width(door.Get()), doorPos.y) : doorPos;
        auto slide = engine::DOAnchorPos(dynamic_cast<engine::RectTransform&>(door->transform()), to, DoorSeconds);
        if (open) {
            slide.OnComplete(walkIn);
        }
    } else if (leftDoor && rightDoor && leftDoor->gameObject().activeSelf() && rightDoor->gameObject().activeSelf()) {
        const engine::Vector2 left =
            open ? engine::Vector2(leftDoorPos.x - Width(leftDoor.Get()), leftDoorPos.y) : leftDoorPos;
        const engine::Vector2 right =
            open ? engine::Vector2(rightDoorPos.x + Width(rightDoor.Get()), rightDoorPos.y) : rightDoorPos;
        auto slide =
            engine::DOAnchorPos(dynamic_cast<engine::RectTransform&>(leftDoor->transform()), left, DoorSeconds);
        engine::DOAnchorPos(dynamic_cast<engine::RectTransform&>(rightDoor->transform()), right, DoorSeconds);
        if (open) {
            // Both leaves take DoorSeconds, so one callback is enough; a second would start the
            // same walk twice.
            slide.OnComplete(walkIn);
        }
    } else if (open) {
        // With no door shown there is no slide to wait for, and without this call the customer
        // would stay at the gate while its seat is held.
        walkIn();
    }
}

void Bar::RoleMoveToSeat(Seat& seat, engine::GameObject& customer) {
    // The rewind must come before the kill: it puts the idle scale back to its start, and after
    // the kill there would be no tween left to rewind.
    engine::DORewindAll(customer.transform());
    engine::DOKillAll(customer.transform());
    Breathe(customer, engine::Vector3(1.0f, 0.95f, 1.0f), WalkBobSeconds);
    // The world position is kept, so the anchored x read below is the customer's present place in
    // floor coordinates.
    customer.transform().SetParent(transform.Get(), true);
    customer.transform().SetSiblingIndex(WalkingSiblingIndex);
    // All routes begin straight to the aisle at y 160. Seats 0 to 2 are then reached directly.
    // Seat 4, for example, goes on to (195, 160), down to (195, -260), and then to (0, -88.5)
    // relative to the seat itself.
    std::vector<Leg> legs{{engine::Vector2(Anchored(customer).x, Aisle)}};
    if (seat.index < 3) {
        auto* place = seat.tsf ? dynamic_cast<engine::RectTransform*>(seat.tsf.Get()) : nullptr;
        legs.push_back({place != nullptr ? place->anchoredPosition() : engine::Vector2()});
    } else {
        const float column = seat.index == 3 ? LeftColumn : RightColumn;
        legs.push_back({engine::Vector2(column, Aisle)});
        legs.push_back({engine::Vector2(column, LowerRow)});
        legs.push_back({engine::Vector2(seatRolePos.x, seatRolePos.y), true});
    }
    MoveTargetPos(seat, customer, std::move(legs));
}

// Walks the first leg and calls itself with the rest when the tween ends, so the legs run one
// after another. An empty list means that the customer has arrived.
void Bar::MoveTargetPos(Seat& seat, engine::GameObject& customer, std::vector<Leg> legs) {
    if (legs.empty()) {
        Arrive(seat, customer);
        return;
    }
    const Leg leg = legs.front();
    legs.erase(legs.begin());
    // Nothing left after the removal means this is the final leg, so the door closes while the
    // customer is still walking it. The change of parent has to precede the reading of the start
    // position, so that both ends of the leg use the same coordinates.
    if (legs.empty()) {
        OpenDoor(false, nullptr, nullptr);
        if (leg.intoSeat && seat.tsf) {
            customer.transform().SetParent(seat.tsf.Get(), true);
            customer.transform().SetAsFirstSibling();
        }
    }
    auto* rect = Rect(customer);
    if (rect == nullptr) {
        return;
    }
    const engine::Vector2 from = rect->anchoredPosition();
    // Dividing the length by speedParam keeps the pace equal on every leg: 350 units at 175 take 2
    // seconds.
    const float distance = std::hypot(leg.point.x - from.x, leg.point.y - from.y);
    const int index = seat.index;
    const engine::Ref<engine::GameObject> walker = &customer;
    engine::DOAnchorPos(*rect, leg.point, distance / speedParam)
        .SetEase(engine::Ease::Linear)
        .OnComplete([this, index, walker, rest = std::move(legs)]() mutable {
            if (engine::GameObject* who = walker.Get()) {
                MoveTargetPos(seats[static_cast<std::size_t>(index)], *who, std::move(rest));
            }
        });
}

void Bar::Arrive(Seat& seat, engine::GameObject& customer) {
    // Customers of seats 0 to 2 are still under the floor here; the others changed parent on their
    // last leg. Either way the customer becomes the seat's first child, where EatFoodFinish looks
    // for it.
    if (seat.tsf && customer.transform().parent() != seat.tsf.Get()) {
        customer.transform().SetParent(seat.tsf.Get(), true);
        customer.transform().SetAsFirstSibling();
    }
    engine::DOKillAll(customer.transform());
    const engine::Ref<engine::GameObject> sitter = &customer;
    engine::DOScale(customer.transform(), engine::Vector3(1.0f, 1.0f, 1.0f), SitSeconds).OnComplete([sitter] {
        if (engine::GameObject* who = sitter.Get()) {
            Breathe(*who, engine::Vector3(0.99f, 0.98f, 1.0f), IdleSeconds);
        }
    });
    // Sent at once, without waiting for the settling tween. The table type is also the key by
    // which OrderFoodFinish finds the seat.
    Post(Notifier(Command::OrderFoodRequest, seat.tableType));
}

void Bar::OrderFoodFinish(std::int32_t tableType, std::int32_t foodId) {
    Seat* seat = SeatOfTable(tableType, "the order");
    if (seat == nullptr) {
        return;
    }
    const Food* food = controller_.model().foodDic.TryGet(foodId);
    if (food == nullptr) {
        engine::Debug::LogWarning("Bar: the order names food " + std::to_string(foodId) + ", which the table lacks");
        return;
    }
    if (engine::Image* icon = seat->foodIcon.Get()) {
        icon->sprite = LoadBarSprite(BarPicturePath(food->picture));
        icon->SetNativeSize();
        auto* rect = dynamic_cast<engine::RectTransform*>(&icon->transform());
        // The size is read after SetNativeSize, so the fit is worked out from the new picture and
        // not the previous one.
        const float fit = BubbleFit(rect != nullptr ? rect->sizeDelta() : engine::Vector2());
        icon->transform().SetLocalScale(engine::Vector3(fit, fit, 1.0f));
    }
    if (engine::GameObject* bubble = seat->makeFood.Get()) {
        engine::DOKillAll(bubble->transform());
        // The previous meal ended with the bubble shrunk to 0, so this also brings it back into
        // view.
        bubble->transform().SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
        engine::DOScale(bubble->transform(), 1.1f, BubblePulseSeconds).SetLoops(-1, engine::LoopType::Yoyo);
    }
    // From here a tap on the bubble counts. makeTime is kept on the seat because cooking starts
    // only with that tap.
    seat->waitOrderFood = true;
    seat->makeTime = static_cast<float>(food->time);
    if (engine::Slider* slider = seat->slider.Get()) {
        slider->gameObject().SetActive(false);
    }
}

// An icon of 200 by 100 gives min(0.5, 0.75, 1) = 0.5, and one of 50 by 50 stays at 1. A size of
// zero or less returns 1, which avoids a division by zero.
float Bar::BubbleFit(const engine::Vector2& iconSize) {
    if (iconSize.x <= 0.0f || iconSize.y <= 0.0f) {
        return 1.0f;
    }
    return std::min({BubbleWidth / iconSize.x, BubbleHeight / iconSize.y, 1.0f});
}

void Bar::TapBubble(Seat& seat) {
    if (!seat.waitOrderFood) {
        return;
    }
    // Cleared before cooking starts, so further taps during cooking do not restart the slider.
    seat.waitOrderFood = false;
    MakeFood(seat);
}

// Runs the meal as a chain of tweens: the slider fills over makeTime, the bubble grows briefly and
// shrinks away, the dish shows for mealTime, then the pile grows and the customer leaves. Each
// step finds the seat again by index and checks the object it needs; if that is gone, the chain
// stops there.
void Bar::MakeFood(Seat& seat) {
    engine::GameObject* bubble = seat.makeFood.Get();
    engine::Slider* slider = seat.slider.Get();
    if (bubble == nullptr || slider == nullptr) {
        return;
    }
    engine::DOKillAll(bubble->transform());
    bubble->transform().SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
    slider->gameObject().SetActive(true);
    slider->SetValue(0.0f);
    const int index = seat.index;
    engine::DOValue(*slider, 1.0f, seat.makeTime).SetEase(engine::Ease::Linear).OnComplete([this, index] {
        Seat& making = seats[static_cast<std::size_t>(index)];
        engine::GameObject* made = making.makeFood.Get();
        if (made == nullptr) {
            return;
        }
        engine::DOScale(made->transform(), engine::Vector3(1.02f, 1.02f, 1.0f), BubbleGrowSeconds).OnComplete([this, index] {
            Seat& growing = seats[static_cast<std::size_t>(index)];
            engine::GameObject* shrinking = growing.makeFood.Get();
            if (shrinking == nullptr) {
                return;
            }
            engine::DOScale(shrinking->transform(), 0.0f, BubbleShrinkSeconds).OnComplete([this, index] {
                Seat& eating = seats[static_cast<std::size_t>(index)];
                engine::Image* dish = eating.food.Get();
                if (dish == nullptr) {
                    return;
                }
                dish->sprite = eating.foodIcon ? eating.foodIcon->sprite : nullptr;
                dish->SetNativeSize();
                dish->gameObject().SetActive(true);
                engine::DORewindAll(*dish);
                // This fade also serves as the meal's clock: its end clears the dish and frees the
                // table.
                engine::DOFade(*dish, 1.0f, mealTime).OnComplete([this, index] {
                    Seat& done = seats[static_cast<std::size_t>(index)];
                    if (engine::Image* eaten = done.food.Get()) {
                        eaten->gameObject().SetActive(false);
                    }
                    // The count cannot pass the number of coin objects: with five coins and five
                    // unpaid meals, another meal leaves it at 5.
                    done.unpaidMeals = std::min(done.unpaidMeals + 1, static_cast<int>(done.catCoins.size()));
                    RedrawPile(done);
                    EatFoodFinish(done);
                });
            });
        });
    });
}

void Bar::EatFoodFinish(Seat& seat) {
    // Freed before the next customer is called, so that RandomSeat can offer this very table.
    seat.used = false;
    NotifierNextCustomer();
    engine::Transform* place = seat.tsf.Get();
    if (place == nullptr || place->childCount() == 0 || !transform) {
        return;
    }
    // The first child is still the eater, although the next customer may already be called: that
    // one has to walk on the floor before it is put under a seat.
    engine::GameObject& customer = place->GetChild(0).gameObject();
    // The leaving customer takes the sibling position of its row's first seat, seat 0 or seat 3.
    const int sibling = seat.index < 3 ? seats[0].tsf->GetSiblingIndex() : seats[3].tsf->GetSiblingIndex();
    customer.transform().SetParent(transform.Get(), true);
    customer.transform().SetSiblingIndex(sibling);
    engine::DORewindAll(customer.transform());
    engine::DOKillAll(customer.transform());
    Breathe(customer, engine::Vector3(1.0f, 0.95f, 1.0f), WalkBobSeconds);
    const float column = engine::Random::Range(0, 2) == 0 ? RightColumn : LeftColumn;
    WalkOut(customer, column, 0);
}

// The way out, one leg a step: to the exit column, then into the exit to its middle line, then along it.
void Bar::WalkOut(engine::GameObject& customer, float column, int step) {
    engine::Vector2 point;
    switch (step) {
    case 0:
        // Only x changes on this leg, so the customer walks sideways from its table to the column.
        point = engine::Vector2(column, Anchored(customer).y);
        break;
    case 1:
        if (exit) {
            // The parent changes before the position is read, so the y of 0 and the later ExitGoal
            // are relative to the exit.
            customer.transform().SetParent(&exit->transform(), true);
            customer.transform().SetAsLastSibling();
        }
        point = engine::Vector2(Anchored(customer).x, 0.0f);
        break;
    case 2:
        point = engine::Vector2(ExitGoal, Anchored(customer).y);
        break;
    // Step 3 follows the last leg, and the customer goes back to the pool.
    default:
        PutPool(customer);
        return;
    }
    auto* rect = Rect(customer);
    if (rect == nullptr) {
        return;
    }
    const engine::Vector2 from = rect->anchoredPosition();
    const float distance = std::hypot(point.x - from.x, point.y - from.y);
    const engine::Ref<engine::GameObject> walker = &customer;
    engine::DOAnchorPos(*rect, point, distance / speedParam)
        .SetEase(engine::Ease::Linear)
        .OnComplete([this, walker, column, step] {
            if (engine::GameObject* who = walker.Get()) {
                WalkOut(*who, column, step + 1);
            }
        });
}

// The walking bob would loop on while the customer is hidden, so it is killed here. Parent,
// position, scale and picture are left as they are, since SetCustomer sets them again on reuse.
void Bar::PutPool(engine::GameObject& customer) {
    customer.SetActive(false);
    engine::DOKillAll(customer.transform());
    rolePool.emplace_back(&customer);
}

} // namespace zereziv::cafe
