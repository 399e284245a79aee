#pragma once

#include <httplib.h>

#include <cstddef>
#include <string>

namespace zereziv::server {

// How a request's body is delimited, and reading it within a limit while it arrives.
class RequestFraming {
public:
    enum class Body { Read, TooLarge, Broken };

    // False when the Content-Length fields disagree or one is not a decimal number: the end of the body is
    // then unknown, and the request is refused.
    static bool LengthIsConsistent(const httplib::Request& request);
    // Reads the body (chunked, or as long as its Content-Length, else empty) into body; stops at once when
    // it would grow past limit. A Content-Length above the limit is refused unread.
    static Body Read(const httplib::Request& request, const httplib::ContentReader& reader, std::size_t limit,
                     std::string& body);
};

} // namespace zereziv::server
