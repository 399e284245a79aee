#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace zereziv::server::test {

struct HttpReply {
    // 0 when no status line arrived.
    long status = 0;
    std::string body;
    // Header names in lower case.
    std::map<std::string, std::string> headers;
    // libcurl's error text when the transfer failed.
    std::string error;
};

using HeaderList = std::vector<std::pair<std::string, std::string>>;

// Blocking HTTP requests over libcurl's easy interface, one connection per request.
class HttpClient {
public:
    static HttpReply Send(const std::string& method, const std::string& url, const std::string& body,
                          const HeaderList& headers);
};

} // namespace zereziv::server::test
