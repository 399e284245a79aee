#pragma once

#include "server/Config.h"
#include "server/Db.h"
#include "server/Sha256.h"

#include <cstdint>
#include <optional>
#include <string>

namespace zereziv::server {

// Session tokens: 128 random bits handed out as 32 hex digits, stored only as their SHA-256.
// A token expires when unused for the idle time or older than the maximum age; a relogin can renew an
// expired one for a short while. Spent tokens are kept a week so that they read as expired, not forged.
class TokenStore {
public:
    struct Row {
        std::int32_t pid = 0;
        std::int64_t issuedAt = 0;
        std::int64_t lastSeen = 0;
        std::int64_t renewUntil = 0;
        bool revoked = false;
    };
    enum class Standing { Fresh, Renewed, Expired };

    // At most this many unexpired tokens per player; issuing another revokes the oldest. Parallel relogins
    // may be answered out of order and the client keeps whichever reply it handled last.
    static constexpr int kLivePerPlayer = 8;

    explicit TokenStore(const Config& config) : config_(config) {}

    // Inside a transaction. Returns the token text, which is never stored.
    std::string Issue(Db& db, std::int32_t pid, std::int64_t now) const;
    std::optional<Row> Find(Db& db, const Sha256::Digest& hash) const;

    Standing Judge(const Row& row, std::int64_t now) const;
    // When the token stopped being valid (meaningful once it is expired).
    std::int64_t ExpiredAt(const Row& row) const;

    void Touch(Db& db, const Sha256::Digest& hash, std::int64_t now) const;
    void Revoke(Db& db, const Sha256::Digest& hash) const;
    void RenewUntil(Db& db, const Sha256::Digest& hash, std::int64_t until) const;
    // Drops tokens spent for more than a week; for one player, or for all when pid is 0.
    void DeleteSpent(Db& db, std::int32_t pid, std::int64_t now) const;

private:
    const Config& config_;
};

} // namespace zereziv::server
