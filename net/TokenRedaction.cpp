#include "net/TokenRedaction.h"

namespace zereziv {
namespace {

constexpr std::string_view kKey = "\"token\"";
constexpr std::string_view kSpace = " \t\r\n";
constexpr std::string_view kValueEnd = ",}] \t\r\n";

std::size_t SkipSpace(std::string_view text, std::size_t at) {
    const std::size_t found = text.find_first_not_of(kSpace, at);
    return found == std::string_view::npos ? text.size() : found;
}

// The end of the value that starts at `at`: after its closing quote for a string (or the end of a cut-off
// text), else at the first character that ends a plain value.
std::size_t ValueEnd(std::string_view text, std::size_t at) {
    if (at < text.size() && text[at] == '"') {
        std::size_t end = at + 1;
        while (end < text.size() && text[end] != '"') {
            end += text[end] == '\\' ? 2 : 1;
        }
        return end < text.size() ? end + 1 : text.size();
    }
    const std::size_t found = text.find_first_of(kValueEnd, at);
    return found == std::string_view::npos ? text.size() : found;
}

} // namespace

std::string RedactTokens(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t from = 0;
    for (std::size_t key = text.find(kKey); key != std::string_view::npos; key = text.find(kKey, from)) {
        std::size_t colon = SkipSpace(text, key + kKey.size());
        if (colon >= text.size() || text[colon] != ':') {
            // A "token" that is a value, not a key.
            out.append(text.substr(from, colon - from));
            from = colon;
            continue;
        }
        const std::size_t value = SkipSpace(text, colon + 1);
        const std::size_t end = ValueEnd(text, value);
        out.append(text.substr(from, value - from));
        const std::string_view original = text.substr(value, end - value);
        out.append(original == "null" || original.empty() ? original : std::string_view("\"***\""));
        from = end;
    }
    out.append(text.substr(from));
    return out;
}

} // namespace zereziv
