#pragma once

#include "core/CallBack.h"
#include "core/ChangeEvent.h"
#include "core/SingleTon.h"

namespace zereziv {

// The typed change events through which the data store announces new totals and server flags
// and save slots learn of confirmed saves.
class EventManager : public SingleTon<EventManager> {
public:
    using SubDelegate = CallBack<bool>;
    using LocalDataJsonDelegate = CallBack<int>;
    using CoinChangeDelegate = CallBack<int>;
    using ButtonCtr = CallBack<bool>;

    ChangeEvent<EventManager, bool> SubChange;
    ChangeEvent<EventManager, int> SaveBodyJsonEvent;
    ChangeEvent<EventManager, int> SaveRoomJsonEvent;
    ChangeEvent<EventManager, int> CoinChangeEvent;
    ChangeEvent<EventManager, int> DiamondChangeEvent;
    ChangeEvent<EventManager, int> TicketChangeEvent;
    ChangeEvent<EventManager, bool> CtrPayEvent;
    ChangeEvent<EventManager, bool> CtrH5Event;

    void OnSubChange(bool state) const;
    void OnClickSaveEvent(int id) const;
    void OnClickSaveRoomEvent(int id) const;
    void OnCoinChange(int coinSum) const;
    void OnDiamondChange(int diamondSum) const;
    void OnTicketChange(int ticketSum) const;
    void PayState(bool isShow) const;
    void H5State(bool isShow) const;
};

} // namespace zereziv
