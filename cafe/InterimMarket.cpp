/*
 * Turns the cafe state and later Use commands into UpdateFacilityShow posts for the floor. Both
 * paths end in Show, which looks the id up in the model's facility table and remembers one
 * facility per type in inUse_.
 */
#include "cafe/InterimMarket.h"

#include "cafe/Controller.h"
#include "cafe/Model.h"
#include "cafe/Notifier.h"
#include "engine/core/Debug.h"
#include "net/messages/BackMsgCafe.h"

#include <memory>

namespace zereziv::cafe {
namespace {

constexpr std::int32_t InUse = 2;

} // namespace

InterimMarket::InterimMarket(Controller& controller) : controller_(controller) {
    controller_.RegisterCommand(Command::Init, *this);
    controller_.RegisterCommand(Command::Use, *this);
}

void InterimMarket::Excute(const Notifier& notifier) {
    if (notifier.cmd == Command::Init) {
        const auto* data = notifier.BodyAs<std::shared_ptr<BackMsg::BarInfo::Data>>();
        if (data == nullptr || !*data) {
            engine::Debug::LogWarning("InterimMarket: Init without the cafe state");
            return;
        }
        // Forgetting the earlier entries makes a repeated Init post each facility in use again,
        // even an unchanged one.
        inUse_.clear();
        for (const auto& ornament : (*data)->ornament) {
            if (ornament.status == InUse) {
                Show(ornament.id);
            }
        }
    } else if (notifier.cmd == Command::Use) {
        if (const auto id = notifier.BodyNumber()) {
            Show(static_cast<std::int32_t>(*id));
        }
    }
}

void InterimMarket::Show(std::int32_t facilityId) {
    const Facility* facility = controller_.model().facilityDic.TryGet(facilityId);
    if (facility == nullptr) {
        engine::Debug::LogWarning("InterimMarket: no facility " + std::to_string(facilityId));
        return;
    }
    // try_emplace leaves an existing entry alone. If type 3 holds facility 12, Show(12) returns
    // without a post, while Show(15) overwrites the entry and posts.
    const auto [place, added] = inUse_.try_emplace(facility->type, facility->id);
    if (!added) {
        if (place->second == facility->id) {
            return;
        }
        place->second = facility->id;
    }
    controller_.ExcuteCommand(Notifier(Command::UpdateFacilityShow, *facility));
}

} // namespace zereziv::cafe
