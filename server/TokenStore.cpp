/*
 * Keeps session tokens in the tokens table, keyed by hash, and decides whether they still hold.
 * Find looks up a row, and Judge then weighs its times against the configured limits; neither
 * refuses a revoked token, so the caller has to look at Row::revoked. Touch and RenewUntil move
 * the times that Judge reads. Issue also tidies up, revoking surplus tokens and deleting long
 * spent ones of the same player.
 */
#include "server/TokenStore.h"

#include "server/SecureRandom.h"

#include <algorithm>
#include <span>
#include <vector>

namespace zereziv::server {

namespace {

constexpr std::int64_t kKeepSpentSeconds = 7 * 86400;

std::span<const std::uint8_t> Bytes(const Sha256::Digest& hash) {
    return {hash.data(), hash.size()};
}

} // namespace

std::string TokenStore::Issue(Db& db, std::int32_t pid, std::int64_t now) const {
    std::string token = SecureRandom::Token();
    auto insert = db.Prepare("INSERT INTO tokens(hash, pid, issued_at, last_seen) VALUES(?, ?, ?, ?)");
    insert.Bind(1, Bytes(Sha256::Of(token))).Bind(2, pid).Bind(3, now).Bind(4, now);
    insert.Run();

    // Newest first, with rowid settling ties within one second. The token just inserted takes part
    // in the count, so the ninth unexpired one and those after it are revoked.
    auto live = db.Prepare("SELECT hash, issued_at, last_seen, renew_until FROM tokens "
                           "WHERE pid = ? AND revoked = 0 ORDER BY issued_at DESC, rowid DESC");
    live.Bind(1, pid);
    // Hashes are gathered first, so that the table is not updated while the query is still reading
    // it.
    std::vector<std::vector<std::uint8_t>> beyond;
    int unexpired = 0;
    while (live.Step()) {
        Row row{pid, live.Int(1), live.Int(2), live.Int(3), false};
        // Expired tokens stay as they are, so that their holders are told to relogin.
        if (Judge(row, now) != Standing::Expired && ++unexpired > kLivePerPlayer) {
            beyond.push_back(live.Blob(0));
        }
    }
    for (const auto& hash : beyond) {
        auto revoke = db.Prepare("UPDATE tokens SET revoked = 1 WHERE hash = ?");
        revoke.Bind(1, std::span<const std::uint8_t>(hash));
        revoke.Run();
    }
    DeleteSpent(db, pid, now);
    return token;
}

std::optional<TokenStore::Row> TokenStore::Find(Db& db, const Sha256::Digest& hash) const {
    auto select =
        db.Prepare("SELECT hash, pid, issued_at, last_seen, renew_until, revoked FROM tokens WHERE hash = ?");
    select.Bind(1, Bytes(hash));
    if (!select.Step()) {
        return std::nullopt;
    }
    auto stored = select.Blob(0);
    Sha256::Digest found{};
    // A stored value of another length must not reach the copy, which would write past the digest
    // or leave part of it zero.
    if (stored.size() != found.size()) {
        return std::nullopt;
    }
    std::copy(stored.begin(), stored.end(), found.begin());
    if (!Sha256::Equal(found, hash)) {
        return std::nullopt;
    }
    return Row{static_cast<std::int32_t>(select.Int(1)), select.Int(2), select.Int(3), select.Int(4),
               select.Int(5) != 0};
}

TokenStore::Standing TokenStore::Judge(const Row& row, std::int64_t now) const {
    // Both limits are inclusive: with an idle time of 100 and lastSeen 1000, the token is fresh at
    // 1100 and no longer at 1101.
    if (now - row.lastSeen <= config_.tokenIdleTtlS && now - row.issuedAt <= config_.tokenMaxTtlS) {
        return Standing::Fresh;
    }
    return now <= row.renewUntil ? Standing::Renewed : Standing::Expired;
}

std::int64_t TokenStore::ExpiredAt(const Row& row) const {
    // The earlier of the two limits ends the token, unless a renewal reaches further: limits at
    // 1100 and 5000 with renewUntil 1300 give 1300. DeleteSpent repeats this formula in SQL, so
    // the two must change together.
    return std::max(std::min(row.lastSeen + config_.tokenIdleTtlS, row.issuedAt + config_.tokenMaxTtlS),
                    row.renewUntil);
}

void TokenStore::Touch(Db& db, const Sha256::Digest& hash, std::int64_t now) const {
    auto update = db.Prepare("UPDATE tokens SET last_seen = ? WHERE hash = ?");
    update.Bind(1, now).Bind(2, Bytes(hash));
    update.Run();
}

void TokenStore::Revoke(Db& db, const Sha256::Digest& hash) const {
    auto update = db.Prepare("UPDATE tokens SET revoked = 1 WHERE hash = ?");
    update.Bind(1, Bytes(hash));
    update.Run();
}

void TokenStore::RenewUntil(Db& db, const Sha256::Digest& hash, std::int64_t until) const {
    // MAX keeps a later renewal from being shortened by an earlier one.
    auto update = db.Prepare("UPDATE tokens SET renew_until = MAX(renew_until, ?) WHERE hash = ?");
    update.Bind(1, until).Bind(2, Bytes(hash));
    update.Run();
}

void TokenStore::DeleteSpent(Db& db, std::int32_t pid, std::int64_t now) const {
    // Revocation plays no part here: a revoked token also stays until its own expiry is more than
    // the keeping time ago.
    auto erase = db.Prepare("DELETE FROM tokens WHERE (? = 0 OR pid = ?) AND "
                            "MAX(MIN(last_seen + ?, issued_at + ?), renew_until) + ? < ?");
    erase.Bind(1, pid).Bind(2, pid).Bind(3, config_.tokenIdleTtlS).Bind(4, config_.tokenMaxTtlS);
    erase.Bind(5, kKeepSpentSeconds).Bind(6, now);
    erase.Run();
}

} // namespace zereziv::server
