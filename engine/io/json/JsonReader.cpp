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

bool ReadSigned(const ordered_json& node, std::int64_t min, std::int64_t max, std::int64_t& out) {
    if (node.is_number_unsigned()) {
        auto number = node.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(max) || static_cast<std::int64_t>(number) < min) {
            return false;
        }
        out = static_cast<std::int64_t>(number);
        return true;
    }
    if (!node.is_number_integer()) {
        return false;
    }
    auto number = node.get<std::int64_t>();
    if (number < min || number > max) {
        return false;
    }
    out = number;
    return true;
}

bool ReadUnsigned(const ordered_json& node, std::uint64_t max, std::uint64_t& out) {
    if (!node.is_number_integer()) {
        return false;
    }
    // The parser keeps non-negative integers unsigned; "-0" is the only signed one that fits.
    if (!node.is_number_unsigned() && node.get<std::int64_t>() < 0) {
        return false;
    }
    auto number = node.get<std::uint64_t>();
    if (number > max) {
        return false;
    }
    out = number;
    return true;
}

bool ReadFloat(const ordered_json& node, float& out) {
    if (node.is_number_unsigned()) {
        out = static_cast<float>(node.get<std::uint64_t>());
        return true;
    }
    if (node.is_number_integer()) {
        out = static_cast<float>(node.get<std::int64_t>());
        return true;
    }
    if (!node.is_number_float()) {
        return false;
    }
    // Rounding the double to float would round twice; going through the double's shortest decimal
    // gives the float nearest to the written text, so written floats read back bit-identical.
    double number = node.get<double>();
    char text[32];
    auto written = std::to_chars(text, text + sizeof text, number);
    float value = 0.0f;
    if (std::from_chars(text, written.ptr, value).ec == std::errc::result_out_of_range) {
        if (std::fabs(number) > 1.0) {
            return false;
        }
        value = static_cast<float>(number); // below the smallest float: a signed zero
    }
    out = value;
    return true;
}

bool ReadDouble(const ordered_json& node, double& out) {
    if (!node.is_number()) {
        return false;
    }
    out = node.get<double>();
    return true;
}

const ordered_json* FindMember(const ordered_json& object, std::string_view name, std::size_t& cursor) {
    // The vector under the map: its operator[] takes a place, not a key.
    const auto& members =
        static_cast<const ordered_json::object_t::Container&>(object.get_ref<const ordered_json::object_t&>());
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

bool ParseText(std::string_view text, ordered_json& tree, std::string& error) {
    TreeBuilder builder(kMaxDepth);
    if (!ordered_json::sax_parse(text.begin(), text.end(), &builder)) {
        error = builder.error();
        return false;
    }
    tree = builder.Take();
    return true;
}

} // namespace engine::json
