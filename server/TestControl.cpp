#include "server/TestControl.h"

#include "engine/io/json/JsonReader.h"
#include "engine/io/json/JsonWriter.h"

#include <limits>

namespace zereziv::server {

namespace {

using nlohmann::ordered_json;

TestControl::Answer Json(const ordered_json& body) {
    return {200, engine::json::WriteText(body)};
}

TestControl::Answer BadRequest(std::string text) {
    return {400, std::move(text)};
}

} // namespace

TestControl::Answer TestControl::Handle(std::string_view path, std::optional<std::string_view> key,
                                        std::string_view body) const {
    // Comparing digests keeps the comparison's time independent of the key's content.
    if (!key || !Sha256::Equal(Sha256::Of(*key), keyHash_)) {
        return {};
    }
    if (path == "/__test/clock") {
        return Clock(body);
    }
    if (path == "/__test/journal") {
        return JournalEntries();
    }
    return {};
}

TestControl::Answer TestControl::Clock(std::string_view body) const {
    ordered_json request;
    std::string error;
    if (!engine::json::ParseText(body, request, error) || !request.is_object()) {
        return BadRequest("expected a JSON object");
    }
    constexpr auto kLowest = std::numeric_limits<std::int64_t>::min() / 2;
    constexpr auto kHighest = std::numeric_limits<std::int64_t>::max() / 2;
    std::int64_t value = 0;
    if (auto set = request.find("set"); set != request.end()) {
        if (!engine::json::ReadSigned(*set, 0, kHighest, value)) {
            return BadRequest("set: expected epoch seconds");
        }
        clock_.Set(value);
    } else if (auto advance = request.find("advance_s"); advance != request.end()) {
        if (!engine::json::ReadSigned(*advance, kLowest, kHighest, value)) {
            return BadRequest("advance_s: expected seconds");
        }
        clock_.Advance(value);
    }
    ordered_json reply = ordered_json::object();
    reply["now"] = clock_.Now();
    return Json(reply);
}

TestControl::Answer TestControl::JournalEntries() const {
    ordered_json entries = ordered_json::array();
    for (const auto& entry : journal_.Entries()) {
        ordered_json item = ordered_json::object();
        item["seq"] = entry.seq;
        item["time"] = entry.time;
        item["kind"] = entry.kind;
        item["pid"] = entry.pid;
        item["path"] = entry.path;
        item["detail"] = entry.detail;
        entries.push_back(std::move(item));
    }
    ordered_json reply = ordered_json::object();
    reply["entries"] = std::move(entries);
    return Json(reply);
}

} // namespace zereziv::server
