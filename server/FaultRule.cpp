/*
 * Turns JSON into a checked fault rule and back, and edits replies by the rule's mutate ops.
 * FromJson checks each op's pointer and kind when the rule is made. Mutated relies on that and has
 * to cope only with pointers that do not fit the reply at hand. Both directions take the action
 * names from one table.
 */
#include "server/FaultRule.h"

#include "engine/io/json/JsonReader.h"

#include <fmt/format.h>

#include <array>
#include <limits>
#include <stdexcept>
#include <utility>

namespace zereziv::server {

namespace {

using nlohmann::ordered_json;

// A new action needs an entry here, a case in both switches and a place in FromJson's error text;
// without the entry it cannot be parsed and ActionName gives an empty name.
constexpr std::array<std::pair<FaultRule::Action, std::string_view>, 7> kActions{{
    {FaultRule::Action::DelayMs, "delay_ms"},
    {FaultRule::Action::Hang, "hang"},
    {FaultRule::Action::Status, "status"},
    {FaultRule::Action::Drop, "drop"},
    {FaultRule::Action::Body, "body"},
    {FaultRule::Action::Mutate, "mutate"},
    {FaultRule::Action::Code, "code"},
}};

std::int64_t Integer(const ordered_json& value, const char* name, std::int64_t lowest, std::int64_t highest) {
    std::int64_t number = 0;
    // The result is compared with the lower bound here as well, so a number below it is refused
    // whatever the reader reports.
    if (!engine::json::ReadSigned(value, lowest, highest, number) || number < lowest) {
        throw std::invalid_argument(
            fmt::format("{}: expected an integer from {} to {}", name, lowest, highest));
    }
    return number;
}

ordered_json::json_pointer Pointer(const ordered_json& op) {
    // Looking up a key in a JSON value that is not an object finds nothing, so such an op is
    // refused here too.
    auto path = op.find("path");
    if (path == op.end() || !path->is_string()) {
        throw std::invalid_argument("mutate: each op needs a \"path\" pointer");
    }
    try {
        // The constructor throws the library's own exception for bad syntax, such as "data/gold"
        // without the leading slash; it is turned into the one type FromJson promises. An empty
        // string is valid and points at the whole reply.
        return ordered_json::json_pointer(path->get<std::string>());
    } catch (const ordered_json::exception&) {
        throw std::invalid_argument("mutate: \"path\" is not a JSON pointer");
    }
}

} // namespace

FaultRule FaultRule::FromJson(const ordered_json& rule) {
    if (!rule.is_object()) {
        throw std::invalid_argument("a rule is a JSON object");
    }
    FaultRule made;
    auto path = rule.find("path");
    if (path == rule.end() || !path->is_string() || path->get<std::string>().empty()) {
        throw std::invalid_argument("path: expected a request path such as \"/player/login\"");
    }
    made.path = path->get<std::string>();
    // A null pid means the same as a missing one, any player, which lets the output of ToJson be
    // read back.
    if (auto pid = rule.find("pid"); pid != rule.end() && !pid->is_null()) {
        made.pid =
            static_cast<std::int32_t>(Integer(*pid, "pid", 1, std::numeric_limits<std::int32_t>::max()));
    }
    if (auto times = rule.find("times"); times != rule.end()) {
        made.times = static_cast<std::int32_t>(Integer(*times, "times", 0, 1000000));
    }
    auto action = rule.find("action");
    if (action == rule.end() || !action->is_string()) {
        throw std::invalid_argument("action: expected a name");
    }
    bool known = false;
    for (auto [value, name] : kActions) {
        if (name == action->get<std::string>()) {
            made.action = value;
            known = true;
        }
    }
    if (!known) {
        throw std::invalid_argument("action: expected delay_ms, hang, status, drop, body, mutate or code");
    }
    auto value = rule.find("value");
    // Returns the value or throws with the action's name. Only actions that take a value call it,
    // so a value given to hang or drop is ignored.
    auto need = [&](const char* what) -> const ordered_json& {
        if (value == rule.end()) {
            throw std::invalid_argument(fmt::format("value: {} needs {}", action->get<std::string>(), what));
        }
        return *value;
    };
    switch (made.action) {
    case Action::DelayMs:
        made.number = Integer(need("milliseconds"), "value", 0, 120000);
        break;
    case Action::Status:
        made.number = Integer(need("an HTTP status"), "value", 100, 599);
        break;
    case Action::Code:
        made.number = Integer(need("a reply code"), "value", std::numeric_limits<std::int32_t>::min(),
                              std::numeric_limits<std::int32_t>::max());
        break;
    case Action::Body:
        if (!need("a text").is_string()) {
            throw std::invalid_argument("value: body needs a text");
        }
        // The iterator can be dereferenced here because `need` has already thrown if the value was
        // missing.
        made.text = value->get<std::string>();
        break;
    case Action::Mutate:
        if (!need("a list of ops").is_array()) {
            throw std::invalid_argument("value: mutate needs a list of ops");
        }
        for (const auto& op : *value) {
            // Called only for its check, so that a bad pointer is refused now and not while a
            // reply is being edited.
            Pointer(op);
            auto kind = op.find("op");
            // The end test must come first, since the later tests dereference the iterator. A set
            // whose value is null passes, because only the key has to exist.
            if (kind == op.end() || !kind->is_string() ||
                (*kind != "set" && *kind != "remove" && *kind != "flip") ||
                (*kind == "set" && !op.contains("value"))) {
                throw std::invalid_argument("mutate: each op is set (with a value), remove or flip");
            }
        }
        made.ops = *value;
        break;
    case Action::Hang:
    case Action::Drop:
        break;
    }
    if (auto phase = rule.find("phase"); phase != rule.end()) {
        // Comparing a JSON value of another type with a text is false, so a null phase is refused,
        // unlike a null pid.
        if (*phase == "before") {
            made.phase = Phase::Before;
        } else if (*phase == "after") {
            made.phase = Phase::After;
        } else {
            throw std::invalid_argument("phase: expected \"before\" or \"after\"");
        }
    }
    // Overrides even an explicit "before", because there would be no real reply to edit.
    if (made.action == Action::Mutate) {
        made.phase = Phase::After;
    }
    return made;
}

std::string_view FaultRule::ActionName() const {
    for (auto [value, name] : kActions) {
        if (value == action) {
            return name;
        }
    }
    return "";
}

// For a rule made by FromJson, the result can be given to FromJson again and yields the same rule.
// The value is written only for actions that have one.
ordered_json FaultRule::ToJson() const {
    ordered_json rule = ordered_json::object();
    rule["path"] = path;
    rule["pid"] = pid ? ordered_json(*pid) : ordered_json(nullptr);
    rule["times"] = times;
    rule["action"] = std::string(ActionName());
    switch (action) {
    case Action::DelayMs:
    case Action::Status:
    case Action::Code:
        rule["value"] = number;
        break;
    case Action::Body:
        rule["value"] = text;
        break;
    case Action::Mutate:
        rule["value"] = ops;
        break;
    case Action::Hang:
    case Action::Drop:
        break;
    }
    rule["phase"] = phase == Phase::Before ? "before" : "after";
    return rule;
}

ordered_json FaultRule::Mutated(ordered_json reply) const {
    // Ops run in order on the same copy, so each sees what the earlier ones did: after a flip of
    // /data from {"gold":"12"} to ["12"], the text is found at /data/0.
    for (const auto& op : ops) {
        auto pointer = Pointer(op);
        try {
            if (op["op"] == "set") {
                // Indexing by pointer creates missing members, so a set can add a field to an
                // object. A path that leads through a text or a number throws and is skipped.
                reply[pointer] = op["value"];
            } else if (op["op"] == "remove") {
                // The empty pointer names the whole reply, which has no parent to be removed from.
                if (pointer.empty()) {
                    continue;
                }
                auto parent = pointer.parent_pointer();
                // Unlike indexing, `at` throws for a missing parent, so a remove never creates
                // one. Elements of an array are left alone, and erasing an absent key does
                // nothing.
                auto& holder = reply.at(parent);
                if (holder.is_object()) {
                    holder.erase(pointer.back());
                }
            } else {
                auto& target = reply.at(pointer);
                if (target.is_object()) {
                    // The values keep their order and lose their names: {"a":1,"b":2} becomes
                    // [1,2]. They are gathered in a separate array because the target is still
                    // being read.
                    ordered_json values = ordered_json::array();
                    for (const auto& item : target) {
                        values.push_back(item);
                    }
                    target = std::move(values);
                } else if (target.is_array()) {
                    // The indexes become the keys, so [5,7] turns into {"0":5,"1":7}. Flipping an
                    // object twice therefore does not bring its names back. Other kinds of value
                    // stay unchanged.
                    ordered_json keyed = ordered_json::object();
                    for (std::size_t i = 0; i < target.size(); ++i) {
                        keyed[std::to_string(i)] = target[i];
                    }
                    target = std::move(keyed);
                }
            }
        } catch (const ordered_json::exception&) {
            // A pointer that does not fit this reply leaves it as it is.
        }
    }
    return reply;
}

} // namespace zereziv::server
