#pragma once

#include <string>

namespace engine {

enum class WebRequestResult {
    InProgress,
    // A 2xx status.
    Success,
    // No usable response: refused before sending, transport or TLS failure, timeout, unreadable file.
    ConnectionError,
    // The server answered with a status outside 2xx.
    ProtocolError,
    // Stopped by its owner; it never completes.
    Aborted,
};

// The outcome of one request, filled in before it is delivered.
struct WebResponse {
    WebRequestResult result = WebRequestResult::InProgress;
    // The HTTP status; 0 when no status line arrived and for files.
    long responseCode = 0;
    // Empty on success; "HTTP/1.1 <code> <reason>" for a protocol error; a transport text otherwise.
    std::string error;
    // The received bytes, also kept for a protocol error.
    std::string body;
};

} // namespace engine
