/*
 * Reads a message body in two steps: BodyText brings the supported kinds to text, and BodyNumber
 * parses that text, so 12 and "12" give the same number.
 */
#include "cafe/Notifier.h"

#include <charconv>

namespace zereziv::cafe {

std::optional<std::string> Notifier::BodyText() const {
    if (const auto* text = BodyAs<std::string>()) {
        return *text;
    }
    if (const auto* text = BodyAs<const char*>()) {
        return *text != nullptr ? std::optional<std::string>(*text) : std::nullopt;
    }
    // any_cast matches exact types, so other integer types, such as unsigned, give no text.
    if (const auto* number = BodyAs<int>()) {
        return std::to_string(*number);
    }
    if (const auto* number = BodyAs<long long>()) {
        return std::to_string(*number);
    }
    return std::nullopt;
}

std::optional<long long> Notifier::BodyNumber() const {
    const auto text = BodyText();
    if (!text) {
        return std::nullopt;
    }
    long long value = 0;
    const char* begin = text->data();
    const char* end = begin + text->size();
    // from_chars accepts a minus but no plus, so "+5" is read from the 5.
    if (begin != end && *begin == '+') {
        ++begin;
    }
    const auto [stop, error] = std::from_chars(begin, end, value);
    if (error != std::errc() || stop != end || begin == end) {
        return std::nullopt;
    }
    return value;
}

} // namespace zereziv::cafe
