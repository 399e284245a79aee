#pragma once

#include "cafe/ICommand.h"

#include <cstdint>
#include <map>
#include <string>

namespace zereziv::cafe {

class Controller;

// What the market's cells do for the floor until the market is built: the facilities in use of the cafe
// state, and a facility put in use, reach the floor through UpdateFacilityShow.
class InterimMarket final : public ICommand {
public:
    explicit InterimMarket(Controller& controller);

    void Excute(const Notifier& notifier) override;
    std::string HandlerName() const override { return "InterimMarket"; }

private:
    void Show(std::int32_t facilityId);

    Controller& controller_;
    // The facility in use of each floor part.
    std::map<std::int32_t, std::int32_t> inUse_;
};

} // namespace zereziv::cafe
