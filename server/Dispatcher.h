#pragma once

#include "server/Envelope.h"
#include "server/Route.h"
#include "server/ServerState.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zereziv::server {

// Runs one game request, independent of HTTP: in one transaction it closes finished like weeks,
// authenticates session paths, rolls the player's day over, applies the rate limit and calls the path's
// handler. A refusal by the
// handler undoes the handler's own writes; the session's bookkeeping (last use, a relogin window opened
// by an expired token) is kept.
class Dispatcher {
public:
    struct Outcome {
        Envelope envelope;
        // The player the request was made for, 0 when none was established.
        std::int32_t pid = 0;
        std::string tokenTag;
    };

    static Outcome Dispatch(ServerState& state, const Route& route, std::optional<std::string_view> token,
                            std::optional<std::string_view> pidHeader, std::string_view body);
};

} // namespace zereziv::server
