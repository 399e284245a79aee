/*
 * Turns plain method calls into event notifications: each method passes its arguments unchanged to
 * one event and keeps no state. Listeners subscribe on the public event fields, as DiamondUI does.
 */
#include "core/EventManager.h"

namespace zereziv {

void EventManager::OnSubChange(bool state) const {
    SubChange.Raise(state);
}

void EventManager::CreateBodyItemAtTransform(const std::shared_ptr<BodyJsonObject>& jsonObject,
                                             engine::Transform* TargetTransform, bool isClone) const {
    OnClickEvent.Raise(jsonObject, TargetTransform, isClone);
}

void EventManager::RoomOnClick(const std::shared_ptr<RoomJsonObject>& jsonObject) const {
    RoomOnClickEvent.Raise(jsonObject);
}

// The item travels as a raw pointer and the event takes no ownership, so the item must outlive any
// use a handler makes of it.
void EventManager::OnClickPayGrid(int price, IBuyBase* buyitem) const {
    OnClickPayGridEvent.Raise(price, buyitem);
}

void EventManager::OnClickSaveEvent(int id) const {
    SaveBodyJsonEvent.Raise(id);
}

// Body and room saves have separate events, so the same id can occur in both without confusion.
void EventManager::OnClickSaveRoomEvent(int id) const {
    SaveRoomJsonEvent.Raise(id);
}

// Carries the new total, not the difference: going from 100 to 130 is announced as 130.
void EventManager::OnCoinChange(int coinSum) const {
    CoinChangeEvent.Raise(coinSum);
}

void EventManager::OnDiamondChange(int diamondSum) const {
    DiamondChangeEvent.Raise(diamondSum);
}

void EventManager::OnTicketChange(int ticketSum) const {
    TicketChangeEvent.Raise(ticketSum);
}

void EventManager::PayState(bool isShow) const {
    CtrPayEvent.Raise(isShow);
}

void EventManager::H5State(bool isShow) const {
    CtrH5Event.Raise(isShow);
}

void EventManager::BodyColorChange(BigEquipTypeID bigEquipTypeID, std::int16_t colorId, bool isClone) const {
    BodyColorEvent.Raise(bigEquipTypeID, colorId, isClone);
}

} // namespace zereziv
