#pragma once

#include <cstdint>

namespace zereziv::server {

// The reply codes this server sends; every one but TokenExpired has a row in each language's code table.
struct ReplyCode {
    static constexpr std::int32_t Ok = 0;
    static constexpr std::int32_t Malformed = 1;
    static constexpr std::int32_t ServerError = 2;
    static constexpr std::int32_t SessionInvalid = 3;
    static constexpr std::int32_t TooManyRequests = 24;
    static constexpr std::int32_t CannotRenew = 44;
    // The client answers it with a relogin and shows nothing.
    static constexpr std::int32_t TokenExpired = 100;
};

} // namespace zereziv::server
