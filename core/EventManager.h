#pragma once

#include "core/CallBack.h"
#include "core/ChangeEvent.h"
#include "core/SingleTon.h"
#include "zereziv/records/BigEquipTypeID.h"
#include "zereziv/records/BodyJsonObject.h"
#include "zereziv/records/RoomJsonObject.h"

#include <cstdint>
#include <memory>

namespace engine {
class Transform;
}

namespace zereziv {

class IBuyBase;

// The typed change events through which the data store announces new totals and server flags,
// item cells reach the doll, the room and the buy dialog, and save slots learn of confirmed saves.
// Rows travel as the shared table records, so a handler sees the very row the cell holds.
class EventManager : public SingleTon<EventManager> {
public:
    using SubDelegate = CallBack<bool>;
    using JsonChangeDelegate = CallBack<std::shared_ptr<BodyJsonObject>, engine::Transform*, bool>;
    using RoomJsonChangeDelegate = CallBack<std::shared_ptr<RoomJsonObject>>;
    using PayDelegate = CallBack<int, IBuyBase*>;
    using LocalDataJsonDelegate = CallBack<int>;
    using CoinChangeDelegate = CallBack<int>;
    using ButtonCtr = CallBack<bool>;
    using BodyColorDelegate = CallBack<BigEquipTypeID, std::int16_t, bool>;

    ChangeEvent<EventManager, bool> SubChange;
    ChangeEvent<EventManager, std::shared_ptr<BodyJsonObject>, engine::Transform*, bool> OnClickEvent;
    ChangeEvent<EventManager, std::shared_ptr<RoomJsonObject>> RoomOnClickEvent;
    ChangeEvent<EventManager, int, IBuyBase*> OnClickPayGridEvent;
    ChangeEvent<EventManager, int> SaveBodyJsonEvent;
    ChangeEvent<EventManager, int> SaveRoomJsonEvent;
    ChangeEvent<EventManager, int> CoinChangeEvent;
    ChangeEvent<EventManager, int> DiamondChangeEvent;
    ChangeEvent<EventManager, int> TicketChangeEvent;
    ChangeEvent<EventManager, bool> CtrPayEvent;
    ChangeEvent<EventManager, bool> CtrH5Event;
    ChangeEvent<EventManager, BigEquipTypeID, std::int16_t, bool> BodyColorEvent;

    void OnSubChange(bool state) const;
    void CreateBodyItemAtTransform(const std::shared_ptr<BodyJsonObject>& jsonObject,
                                   engine::Transform* TargetTransform, bool isClone) const;
    void RoomOnClick(const std::shared_ptr<RoomJsonObject>& jsonObject) const;
    void OnClickPayGrid(int price, IBuyBase* buyitem) const;
    void OnClickSaveEvent(int id) const;
    void OnClickSaveRoomEvent(int id) const;
    void OnCoinChange(int coinSum) const;
    void OnDiamondChange(int diamondSum) const;
    void OnTicketChange(int ticketSum) const;
    void PayState(bool isShow) const;
    void H5State(bool isShow) const;
    void BodyColorChange(BigEquipTypeID bigEquipTypeID, std::int16_t colorId, bool isClone) const;
};

} // namespace zereziv
