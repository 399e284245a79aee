/*
 * Builds a JSON document as flat lists from the events of nlohmann's SAX parser. Values are
 * appended to values_ in reading order and refer to their text and members by position and count.
 * Until its container closes, a member waits in pending_, while open_ remembers where each open
 * container's members begin. Close then moves them to members_ as one contiguous run.
 */
#include "engine/io/json/FlatDocument.h"

#include <unordered_map>

namespace engine::json {

namespace {

// Up to this many members a repeated key is looked for member by member; above it through a hash map, so
// that a hostile object of many keys costs no more than its length.
constexpr std::size_t kFewMembers = 32;

} // namespace

// Results of an earlier parse are dropped first. After a failure the lists still hold what was
// read up to the error, so they are usable only when this returns true.
bool FlatDocument::Parse(std::string_view text, std::string& error) {
    values_.clear();
    members_.clear();
    pending_.clear();
    open_.clear();
    text_.clear();
    error_.clear();
    if (!nlohmann::ordered_json::sax_parse(text.begin(), text.end(), this)) {
        error = error_;
        return false;
    }
    return true;
}

bool FlatDocument::null() {
    Add(Kind::Null);
    return true;
}

bool FlatDocument::boolean(bool value) {
    Add(Kind::Boolean).boolean = value;
    return true;
}

// The parser sends negative integers here and the others to number_unsigned.
bool FlatDocument::number_integer(std::int64_t value) {
    ParsedNumber& number = Add(Kind::Number).number;
    number.kind = ParsedNumber::Kind::Signed;
    number.signedValue = value;
    return true;
}

bool FlatDocument::number_unsigned(std::uint64_t value) {
    ParsedNumber& number = Add(Kind::Number).number;
    number.kind = ParsedNumber::Kind::Unsigned;
    number.unsignedValue = value;
    return true;
}

bool FlatDocument::number_float(double value, const std::string&) {
    ParsedNumber& number = Add(Kind::Number).number;
    number.kind = ParsedNumber::Kind::Float;
    number.floatValue = value;
    return true;
}

bool FlatDocument::string(std::string& value) {
    Value& added = Add(Kind::String);
    // The start has to be taken before the text is appended.
    added.first = text_.size();
    added.count = value.size();
    text_ += value;
    return true;
}

bool FlatDocument::binary(nlohmann::ordered_json::binary_t&) {
    // Never sent for a JSON text: binary values come from the binary formats only.
    Add(Kind::Null);
    return true;
}

// The key is stored as a position, not a view, because text_ may move as it grows. The next Add
// attaches it to the member's value.
bool FlatDocument::key(std::string& name) {
    nextKey_.keyFirst = text_.size();
    nextKey_.keyCount = name.size();
    text_ += name;
    return true;
}

bool FlatDocument::start_object(std::size_t) {
    Add(Kind::Object);
    // Runs after Add, so the container's own entry in its parent's pending members lies before the
    // recorded start.
    open_.push_back({values_.size() - 1, pending_.size()});
    return true;
}

bool FlatDocument::start_array(std::size_t) {
    Add(Kind::Array);
    open_.push_back({values_.size() - 1, pending_.size()});
    return true;
}

bool FlatDocument::end_object() {
    return Close(true);
}

bool FlatDocument::end_array() {
    return Close(false);
}

// Returning false ends the parse, and Parse hands the stored message to its caller.
bool FlatDocument::parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
    error_ = std::string("malformed JSON: ") + error.what();
    return false;
}

FlatDocument::Value& FlatDocument::Add(Kind kind) {
    values_.emplace_back().kind = kind;
    // The outermost value has no container, so it is not pending; it is the first entry in
    // values_.
    if (!open_.empty()) {
        // Inside an array the key is left over and unused.
        pending_.push_back({nextKey_.keyFirst, nextKey_.keyCount, values_.size() - 1});
    }
    return values_.back();
}

bool FlatDocument::Close(bool object) {
    const Open open = open_.back();
    open_.pop_back();
    // Only objects are folded. Array elements carry leftover keys, and folding would merge them as
    // repeats.
    if (object) {
        FoldRepeatedKeys(open.firstPending);
    }
    // The container's members go to the shared list in one piece, after those of the containers it holds.
    Value& container = values_[open.value];
    // For {"a":1,"b":[2,3]} the values are 0 object, 1 number, 2 array, 3 and 4 its elements. The
    // array closes first and gets first 0, count 2; the object then gets first 2, count 2, and
    // members_ refers to values 3, 4, 1, 2.
    container.first = members_.size();
    container.count = pending_.size() - open.firstPending;
    members_.insert(members_.end(), pending_.begin() + static_cast<std::ptrdiff_t>(open.firstPending),
                    pending_.end());
    // Removes only this container's entries; those of the enclosing containers stay.
    pending_.resize(open.firstPending);
    return true;
}

// A repeated key keeps its first place but takes the last value: {"a":1,"b":2,"a":3} becomes a =
// 3, b = 2. Entries are compacted in place, with those from first up to kept holding distinct
// keys. The replaced value stays in values_, no longer referred to.
void FlatDocument::FoldRepeatedKeys(std::size_t first) {
    std::size_t kept = first;
    if (pending_.size() - first <= kFewMembers) {
        for (std::size_t next = first; next < pending_.size(); ++next) {
            std::size_t place = first;
            while (place < kept && KeyOf(pending_[place]) != KeyOf(pending_[next])) {
                ++place;
            }
            if (place < kept) {
                pending_[place].value = pending_[next].value;
            } else {
                pending_[kept++] = pending_[next];
            }
        }
    } else {
        // The map's keys are views into text_, which does not change during folding.
        std::unordered_map<std::string_view, std::size_t> places;
        for (std::size_t next = first; next < pending_.size(); ++next) {
            // kept is the place a new key would get; for a known key try_emplace leaves the stored
            // place alone.
            const auto [found, added] = places.try_emplace(KeyOf(pending_[next]), kept);
            if (added) {
                pending_[kept++] = pending_[next];
            } else {
                pending_[found->second].value = pending_[next].value;
            }
        }
    }
    pending_.resize(kept);
}

} // namespace engine::json
