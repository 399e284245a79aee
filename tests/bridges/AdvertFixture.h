#pragma once

#include "tests/net/LoginFixture.h"

#include "bridges/Upltvmgr.h"
#include "core/CurrentVideoFrom.h"
#include "device/LocalAdvertMediation.h"
#include "device/LocalPublisherService.h"
#include "engine/text/EnumNames.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>
#include <vector>

namespace adverttest {

using zereziv::CurrentVideoFrom;
using zereziv::Upltvmgr;

// The dress-up game at its hub, logged in against a local game server, with the advert stand-in that a
// test drives as the viewer of a video would.
class AdvertFixture : public logintest::LoginFixture {
public:
    // Long frames suit the tests that wait out the cool-down.
    void AtHub(float frameSeconds = 1.0f / 60.0f) {
        Boot(frameSeconds);
        ASSERT_TRUE(LoggedIn());
        // Out of the rate window the login opened.
        test().StepSeconds(0.2);
        ASSERT_TRUE(Upltvmgr::_instance);
    }

    static Upltvmgr& Manager() { return Upltvmgr::_instance.Value(); }
    engine::device::LocalAdvertMediation& Adverts() { return devices().adverts(); }

    // Asks for a video for the source with one ready; it is then on screen.
    void Watch(CurrentVideoFrom source) {
        Adverts().SetRewardedVideoReady(true);
        Manager().PlayJiLi(source, nullptr);
        ASSERT_EQ(Adverts().ShowingPlacement(), engine::EnumToString(source));
    }

    // Runs frames until the game's requests have all been answered.
    bool Settled() {
        test().Step();
        return RunUntil([this] { return http().RequestsInFlight() == 0; });
    }

    // The requests the game sent besides the login, the heartbeats and the shop's ask for its wish discounts
    // a second after the login, oldest first.
    std::vector<zereziv::server::Journal::Entry> GameRequests() {
        std::vector<zereziv::server::Journal::Entry> requests;
        for (auto& entry : server().journal().Entries()) {
            if (entry.kind == "request" && entry.path != "/player/login" && entry.path != "/player/heart" &&
                entry.path != "/shop/suitDiscount") {
                requests.push_back(std::move(entry));
            }
        }
        return requests;
    }

    // The properties of each publisher event of that name, in order.
    std::vector<std::string> PublisherEvents(const std::string& name) {
        std::vector<std::string> properties;
        for (const auto& entry : devices().journal().EntriesOf(engine::device::LocalPublisherService::Sink)) {
            if (entry.operation == "onEvent" && !entry.arguments.empty() && entry.arguments[0] == name) {
                properties.push_back(entry.arguments.size() > 1 ? entry.arguments[1] : std::string());
            }
        }
        return properties;
    }

    static nlohmann::json Body(const zereziv::server::Journal::Entry& entry) {
        return nlohmann::json::parse(entry.body, nullptr, false);
    }
};

} // namespace adverttest
