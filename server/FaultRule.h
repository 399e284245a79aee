#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zereziv::server {

// One injected fault of test control: which requests it meets and what it does to them.
//   {"path": "/recharge/notify", "pid": 123456789, "times": 1, "action": "drop", "phase": "after"}
// Actions and their "value":
//   delay_ms N   the reply leaves N ms later
//   hang         no reply until the rules are released or the server stops (at most two minutes)
//   status N     HTTP status N with a short text body
//   drop         headers with a Content-Length, then the connection is closed
//   body "text"  this raw text as the reply
//   mutate [ops] the real reply edited: {"op":"set","path":"/data/gold","value":"12"},
//                {"op":"remove","path":"/data/suit"}, {"op":"flip","path":"/data"} (object <-> array)
//   code N       {"code":N} alone; 100 also opens the player's relogin window
// Phase "before" answers without running the request, so nothing changes; "after" runs and commits it,
// then tampers with the reply. A mutation always edits the real reply, so it always runs the request.
struct FaultRule {
    enum class Action { DelayMs, Hang, Status, Drop, Body, Mutate, Code };
    enum class Phase { Before, After };

    std::string path;
    std::optional<std::int32_t> pid;
    // How often the rule fires; 0 until it is removed.
    std::int32_t times = 1;
    Action action = Action::Code;
    std::int64_t number = 0;
    std::string text;
    nlohmann::ordered_json ops = nlohmann::ordered_json::array();
    Phase phase = Phase::Before;

    // Throws std::invalid_argument naming the field at fault.
    static FaultRule FromJson(const nlohmann::ordered_json& rule);
    nlohmann::ordered_json ToJson() const;
    std::string_view ActionName() const;
    // Applies the mutation ops to a reply; an op whose path does not fit is skipped.
    nlohmann::ordered_json Mutated(nlohmann::ordered_json reply) const;
};

} // namespace zereziv::server
