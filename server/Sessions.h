#pragma once

#include "server/Call.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zereziv::server {

// Who may make a request. Every path but the login and the relogin carries the headers "token" and
// "pid". A player is told to relogin (code 100) only for a genuine token of its own that has expired;
// that also opens a short relogin window, the only time the relogin request is answered.
class Sessions {
public:
    static constexpr std::int64_t kReloginWindowSeconds = 300;
    static constexpr std::int64_t kReloginsPerWindow = 3;
    // The expired token that opened the window works again this long after a relogin: the cafe keeps
    // sending it, because nothing there stores the new one.
    static constexpr std::int64_t kRenewSeconds = 600;

    // 0 with call.pid and call.tokenHash set, or the refusal code; the reason goes to the journal.
    // graceAllowed: the request carries a reward already paid or watched, so a token expired less than
    // the grace time ago is still accepted.
    static std::int32_t Authenticate(Call& call, std::optional<std::string_view> token,
                                     std::optional<std::string_view> pidText, bool graceAllowed);

    // A new token while the player's relogin window is open and has relogins left; nothing otherwise.
    static std::optional<std::string> Relogin(Call& call, std::int32_t pid);

    // An injected code 100 (test control): opens the relogin window as an expired token would, when the
    // token is the player's. Runs its own transaction.
    static void OpenWindowForInjectedExpiry(ServerState& state, std::int32_t pid, std::string_view token);

    // Decimal digits of a positive int32, as the client writes the pid header.
    static std::optional<std::int32_t> ParsePid(std::string_view text);
    // 32 lowercase hexadecimal digits, as this server writes tokens.
    static bool IsTokenText(std::string_view text);

private:
    static void OpenWindow(Db& db, std::int32_t pid, const Sha256::Digest& hash, std::int64_t now);
};

} // namespace zereziv::server
