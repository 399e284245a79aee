#pragma once

#include <string>

namespace engine {

// The parts of a URL that decide how it may be fetched, read with libcurl's own parser so that the
// checked host is the host libcurl connects to.
class WebAddress {
public:
    static WebAddress Parse(const std::string& url);

    bool IsValid() const { return error_.empty(); }
    // Why the URL could not be read; empty when it could.
    const std::string& Error() const { return error_; }
    // Lower case, e.g. "https".
    const std::string& Scheme() const { return scheme_; }
    // As libcurl reports it: an IPv6 address keeps its brackets ("[::1]").
    const std::string& Host() const { return host_; }
    // The path without query or fragment: the only part of a URL that may be logged.
    const std::string& Path() const { return path_; }

    // 127.0.0.0/8, "localhost" or ::1.
    bool IsLoopback() const;

private:
    std::string error_;
    std::string scheme_;
    std::string host_;
    std::string path_;
};

} // namespace engine
