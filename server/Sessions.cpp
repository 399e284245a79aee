/*
 * Decides whether a request's token and player id belong together, and controls the short period
 * in which an expired session may be replaced. Authenticate checks the header text first, then
 * finds the token by its hash, and sets call.pid and call.tokenHash once the row proves to be the
 * player's and not revoked. An expired token outside the grace time leads to OpenWindow, which
 * writes the relogin columns of the players row. Relogin, in a later request, reads those columns
 * and issues the new token.
 */
#include "server/Sessions.h"

#include "server/ReplyCode.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <limits>
#include <span>

namespace zereziv::server {

namespace {

std::int32_t Refuse(Call& call, std::string_view kind, std::string reason) {
    call.Note(kind, std::move(reason));
    return ReplyCode::SessionInvalid;
}

} // namespace

std::optional<std::int32_t> Sessions::ParsePid(std::string_view text) {
    // At most ten digits fit an int64, so from_chars cannot overflow and its result needs no
    // check. The first-digit test rejects "0" as well as leading zeros; 2147483648 passes here and
    // is refused by the range check below.
    if (text.empty() || text.size() > 10 || text.front() == '0' ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    std::int64_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    if (value > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

bool Sessions::IsTokenText(std::string_view text) {
    return text.size() == 32 && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

std::int32_t Sessions::Authenticate(Call& call, std::optional<std::string_view> token,
                                    std::optional<std::string_view> pidText, bool graceAllowed) {
    if (!token || !pidText) {
        return Refuse(call, "session_refused", "the token or pid header is missing");
    }
    auto pid = ParsePid(*pidText);
    if (!pid) {
        return Refuse(call, "session_refused", "the pid header is not a decimal player id");
    }
    if (!IsTokenText(*token)) {
        return Refuse(call, "session_refused", fmt::format("pid {}: the token header is not a token", *pid));
    }
    auto hash = Sha256::Of(*token);
    const auto& tokens = call.state.tokens;
    auto row = tokens.Find(call.state.db, hash);
    if (!row) {
        return Refuse(call, "forgery", fmt::format("pid {}: token unknown", *pid));
    }
    // Comes before the revoked and expiry checks, so another player's token does not reach
    // OpenWindow under this pid.
    if (row->pid != *pid) {
        return Refuse(call, "forgery", fmt::format("pid {}: token of player {}", *pid, row->pid));
    }
    if (row->revoked) {
        return Refuse(call, "session_refused", fmt::format("pid {}: token revoked", *pid));
    }
    // Set before the expiry verdict, so both are filled in even when the reply is TokenExpired.
    call.pid = *pid;
    call.tokenHash = hash;
    switch (tokens.Judge(*row, call.now)) {
    case TokenStore::Standing::Fresh:
        // Sliding expiry: the heartbeat keeps a running session alive.
        tokens.Touch(call.state.db, hash, call.now);
        return ReplyCode::Ok;
    case TokenStore::Standing::Renewed:
        return ReplyCode::Ok;
    case TokenStore::Standing::Expired:
        break;
    }
    std::int64_t expiredFor = call.now - tokens.ExpiredAt(*row);
    // The limit itself is outside: with tokenGraceS at 60, 59 s passes and 60 s does not. A grace
    // pass returns without opening a window.
    if (graceAllowed && expiredFor < call.state.config.tokenGraceS) {
        call.Note("grace", fmt::format("token expired {} s ago; reward accepted", expiredFor));
        return ReplyCode::Ok;
    }
    OpenWindow(call.state.db, *pid, hash, call.now);
    call.Note("expired", fmt::format("token expired {} s ago", expiredFor));
    return ReplyCode::TokenExpired;
}

void Sessions::OpenWindow(Db& db, std::int32_t pid, const Sha256::Digest& hash, std::int64_t now) {
    // A window that is open already keeps its end, its count and the token that opened it.
    auto update = db.Prepare("UPDATE players SET relogin_until = ?, relogin_uses = 0, "
                             "relogin_token = ? WHERE pid = ? AND relogin_until < ?");
    // Opened at 1000, the window ends at 1300. A second expired request at 1100 matches no row,
    // since 1300 < 1100 is false; from 1301 a new window starts with zero uses.
    update.Bind(1, now + kReloginWindowSeconds)
        .Bind(2, std::span<const std::uint8_t>(hash.data(), hash.size()));
    update.Bind(3, pid).Bind(4, now);
    update.Run();
}

void Sessions::OpenWindowForInjectedExpiry(ServerState& state, std::int32_t pid, std::string_view token) {
    if (!IsTokenText(token)) {
        return;
    }
    auto hash = Sha256::Of(token);
    state.db.Transact([&] {
        auto row = state.tokens.Find(state.db, hash);
        // Unlike Authenticate, this does not ask whether the token has expired.
        if (row && row->pid == pid && !row->revoked) {
            OpenWindow(state.db, pid, hash, state.clock.Now());
        }
    });
}

std::optional<std::string> Sessions::Relogin(Call& call, std::int32_t pid) {
    auto& db = call.state.db;
    auto select = db.Prepare("SELECT relogin_until, relogin_uses, relogin_token FROM players WHERE pid = ?");
    select.Bind(1, pid);
    if (!select.Step()) {
        call.Note("relogin_refused", fmt::format("pid {}: no such player", pid));
        return std::nullopt;
    }
    std::int64_t until = select.Int(0);
    std::int64_t uses = select.Int(1);
    // The end second still counts as open, which matches the strict comparison in OpenWindow. Uses
    // 0, 1 and 2 pass; 3 is refused.
    if (call.now > until || uses >= kReloginsPerWindow) {
        call.Note("relogin_refused", fmt::format("pid {}: no relogin window open", pid));
        return std::nullopt;
    }
    auto opener = select.Blob(2);
    auto count = db.Prepare("UPDATE players SET relogin_uses = relogin_uses + 1 WHERE pid = ?");
    count.Bind(1, pid);
    count.Run();
    // Only a blob of exactly the digest's size is copied into the fixed array; any other size
    // skips the renewal, and the new token is still issued.
    if (opener.size() == std::tuple_size_v<Sha256::Digest>) {
        Sha256::Digest hash{};
        std::copy(opener.begin(), opener.end(), hash.begin());
        call.state.tokens.RenewUntil(db, hash, call.now + kRenewSeconds);
    }
    std::string token = call.state.tokens.Issue(db, pid, call.now);
    call.Note("relogin", fmt::format("pid {}: relogin {} of {}", pid, uses + 1, kReloginsPerWindow));
    return token;
}

} // namespace zereziv::server
