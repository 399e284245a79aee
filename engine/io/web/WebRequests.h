#pragma once

#include "engine/io/web/WebHeader.h"
#include "engine/io/web/WebRequestOperation.h"
#include "engine/io/web/WebRequestOptions.h"
#include "engine/io/web/WebResponse.h"

#include <curl/curl.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class CurlTransfer;

// The engine's web requests over libcurl's multi interface, driven from the main thread.
//
// Nothing completes inside Post or Get: every request, even one refused on the spot or a file
// read, completes inside a later Poll (frame phase F2), in the order the transfers finished.
// https always verifies the peer and its host name; plain http is accepted for loopback hosts only.
class WebRequests {
public:
    WebRequests();
    // Stops every transfer; none of them is delivered.
    ~WebRequests();
    WebRequests(const WebRequests&) = delete;
    WebRequests& operator=(const WebRequests&) = delete;

    // The instance the running engine uses; null when none is bound.
    static WebRequests* Current();
    static void SetCurrent(WebRequests* requests);

    // The URL is used as written; headers are sent as given; the body is sent byte for byte.
    std::shared_ptr<WebRequestOperation> Post(const std::string& url, const std::vector<WebHeader>& headers,
                                              std::string body, WebRequestOptions options = {});
    // Also reads "file://" + path.
    std::shared_ptr<WebRequestOperation> Get(const std::string& url, WebRequestOptions options = {});

    // Stops the request: it never completes and its callbacks never run. Does nothing once it is done.
    void Abort(const std::shared_ptr<WebRequestOperation>& request);

    // Drives the transfers without waiting and completes the finished requests on this thread.
    void Poll();

    // Certificates to trust in place of the system's, for requests started afterwards; empty restores
    // the system's. Verification itself cannot be turned off.
    void SetCaFile(std::filesystem::path file) { caFile_ = std::move(file); }

private:
    // A request answered without libcurl: a file read or a refusal, resolved at the next Poll.
    struct LocalRequest {
        std::shared_ptr<WebRequestOperation> operation;
        std::function<WebResponse()> resolve;
    };

    std::shared_ptr<WebRequestOperation> Start(const char* method, const std::string& url,
                                               const std::vector<WebHeader>& headers,
                                               std::optional<std::string> body, WebRequestOptions options);
    std::shared_ptr<WebRequestOperation> Refuse(const char* method, const std::string& path,
                                                std::string reason);

    CURLM* multi_ = nullptr;
    std::vector<std::unique_ptr<CurlTransfer>> transfers_;
    std::vector<LocalRequest> local_;
    std::filesystem::path caFile_;
};

} // namespace engine
