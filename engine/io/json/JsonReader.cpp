/*
 * Holds the parts of reading that do not depend on the mapped type: number conversion, member
 * search and text parsing. NumberOf turns a tree node into a ParsedNumber, so the tree and the
 * flat document go through the same number rules. Each number rule writes its out parameter only
 * when it returns true. FindMember keeps no state of its own: the caller's cursor carries the
 * place from one field to the next.
 */
#include "engine/io/json/JsonReader.h"

#include "engine/io/json/TreeBuilder.h"

#include <charconv>
#include <cmath>

namespace engine::json {

namespace {

using nlohmann::ordered_json;

// Deep enough for any record; bounds the recursion of copying and reading a parsed tree.
constexpr std::size_t kMaxDepth = 512;

} // namespace

bool ReadSigned(const ParsedNumber& number, std::int64_t min, std::int64_t max, std::int64_t& out) {
    if (number.kind == ParsedNumber::Kind::Unsigned) {
        // Compared as unsigned before the cast, so a value above the int64 range is refused
        // instead of turning negative. This needs a max that is not negative. For int8, 200 > 127
        // fails.
        if (number.unsignedValue > static_cast<std::uint64_t>(max) ||
            static_cast<std::int64_t>(number.unsignedValue) < min) {
            return false;
        }
        out = static_cast<std::int64_t>(number.unsignedValue);
        return true;
    }
    if (number.kind != ParsedNumber::Kind::Signed || number.signedValue < min || number.signedValue > max) {
        return false;
    }
    out = number.signedValue;
    return true;
}

bool ReadUnsigned(const ParsedNumber& number, std::uint64_t max, std::uint64_t& out) {
    std::uint64_t value = number.unsignedValue;
    if (number.kind == ParsedNumber::Kind::Signed) {
        // The parser keeps non-negative integers unsigned; "-0" is the only signed one it gives that fits.
        if (number.signedValue < 0) {
            return false;
        }
        value = static_cast<std::uint64_t>(number.signedValue);
    } else if (number.kind != ParsedNumber::Kind::Unsigned) {
        return false;
    }
    if (value > max) {
        return false;
    }
    out = value;
    return true;
}

bool ReadFloat(const ParsedNumber& number, float& out) {
    switch (number.kind) {
    case ParsedNumber::Kind::Unsigned:
        // Integers beyond 24 significant bits are rounded, not refused: 16777217 becomes 16777216.
        out = static_cast<float>(number.unsignedValue);
        return true;
    case ParsedNumber::Kind::Signed:
        out = static_cast<float>(number.signedValue);
        return true;
    case ParsedNumber::Kind::Float:
        break;
    case ParsedNumber::Kind::None:
        return false;
    }
    // Rounding the double to float would round twice; going through the double's shortest decimal
    // gives the float nearest to the written text, so written floats read back bit-identical.
    char text[32];
    auto written = std::to_chars(text, text + sizeof text, number.floatValue);
    float value = 0.0f;
    // When out of range, from_chars leaves value alone and does not say which end was passed, so
    // the size of the double decides: 1e39 is too large and fails, -1e-50 becomes -0.
    if (std::from_chars(text, written.ptr, value).ec == std::errc::result_out_of_range) {
        if (std::fabs(number.floatValue) > 1.0) {
            return false;
        }
        value = static_cast<float>(number.floatValue); // below the smallest float: a signed zero
    }
    out = value;
    return true;
}

bool ReadDouble(const ParsedNumber& number, double& out) {
    switch (number.kind) {
    case ParsedNumber::Kind::Unsigned:
        out = static_cast<double>(number.unsignedValue);
        return true;
    case ParsedNumber::Kind::Signed:
        out = static_cast<double>(number.signedValue);
        return true;
    case ParsedNumber::Kind::Float:
        out = number.floatValue;
        return true;
    case ParsedNumber::Kind::None:
        break;
    }
    return false;
}

ParsedNumber NumberOf(const ordered_json& node) {
    // Unsigned must be asked first: is_number_integer is also true for unsigned nodes, and values
    // from 2^63 up would come out negative.
    if (node.is_number_unsigned()) {
        return {.kind = ParsedNumber::Kind::Unsigned, .unsignedValue = node.get<std::uint64_t>()};
    }
    if (node.is_number_integer()) {
        return {.kind = ParsedNumber::Kind::Signed, .signedValue = node.get<std::int64_t>()};
    }
    if (node.is_number_float()) {
        return {.kind = ParsedNumber::Kind::Float, .floatValue = node.get<double>()};
    }
    return {};
}

// Returns a pointer into the object, which must be an object node or get_ref throws. With members
// a, b, c and cursor 2, a search for "a" looks at places 2 and 0, then sets cursor to 1. A cursor
// equal to count wraps to 0, and an empty object never reaches the modulo. When nothing is found
// the cursor stays, so an absent key does not spoil the next search.
const ordered_json* FindMember(const ordered_json& object, std::string_view name, std::size_t& cursor) {
    // The vector under the map: its operator[] takes a place, not a key.
    const auto& members = static_cast<const ordered_json::object_t::Container&>(
        object.get_ref<const ordered_json::object_t&>());
    const std::size_t count = members.size();
    for (std::size_t step = 0; step < count; ++step) {
        const std::size_t index = (cursor + step) % count;
        if (members[index].first == name) {
            cursor = index + 1;
            return &members[index].second;
        }
    }
    return nullptr;
}

// The same walk as on a tree. The Node is made on the spot by operator[], so it is returned by
// value, not as a pointer.
std::optional<FlatDocument::Node> FindMember(const FlatDocument::Node& object, std::string_view name,
                                             std::size_t& cursor) {
    const std::size_t count = object.size();
    for (std::size_t step = 0; step < count; ++step) {
        const std::size_t index = (cursor + step) % count;
        if (object.KeyAt(index) == name) {
            cursor = index + 1;
            return object[index];
        }
    }
    return std::nullopt;
}

bool ParseText(std::string_view text, ordered_json& tree, std::string& error) {
    TreeBuilder builder(kMaxDepth);
    if (!ordered_json::sax_parse(text.begin(), text.end(), &builder)) {
        error = builder.error();
        return false;
    }
    // Reached only after the whole text parsed, so a failed parse leaves the caller's tree as it
    // was.
    tree = builder.Take();
    return true;
}

} // namespace engine::json
