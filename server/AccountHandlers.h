#pragma once

#include "server/Call.h"
#include "server/Envelope.h"

namespace zereziv::server {

// The account paths: login, relogin, logout, heartbeat and the end of the dress-up tutorial.
class AccountHandlers {
public:
    // pid 0, negative or unknown: a new account under a fresh random pid (never the one asked for).
    // Refused only as malformed (1) or a server error (2): any other refusal would leave the game's
    // loading screen waiting for ever.
    static Envelope Login(Call& call);
    // Answered only while the player's relogin window is open; else 44, never 100.
    static Envelope Relogin(Call& call);
    // Revokes the presented token.
    static Envelope Logout(Call& call);
    // Empty body; data is an array of the four hub markers.
    static Envelope Heart(Call& call);
    static Envelope Guide(Call& call);
};

} // namespace zereziv::server
