/*
 * Checks how long a request's body claims to be and reads it piece by piece under a size limit.
 * LengthIsConsistent has to pass before Read is called, because Read looks only at the first
 * Content-Length value.
 */
#include "server/RequestFraming.h"

#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>
#include <strings.h>

namespace zereziv::server {

namespace {

constexpr const char* kLength = "Content-Length";

bool IsChunked(const httplib::Request& request) {
    // The same test as httplib's, which decides how the reader reads.
    return ::strcasecmp(request.get_header_value("Transfer-Encoding").c_str(), "chunked") == 0;
}

// Strips spaces and tabs from both ends; a blank text gives an empty view.
std::string_view Trimmed(std::string_view text) {
    auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The whole trimmed text must be digits: "12a", "+5", an empty text and a value beyond 64 bits all
// give nothing.
std::optional<std::uint64_t> Decimal(std::string_view text) {
    text = Trimmed(text);
    std::uint64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

} // namespace

// length outlives both loops, so values are compared within a field and across fields: "5, 5"
// passes, "5, 6" fails, and so does "5," for its empty last piece. A request without the header
// passes.
bool RequestFraming::LengthIsConsistent(const httplib::Request& request) {
    std::optional<std::uint64_t> length;
    for (std::size_t i = 0; i < request.get_header_value_count(kLength); ++i) {
        const std::string text = request.get_header_value(kLength, i);
        std::string_view field = text;
        // A field may list the value more than once, separated by commas.
        while (true) {
            auto comma = field.find(',');
            auto value = Decimal(field.substr(0, comma));
            if (!value || (length && *length != *value)) {
                return false;
            }
            length = value;
            if (comma == std::string_view::npos) {
                break;
            }
            field.remove_prefix(comma + 1);
        }
    }
    return true;
}

RequestFraming::Body RequestFraming::Read(const httplib::Request& request, const httplib::ContentReader& reader,
                                          std::size_t limit, std::string& body) {
    body.clear();
    // A chunked body announces no total, so only the count kept in the callback below limits it.
    if (!IsChunked(request)) {
        if (!request.has_header(kLength)) {
            return Body::Read;
        }
        // The fields agree (LengthIsConsistent): the first value stands for all.
        const std::string field = request.get_header_value(kLength);
        auto length = Decimal(std::string_view(field).substr(0, field.find(',')));
        if (!length) {
            return Body::Broken;
        }
        if (*length > limit) {
            return Body::TooLarge;
        }
        if (*length == 0) {
            return Body::Read;
        }
    }
    bool tooLarge = false;
    bool complete = reader([&](const char* data, std::size_t length) {
        // Written as a subtraction so that the sum cannot overflow; body never exceeds limit, so
        // the difference cannot wrap. With a limit of 10 and 8 bytes held, a piece of 3 is refused
        // because 3 > 2.
        if (length > limit - body.size()) {
            tooLarge = true;
            return false;
        }
        body.append(data, length);
        return true;
    });
    // Tested before complete, since stopping the reader from the callback would otherwise be
    // reported as Broken.
    if (tooLarge) {
        return Body::TooLarge;
    }
    return complete ? Body::Read : Body::Broken;
}

} // namespace zereziv::server
