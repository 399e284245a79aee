#pragma once

#include "engine/io/web/WebHeader.h"
#include "engine/io/web/WebRequestOperation.h"
#include "engine/io/web/WebResponse.h"

#include <curl/curl.h>

#include <array>
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// What one transfer is asked to do.
struct CurlRequest {
    std::string url;
    std::vector<WebHeader> headers;
    // Set for a POST; a GET has none.
    std::optional<std::string> body;
    // Zero: no limit.
    std::chrono::milliseconds timeout{0};
    // The longest reply body; a longer one fails the transfer.
    std::size_t maxReplyBytes = 0;
    // Empty: the system's trusted certificates.
    std::filesystem::path caFile;
    // Loopback hosts are reached directly, never through a proxy from the environment.
    bool loopback = false;
};

// One libcurl easy handle with the buffers it writes into. The owner adds it to and removes it
// from the multi handle; this class only sets it up and reads its outcome.
class CurlTransfer {
public:
    // Throws std::runtime_error when libcurl refuses an option.
    CurlTransfer(std::shared_ptr<WebRequestOperation> operation, CurlRequest request);
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    CURL* Easy() const { return easy_.get(); }
    const std::shared_ptr<WebRequestOperation>& Operation() const { return operation_; }

    // The outcome once libcurl reports the transfer finished with this code.
    WebResponse Outcome(CURLcode code);

private:
    static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* self);
    static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* self);

    template <class T> void Set(CURLoption option, T value);
    void SetHeaders(const std::vector<WebHeader>& headers, bool post);

    std::shared_ptr<WebRequestOperation> operation_;
    CurlRequest request_;
    struct EasyDeleter {
        void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
    };
    struct ListDeleter {
        void operator()(curl_slist* list) const { curl_slist_free_all(list); }
    };

    std::unique_ptr<CURL, EasyDeleter> easy_;
    std::unique_ptr<curl_slist, ListDeleter> headerList_;
    std::string received_;
    // The reply passed maxReplyBytes: the transfer was cut.
    bool tooLarge_ = false;
    std::string reason_;
    std::array<char, CURL_ERROR_SIZE> errorBuffer_{};
};

} // namespace engine
