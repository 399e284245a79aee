/*
 * Reads the reason phrase out of a raw HTTP status line and builds the error text for a status
 * code. The two halves meet in ErrorText, which takes the phrase found by ReasonFromStatusLine and
 * falls back to the table of registered phrases when that is empty. Nothing is kept between calls.
 */
#include "engine/io/web/HttpStatusText.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>

namespace engine {
namespace {

constexpr std::string_view kBlank = " \t\r\n";

struct StatusPhrase {
    long code;
    std::string_view phrase;
};

// The registered phrases (RFC 9110 and its companions).
constexpr StatusPhrase kPhrases[] = {
    {100, "Continue"},
    {101, "Switching Protocols"},
    {200, "OK"},
    {201, "Created"},
    {202, "Accepted"},
    {203, "Non-Authoritative Information"},
    {204, "No Content"},
    {205, "Reset Content"},
    {206, "Partial Content"},
    {300, "Multiple Choices"},
    {301, "Moved Permanently"},
    {302, "Found"},
    {303, "See Other"},
    {304, "Not Modified"},
    {305, "Use Proxy"},
    {307, "Temporary Redirect"},
    {308, "Permanent Redirect"},
    {400, "Bad Request"},
    {401, "Unauthorized"},
    {402, "Payment Required"},
    {403, "Forbidden"},
    {404, "Not Found"},
    {405, "Method Not Allowed"},
    {406, "Not Acceptable"},
    {407, "Proxy Authentication Required"},
    {408, "Request Timeout"},
    {409, "Conflict"},
    {410, "Gone"},
    {411, "Length Required"},
    {412, "Precondition Failed"},
    {413, "Content Too Large"},
    {414, "URI Too Long"},
    {415, "Unsupported Media Type"},
    {416, "Range Not Satisfiable"},
    {417, "Expectation Failed"},
    {421, "Misdirected Request"},
    {422, "Unprocessable Content"},
    {425, "Too Early"},
    {426, "Upgrade Required"},
    {428, "Precondition Required"},
    {429, "Too Many Requests"},
    {431, "Request Header Fields Too Large"},
    {451, "Unavailable For Legal Reasons"},
    {500, "Internal Server Error"},
    {501, "Not Implemented"},
    {502, "Bad Gateway"},
    {503, "Service Unavailable"},
    {504, "Gateway Timeout"},
    {505, "HTTP Version Not Supported"},
    {511, "Network Authentication Required"},
};

// The result is a view into the argument and lives no longer than its text; blank or empty input
// gives an empty view.
std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(kBlank);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kBlank) - first + 1);
}

} // namespace

std::string HttpStatusText::ReasonFromStatusLine(std::string_view line) {
    // "HTTP/<version> <3-digit code>[ <reason>]"
    const auto afterVersion = line.find(' ');
    if (!line.starts_with("HTTP/") || afterVersion == std::string_view::npos) {
        return {};
    }
    // In "HTTP/1.1 404 Not Found\r\n" the spaces at 8 and 12 enclose the code, and the rest trims
    // to "Not Found". "HTTP/1.1 404\r\n" has no second space and "HTTP/2 200 \r\n" has only a line
    // end after it, so both give an empty reason. The code itself is not checked for digits.
    const auto afterCode = line.find(' ', afterVersion + 1);
    if (afterCode == std::string_view::npos) {
        return {};
    }
    return std::string(Trim(line.substr(afterCode + 1)));
}

// The returned view refers to a string literal, so it stays valid for the whole run.
std::string_view HttpStatusText::StandardReason(long code) {
    const auto* found = std::find_if(std::begin(kPhrases), std::end(kPhrases),
                                     [code](const StatusPhrase& entry) { return entry.code == code; });
    return found == std::end(kPhrases) ? std::string_view{} : found->phrase;
}

// With no reason given, 404 becomes "HTTP/1.1 404 Not Found" and 599, which the table lacks,
// becomes "HTTP/1.1 599 Unknown". The phrase is only a view until the format call copies it, so
// reason need only live through the call.
std::string HttpStatusText::ErrorText(long code, std::string_view reason) {
    std::string_view phrase = reason.empty() ? StandardReason(code) : reason;
    if (phrase.empty()) {
        phrase = "Unknown";
    }
    return fmt::format("HTTP/1.1 {} {}", code, phrase);
}

} // namespace engine
