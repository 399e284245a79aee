#pragma once

#include "server/Clock.h"
#include "server/Config.h"
#include "server/Content.h"
#include "server/Db.h"
#include "server/FaultRules.h"
#include "server/ForcedOutcomes.h"
#include "server/GameCalendar.h"
#include "server/Journal.h"
#include "server/RateLimit.h"
#include "server/RequestLog.h"
#include "server/Rng.h"
#include "server/TokenStore.h"

#include <utility>

namespace zereziv::server {

// Everything a request may use, owned by one Server. Members refer to each other, so it never moves.
struct ServerState {
    // Requests a player may make in one second before being told to slow down.
    static constexpr int kRequestsPerSecond = 50;

    ServerState(Config configIn, Content contentIn, Db dbIn, Clock& clockIn, Rng& rngIn)
        : config(std::move(configIn)), content(std::move(contentIn)), db(std::move(dbIn)), clock(clockIn),
          rng(rngIn), calendar(config.dayOffsetS), tokens(config), rate(kRequestsPerSecond) {}
    ServerState(const ServerState&) = delete;
    ServerState& operator=(const ServerState&) = delete;

    const Config config;
    const Content content;
    Db db;
    Clock& clock;
    Rng& rng;
    const GameCalendar calendar;
    const TokenStore tokens;
    RateLimit rate;
    Journal journal;
    RequestLog log;
    // Empty unless test control sets outcomes and faults.
    ForcedOutcomes forced;
    FaultRules faults;
};

} // namespace zereziv::server
