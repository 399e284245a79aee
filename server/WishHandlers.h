#pragma once

#include "server/Call.h"
#include "server/Envelope.h"

namespace zereziv::server {

// Wishes and the prize wheel. Each gives one free draw a day, then draws after a video up to a daily
// limit, with a wait between draws. The wheel's video draws are fixed at five by the client.
class WishHandlers {
public:
    static constexpr std::int32_t kWheelAdSpins = 5;
    // Draws are accepted this much before the wait is over: the client's countdown lags behind.
    static constexpr std::int64_t kEarlySeconds = 2;

    // Creates the player's wish, on the first wish suit, and wheel, with their free draws.
    static void Start(Db& db, const Content& content, std::int32_t pid);

    static Envelope WishInfo(Call& call);
    // A missing piece of the wish suit by the configured chance, else a currency by weight; the last piece
    // also gives the suit and moves the wish on to the next suit.
    static Envelope Wish(Call& call);
    static Envelope TurnTable(Call& call);
    // The free spin is taken whatever the wait: the client sends it without looking at its timer.
    static Envelope DrawWheels(Call& call);
};

} // namespace zereziv::server
