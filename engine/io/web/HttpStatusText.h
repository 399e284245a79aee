#pragma once

#include <string>
#include <string_view>

namespace engine {

// The error text of a response outside 2xx, always in the HTTP/1.1 form the game expects.
class HttpStatusText {
public:
    // The reason phrase of a status line such as "HTTP/1.1 404 Not Found\r\n"; empty when it has none
    // (HTTP/2 status lines never do).
    static std::string ReasonFromStatusLine(std::string_view line);

    // The registered phrase of a status code; empty for an unregistered code.
    static std::string_view StandardReason(long code);

    // "HTTP/1.1 <code> <reason>": the server's own phrase, else the registered one, else "Unknown".
    static std::string ErrorText(long code, std::string_view reason);
};

} // namespace engine
