#include "core/EventManager.h"

namespace zereziv {

void EventManager::OnSubChange(bool state) const {
    SubChange.Raise(state);
}

void EventManager::OnClickSaveEvent(int id) const {
    SaveBodyJsonEvent.Raise(id);
}

void EventManager::OnClickSaveRoomEvent(int id) const {
    SaveRoomJsonEvent.Raise(id);
}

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

} // namespace zereziv
