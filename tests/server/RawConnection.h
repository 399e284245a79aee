#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>

namespace zereziv::server::test {

struct RawReply {
    // 0 when the connection ended before a status line.
    int status = 0;
    // The header block as received, without the status line.
    std::string headers;
    std::string body;
};

// A plain TCP connection to the server on loopback, for requests an HTTP library would not send the same
// way: trickled, chunked by hand, with doubled fields.
class RawConnection {
public:
    using Clock = std::chrono::steady_clock;

    explicit RawConnection(int port);
    ~RawConnection();
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    // False once the server has closed or reset the connection.
    bool Send(std::string_view bytes);
    // One reply with a Content-Length body; status 0 when none arrives by the time given.
    RawReply ReadReply(std::chrono::milliseconds within = std::chrono::seconds(10));
    // Whether the server ends the connection (end of stream or reset) within the time given; any reply
    // bytes before that are dropped.
    bool ClosedByServer(std::chrono::milliseconds within);

private:
    // Reads more into pending_; false at the end of the stream, on an error or at until.
    bool Fill(Clock::time_point until);

    int socket_ = -1;
    std::string pending_;
};

// "POST target HTTP/1.1" with a Host field, the fields given (each ending in CRLF) and the body.
std::string PostRequest(std::string_view target, std::string_view fields, std::string_view body);
// body in chunks of chunkSize, with the last chunk.
std::string Chunked(std::string_view body, std::size_t chunkSize);

} // namespace zereziv::server::test
