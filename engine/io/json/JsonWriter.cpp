/*
 * Writes a tree as text by recursion, appending to one string. Brackets, commas and floating-point
 * numbers are written here; strings, integers, booleans and null go through nlohmann's dump.
 * ShortestFloat acts earlier, while ToJsonValue builds the tree, because a float's own digits are
 * lost once it is widened.
 */
#include "engine/io/json/JsonWriter.h"

#include <charconv>
#include <cmath>

namespace engine::json {

namespace {

using nlohmann::ordered_json;

void AppendScalar(std::string& out, const ordered_json& node) {
    // The library's default handler would throw on invalid UTF-8.
    out += node.dump(-1, ' ', false, ordered_json::error_handler_t::replace);
}

void AppendNumber(std::string& out, double value) {
    if (!std::isfinite(value)) {
        out += "null";
    } else if (value == 0.0 && std::signbit(value)) {
        out += "-0.0"; // "-0" would read back as the integer 0 and lose the sign
    } else {
        char text[32];
        // A whole value gets no decimal point: 1.0 is written "1" and parsed as an integer, which
        // ReadDouble and ReadFloat accept.
        auto written = std::to_chars(text, text + sizeof text, value);
        out.append(text, written.ptr);
    }
}

void Append(std::string& out, const ordered_json& node) {
    if (node.is_object()) {
        out += '{';
        bool first = true;
        for (const auto& [key, item] : node.get_ref<const ordered_json::object_t&>()) {
            if (!first) {
                out += ',';
            }
            first = false;
            // Wrapped as a JSON string so that keys are quoted and escaped like values.
            AppendScalar(out, ordered_json(key));
            out += ':';
            Append(out, item);
        }
        out += '}';
    } else if (node.is_array()) {
        out += '[';
        bool first = true;
        for (const auto& item : node) {
            if (!first) {
                out += ',';
            }
            first = false;
            Append(out, item);
        }
        out += ']';
    } else if (node.is_number_float()) {
        AppendNumber(out, node.get<double>());
    } else {
        AppendScalar(out, node);
    }
}

} // namespace

double ShortestFloat(float value) {
    // Infinity and NaN pass through; AppendNumber turns them into null later.
    if (!std::isfinite(value)) {
        return static_cast<double>(value);
    }
    char text[32];
    // Widening 0.1f directly would print 0.10000000149011612; going through the text "0.1" gives
    // the double 0.1.
    auto written = std::to_chars(text, text + sizeof text, value);
    double shortest = 0.0;
    std::from_chars(text, written.ptr, shortest);
    return shortest;
}

std::string WriteText(const ordered_json& tree) {
    std::string out;
    Append(out, tree);
    return out;
}

} // namespace engine::json
