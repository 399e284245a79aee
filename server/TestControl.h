#pragma once

#include "server/FaultRule.h"
#include "server/FaultRules.h"
#include "server/ForcedOutcomes.h"
#include "server/Journal.h"
#include "server/ManualClock.h"
#include "server/Sha256.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zereziv::server {

struct ServerState;

// Control of a running server for tests: the clock, the players' state, outcomes of random draws, and
// the journal of what the server did. Tests of the server use it in process; tests of the game against a
// separate server reach the same calls under "/__test/" on the server's listener, only when that is
// switched on and only with the header "X-Test-Key" holding the key. Anything else there answers 404, as
// if the paths did not exist. Over HTTP each call is a POST with a JSON body mirroring the C++ call:
//   clock        {"advance_s": N} or {"set": N} or {}          ->  {"ok":true,"now":N}
//   journal      {"since": SEQ}                                ->  {"ok":true,"entries":[...]}
//   expire_token {"pid": P}                                    ->  {"ok":true}
//   force_next   {"kind": "wheel"|"wish"|"cafe_earning", "outcome": N}
//   seed         {"seed": N}
//   player       {"pid": P, "field": NAME, "value": V}
//   mail         {"pid": P, "title": T, "content": C, "reward": R}  ->  {"ok":true,"eid":N}
//   reset        {}
//   rules        a rule (see FaultRule)                         ->  {"ok":true,"id":N}
//   rules/list   {}                                            ->  {"ok":true,"rules":[{"id":N,...}]}
//   rules/clear  {}
//   rules/release {}                                           ends every hanging or delayed reply
class TestControl {
public:
    struct Answer {
        int status = 404;
        std::string body;
    };

    TestControl(ServerState& state, ManualClock& clock) : state_(state), clock_(clock) {}

    // Serves the HTTP form to holders of this key.
    void AllowKey(std::string_view key) { keyHash_ = Sha256::Of(key); }
    Answer Handle(std::string_view path, std::optional<std::string_view> key, std::string_view body);

    ManualClock& clock() { return clock_; }
    // Every token of the player reads as expired from now on: the real way to a relogin.
    void ExpireToken(std::int32_t pid);
    // Sets one stored value of a player: a total or flag ("gold", "subscribe", "sign_day", ...), a text
    // ("name", "country", "avatar"), the number of open save slots ("outfit_slots", "room_slots"), or the
    // cafe's cat coins ("cafe_money").
    // Throws std::invalid_argument for an unknown field or a value of the wrong kind.
    void SetPlayer(std::int32_t pid, std::string_view field, const nlohmann::ordered_json& value);
    // Returns the new mail's id.
    std::int32_t AddMail(std::int32_t pid, std::string_view title, std::string_view content,
                         std::string_view reward);
    void ForceNext(ForcedOutcomes::Kind kind, std::int32_t outcome);
    void Seed(std::uint64_t seed);
    // Wipes every player and everything the server keeps about them.
    void Reset();
    std::vector<Journal::Entry> JournalSince(std::int64_t seq) const;

    // Fault rules, matched in the order added; returns the rule's id.
    std::int64_t AddRule(const FaultRule& rule);
    std::vector<FaultRules::Fired> Rules() const;
    void ClearRules();
    void ReleaseHangs();

private:
    Answer Dispatch(std::string_view name, const nlohmann::ordered_json& body);

    ServerState& state_;
    ManualClock& clock_;
    std::optional<Sha256::Digest> keyHash_;
};

} // namespace zereziv::server
