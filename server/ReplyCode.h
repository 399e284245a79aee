#pragma once

#include <cstdint>
#include <span>

namespace zereziv::server {

// The reply codes this server sends; every one but TokenExpired has a row in each language's code table.
struct ReplyCode {
    static constexpr std::int32_t Ok = 0;
    static constexpr std::int32_t Malformed = 1;
    static constexpr std::int32_t ServerError = 2;
    static constexpr std::int32_t SessionInvalid = 3;
    // The client raises this one itself before a rename it cannot pay for.
    static constexpr std::int32_t NoGold = 9;
    static constexpr std::int32_t NoDiamonds = 10;
    static constexpr std::int32_t NoTickets = 11;
    static constexpr std::int32_t NoCatCoins = 12;
    static constexpr std::int32_t NoStars = 13;
    static constexpr std::int32_t UnknownId = 20;
    static constexpr std::int32_t AlreadyDone = 21;
    static constexpr std::int32_t NotYet = 22;
    static constexpr std::int32_t DailyLimit = 23;
    static constexpr std::int32_t TooManyRequests = 24;
    static constexpr std::int32_t NameRefused = 30;
    static constexpr std::int32_t FeedbackRefused = 31;
    static constexpr std::int32_t OrderInvalid = 40;
    static constexpr std::int32_t OfferGone = 41;
    static constexpr std::int32_t BoundElsewhere = 42;
    static constexpr std::int32_t AlreadyBound = 43;
    static constexpr std::int32_t CannotRenew = 44;
    static constexpr std::int32_t PlayerNotFound = 50;
    static constexpr std::int32_t LikeYourself = 51;
    // The client answers it with a relogin and shows nothing.
    static constexpr std::int32_t TokenExpired = 100;
    // Raised by the client for a guarded request inside its rate window.
    static constexpr std::int32_t TooFast = 998;

    // Every code the player may be shown, so every code table must hold a text for each.
    static std::span<const std::int32_t> Shown() {
        static constexpr std::int32_t kShown[] = {
            Malformed,       ServerError, SessionInvalid,  NoGold,       NoDiamonds, NoTickets,
            NoCatCoins,      NoStars,     UnknownId,       AlreadyDone,  NotYet,     DailyLimit,
            TooManyRequests, NameRefused, FeedbackRefused, OrderInvalid, OfferGone,  BoundElsewhere,
            AlreadyBound,    CannotRenew, PlayerNotFound,  LikeYourself, TooFast};
        return kShown;
    }
};

} // namespace zereziv::server
