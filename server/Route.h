#pragma once

#include "server/Call.h"
#include "server/Envelope.h"

#include <nlohmann/json.hpp>
#include <string_view>

namespace zereziv::server {

// One request path of the game.
struct Route {
    enum class Access {
        // No session headers: the login and the relogin.
        Open,
        // The "token" and "pid" headers of a live session.
        Session,
    };
    // Whether a request may pass with a token expired less than the grace time ago: the requests
    // that carry a reward the player has already paid for or watched, because the client never
    // repeats a request that met code 100.
    enum class Grace {
        Never,
        Always,
        // Only the variant sent after a rewarded video, {"type":1}.
        WhenTypeIsOne,
    };
    using Handler = Envelope (*)(Call&);

    std::string_view path;
    // The game's name of the request.
    std::string_view event;
    Access access;
    Grace grace;
    Handler handler;

    bool GraceFor(const nlohmann::ordered_json* body) const;
};

} // namespace zereziv::server
