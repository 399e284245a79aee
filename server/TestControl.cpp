/*
 * Runs the test commands that arrive under one path prefix as JSON objects. Handle checks the key,
 * the prefix and the body, then Dispatch picks the command by name, reads its fields and calls the
 * method that does the work on the shared server state or the clock. Bad fields are reported by
 * throwing std::invalid_argument, which Handle turns into a 400 answer with the message as its
 * text. Successful commands answer through Ok, and an unknown name gets the default Answer, just
 * as a failed key check does.
 */
#include "server/TestControl.h"

#include "server/Cafe.h"
#include "server/Mailbox.h"
#include "server/RewardText.h"
#include "server/ServerState.h"

#include "engine/io/json/JsonReader.h"
#include "engine/io/json/JsonWriter.h"

#include <fmt/format.h>

#include <limits>
#include <stdexcept>

namespace zereziv::server {

namespace {

using nlohmann::ordered_json;

// Half the int64 range on each side, so that the sum or difference of two accepted values still
// fits an int64.
constexpr std::int64_t kLowest = std::numeric_limits<std::int64_t>::min() / 2;
constexpr std::int64_t kHighest = std::numeric_limits<std::int64_t>::max() / 2;

struct PlayerField {
    const char* name;
    const char* column;
    bool text;
};

// Maps the field names a request may use to columns of the players table. The flag says whether
// the value must be a string; the other fields take integers.
constexpr PlayerField kPlayerFields[] = {
    {"gold", "gold", false},
    {"diamond", "diamond", false},
    {"ticket", "ticket", false},
    {"guide", "guide", false},
    {"modify_name", "modify_name", false},
    {"recharge", "recharge", false},
    {"subscribe", "subscribe", false},
    {"skip_ad", "skip_ad", false},
    {"videos_left", "videos_left", false},
    {"gold_video_step", "gold_video_step", false},
    {"free_likes", "free_likes", false},
    {"uploads_left", "uploads_left", false},
    {"feedback_today", "feedback_today", false},
    {"sign_day", "sign_day", false},
    {"sign_last", "sign_last", false},
    {"first_day", "first_day", false},
    {"first_last", "first_last", false},
    {"name", "name", true},
    {"country", "country", true},
    {"avatar", "avatar", true},
};

TestControl::Answer Ok(ordered_json reply = ordered_json::object()) {
    ordered_json body = ordered_json::object();
    body["ok"] = true;
    // The command's entries are copied after "ok", so an entry of that name would replace it.
    for (auto& [key, value] : reply.items()) {
        body[key] = value;
    }
    return {200, engine::json::WriteText(body)};
}

TestControl::Answer BadRequest(std::string text) {
    return {400, std::move(text)};
}

// Reads a required integer within the given bounds. A missing key gets the same message as a value
// of the wrong type or range.
std::int64_t Number(const ordered_json& body, const char* key, std::int64_t lowest = kLowest,
                    std::int64_t highest = kHighest) {
    auto found = body.find(key);
    std::int64_t value = 0;
    if (found == body.end() || !engine::json::ReadSigned(*found, lowest, highest, value) || value < lowest) {
        throw std::invalid_argument(fmt::format("{}: expected an integer", key));
    }
    return value;
}

std::string Text(const ordered_json& body, const char* key) {
    auto found = body.find(key);
    if (found == body.end() || !found->is_string()) {
        throw std::invalid_argument(fmt::format("{}: expected a string", key));
    }
    return found->get<std::string>();
}

ForcedOutcomes::Kind KindNamed(std::string_view name) {
    if (name == "wheel") {
        return ForcedOutcomes::Kind::WheelSlot;
    }
    if (name == "wish") {
        return ForcedOutcomes::Kind::Wish;
    }
    if (name == "cafe_earning") {
        return ForcedOutcomes::Kind::CafeEarning;
    }
    throw std::invalid_argument("kind: expected \"wheel\", \"wish\" or \"cafe_earning\"");
}

} // namespace

TestControl::Answer TestControl::Handle(std::string_view path, std::optional<std::string_view> key,
                                        std::string_view body) {
    // Comparing digests keeps the comparison's time independent of the key's content.
    if (!keyHash_ || !key || !Sha256::Equal(Sha256::Of(*key), *keyHash_)) {
        return {};
    }
    constexpr std::string_view kPrefix = "/__test/";
    // A path shorter than the prefix is no special case: substr cuts at the end and the comparison
    // fails.
    if (path.substr(0, kPrefix.size()) != kPrefix) {
        return {};
    }
    ordered_json request;
    std::string error;
    // Commands without fields, such as "reset", still need an object as their body, for example
    // {}.
    if (!engine::json::ParseText(body, request, error) || !request.is_object()) {
        return BadRequest("expected a JSON object");
    }
    try {
        return Dispatch(path.substr(kPrefix.size()), request);
    } catch (const std::invalid_argument& refused) {
        return BadRequest(refused.what());
    }
}

TestControl::Answer TestControl::Dispatch(std::string_view name, const ordered_json& body) {
    if (name == "clock") {
        // "set" wins when both keys are present. With neither, the command just reports the
        // current time.
        if (body.contains("set")) {
            clock_.Set(Number(body, "set", 0));
        } else if (body.contains("advance_s")) {
            clock_.Advance(Number(body, "advance_s"));
        }
        return Ok({{"now", clock_.Now()}});
    }
    if (name == "journal") {
        ordered_json entries = ordered_json::array();
        // "since" is exclusive: a client that passes the last seq it has seen gets only newer
        // entries.
        for (const auto& entry : JournalSince(body.contains("since") ? Number(body, "since") : 0)) {
            ordered_json item = {{"seq", entry.seq}, {"time", entry.time}, {"kind", entry.kind},
                                 {"pid", entry.pid}, {"path", entry.path}, {"detail", entry.detail}};
            // The exchange itself is listed only for request entries; "code" is null when the
            // entry holds none.
            if (entry.kind == "request") {
                item["headers"] = entry.headers;
                item["body"] = entry.body;
                item["rule"] = entry.rule;
                item["code"] = entry.code ? ordered_json(*entry.code) : ordered_json(nullptr);
                item["status"] = entry.status;
                item["reply"] = entry.reply;
            }
            entries.push_back(std::move(item));
        }
        return Ok({{"entries", std::move(entries)}});
    }
    if (name == "expire_token") {
        // The bounds 1 to the int32 maximum keep the cast from changing the number.
        ExpireToken(
            static_cast<std::int32_t>(Number(body, "pid", 1, std::numeric_limits<std::int32_t>::max())));
        return Ok();
    }
    if (name == "force_next") {
        // The upper bound fits an int32. Whether the outcome makes sense for the kind is not
        // checked here.
        ForceNext(KindNamed(Text(body, "kind")),
                  static_cast<std::int32_t>(Number(body, "outcome", 0, 1 << 30)));
        return Ok();
    }
    if (name == "seed") {
        Seed(static_cast<std::uint64_t>(Number(body, "seed", 0)));
        return Ok();
    }
    if (name == "player") {
        // The value is handed on as raw JSON because its expected type depends on the field.
        auto value = body.find("value");
        if (value == body.end()) {
            throw std::invalid_argument("value: missing");
        }
        SetPlayer(static_cast<std::int32_t>(Number(body, "pid", 1, std::numeric_limits<std::int32_t>::max())),
                  Text(body, "field"), *value);
        return Ok();
    }
    if (name == "mail") {
        auto eid = AddMail(
            static_cast<std::int32_t>(Number(body, "pid", 1, std::numeric_limits<std::int32_t>::max())),
            Text(body, "title"), Text(body, "content"), Text(body, "reward"));
        return Ok({{"eid", eid}});
    }
    if (name == "reset") {
        Reset();
        return Ok();
    }
    if (name == "rules") {
        return Ok({{"id", AddRule(FaultRule::FromJson(body))}});
    }
    if (name == "rules/list") {
        ordered_json rules = ordered_json::array();
        for (const auto& fired : Rules()) {
            ordered_json rule = fired.rule.ToJson();
            rule["id"] = fired.id;
            rules.push_back(std::move(rule));
        }
        return Ok({{"rules", std::move(rules)}});
    }
    if (name == "rules/clear") {
        ClearRules();
        return Ok();
    }
    if (name == "rules/release") {
        ReleaseHangs();
        return Ok();
    }
    return {};
}

void TestControl::ExpireToken(std::int32_t pid) {
    auto& db = state_.db;
    db.Transact([&] {
        // One second past the longest lifetime: with a lifetime of 100 and the clock at 1000, the
        // times become 899, an age of 101. MIN leaves times that are older still, and revoked
        // tokens are not touched.
        std::int64_t past = clock_.Now() - state_.config.tokenMaxTtlS - 1;
        auto update =
            db.Prepare("UPDATE tokens SET issued_at = MIN(issued_at, ?), last_seen = MIN(last_seen, ?), "
                       "renew_until = 0 WHERE pid = ? AND revoked = 0");
        update.Bind(1, past).Bind(2, past).Bind(3, pid);
        update.Run();
    });
    state_.journal.Add(clock_.Now(), "test_control", pid, "", "tokens expired");
}

void TestControl::SetPlayer(std::int32_t pid, std::string_view field, const ordered_json& value) {
    auto& db = state_.db;
    // Slots and cafe money live in tables of their own, so they are handled before the lookup of
    // player columns.
    if (field == "outfit_slots" || field == "room_slots") {
        std::int64_t kind = field == "outfit_slots" ? 0 : 1;
        std::int64_t count = 0;
        std::int64_t most = state_.content.SlotCount(static_cast<std::int32_t>(kind));
        if (!engine::json::ReadSigned(value, 1, most, count) || count < 1) {
            throw std::invalid_argument(fmt::format("value: 1 to {} slots", most));
        }
        db.Transact([&] {
            // Leaves exactly the slots 1 to count. With slots 1, 2 and 5 and a count of 3, slot 5
            // is deleted, slot 3 is added, and 1 and 2 keep their rows.
            auto drop = db.Prepare("DELETE FROM slots WHERE pid = ? AND kind = ? AND slot_id > ?");
            drop.Bind(1, pid).Bind(2, kind).Bind(3, count);
            drop.Run();
            for (std::int64_t slot = 1; slot <= count; ++slot) {
                auto add = db.Prepare("INSERT OR IGNORE INTO slots(pid, kind, slot_id) VALUES(?, ?, ?)");
                add.Bind(1, pid).Bind(2, kind).Bind(3, slot);
                add.Run();
            }
        });
        return;
    }
    if (field == "cafe_money") {
        std::int64_t money = 0;
        if (!engine::json::ReadSigned(value, 0, std::numeric_limits<std::int32_t>::max(), money)) {
            throw std::invalid_argument("value: expected cat coins");
        }
        db.Transact([&] {
            // The UPDATE below changes nothing for a player without a cafe row, so Ensure has to
            // come first, in the same transaction.
            Cafe::Ensure(state_, pid, clock_.Now());
            auto update = db.Prepare("UPDATE cafe SET money = ? WHERE pid = ?");
            update.Bind(1, money).Bind(2, pid);
            update.Run();
        });
        return;
    }
    for (const auto& known : kPlayerFields) {
        if (field != known.name) {
            continue;
        }
        db.Transact([&] {
            // A column name cannot be a bound parameter, so it is formatted into the SQL. It must
            // come from kPlayerFields and not from the request.
            auto update = db.Prepare(fmt::format("UPDATE players SET {} = ? WHERE pid = ?", known.column));
            // The type is checked before the statement runs, so a refused value writes nothing.
            if (known.text) {
                if (!value.is_string()) {
                    throw std::invalid_argument("value: expected a string");
                }
                update.Bind(1, value.get<std::string>());
            } else {
                std::int64_t number = 0;
                if (!engine::json::ReadSigned(value, -1, std::numeric_limits<std::int32_t>::max(), number)) {
                    throw std::invalid_argument("value: expected an int32");
                }
                update.Bind(1, number);
            }
            update.Bind(2, pid);
            update.Run();
        });
        return;
    }
    // Reached only when the name is neither one of the special fields nor in kPlayerFields.
    throw std::invalid_argument(fmt::format("field: \"{}\" is not a player field", field));
}

std::int32_t TestControl::AddMail(std::int32_t pid, std::string_view title, std::string_view content,
                                  std::string_view reward) {
    // The parsed list is dropped; this only refuses a bad reward before the mail is stored. The
    // mail carries the text itself.
    if (!RewardText::Parse(reward)) {
        throw std::invalid_argument("reward: expected \"t*n;t*n\" with t 0 to 2 and n above 0");
    }
    auto& db = state_.db;
    // Transact hands back the result of the lambda, which becomes the "eid" of the reply.
    return db.Transact([&] { return Mailbox::Send(db, pid, title, content, reward, clock_.Now()); });
}

void TestControl::ForceNext(ForcedOutcomes::Kind kind, std::int32_t outcome) {
    state_.forced.Push(kind, outcome);
}

void TestControl::Seed(std::uint64_t seed) {
    state_.rng.Reseed(seed);
}

void TestControl::Reset() {
    auto& db = state_.db;
    db.Transact([&] {
        // Rows are deleted and the tables stay. Because sqlite_sequence is left out, AUTOINCREMENT
        // ids go on from where they were and are not reused after a reset.
        auto tables = db.Prepare("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT IN "
                                 "('meta', 'sqlite_sequence')");
        // The names are collected first, so that no delete runs while the query is still being
        // stepped.
        std::vector<std::string> names;
        while (tables.Step()) {
            names.push_back(tables.Text(0));
        }
        // Postpones the foreign key checks to the commit, so the tables can be emptied in any
        // order. SQLite switches this off at the end of each transaction, so it has to be set
        // inside this one.
        db.Exec("PRAGMA defer_foreign_keys = ON");
        for (const auto& table : names) {
            db.Exec("DELETE FROM \"" + table + "\"");
        }
        // The schema version stays because the tables it describes stay.
        db.Exec("DELETE FROM meta WHERE key <> 'schema_version'");
    });
    // The state in memory is cleared only after the transaction, so a failed delete leaves it as
    // it was. The clock, the random generator and the earlier journal entries are kept.
    state_.forced.Clear();
    state_.faults.Clear();
    state_.journal.Add(clock_.Now(), "test_control", 0, "", "reset");
}

std::int64_t TestControl::AddRule(const FaultRule& rule) {
    return state_.faults.Add(rule);
}

std::vector<FaultRules::Fired> TestControl::Rules() const {
    return state_.faults.List();
}

void TestControl::ClearRules() {
    state_.faults.Clear();
}

void TestControl::ReleaseHangs() {
    state_.faults.Release();
}

std::vector<Journal::Entry> TestControl::JournalSince(std::int64_t seq) const {
    std::vector<Journal::Entry> entries;
    for (auto& entry : state_.journal.Entries()) {
        if (entry.seq > seq) {
            // Moving the entry out relies on Entries() returning a copy; with a reference to the
            // journal's own list, reading would empty it.
            entries.push_back(std::move(entry));
        }
    }
    return entries;
}

} // namespace zereziv::server
