/*
 * Runs web requests on one curl multi handle and delivers their outcomes from Poll. Start puts a
 * request on one of two lists: file reads and refusals wait in local_ as closures, while network
 * requests become CurlTransfer objects in transfers_, registered with multi_. Poll resolves the
 * local ones, steps libcurl, gathers the transfers that finished, and only then completes the
 * operations, so callbacks never run while either list is being walked. Abort and the destructor
 * mark operations as aborted, and Poll checks that mark before delivering.
 */
#include "engine/io/web/WebRequests.h"

#include "engine/core/Debug.h"
#include "engine/io/web/CurlTransfer.h"
#include "engine/io/web/WebAddress.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string_view>
#include <system_error>
#include <utility>

namespace engine {
namespace {

constexpr std::string_view kFileScheme = "file://";

WebRequests* gCurrent = nullptr;

WebResponse ConnectionError(std::string text) {
    WebResponse response;
    response.result = WebRequestResult::ConnectionError;
    response.error = std::move(text);
    return response;
}

WebResponse ReadFile(const std::filesystem::path& path) {
    // With an error_code the queries below do not throw: a path that cannot be examined counts as
    // missing or as not a regular file.
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        return ConnectionError(fmt::format("file not found: {}", path.string()));
    }
    if (!std::filesystem::is_regular_file(path, error)) {
        return ConnectionError(fmt::format("not a file: {}", path.string()));
    }
    std::ifstream in(path, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // An unopened stream yields no bytes, just as an empty file does; is_open tells the two apart.
    if (!in.is_open() || in.bad()) {
        return ConnectionError(fmt::format("cannot read file: {}", path.string()));
    }
    WebResponse response;
    response.result = WebRequestResult::Success;
    response.body = std::move(bytes);
    return response;
}

} // namespace

WebRequests::WebRequests() {
    // The static runs libcurl's global start-up once per process, however many instances are
    // built. Its result is kept, so after a failure later constructions throw as well.
    static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (started != CURLE_OK) {
        throw std::runtime_error(fmt::format("libcurl could not start: {}", curl_easy_strerror(started)));
    }
    multi_ = curl_multi_init();
    if (multi_ == nullptr) {
        throw std::runtime_error("libcurl could not start: out of memory");
    }
}

WebRequests::~WebRequests() {
    // Only the bound instance unbinds itself; destroying another one leaves the current binding
    // alone.
    if (gCurrent == this) {
        gCurrent = nullptr;
    }
    // Handles leave the multi handle while their transfers still exist, and the multi handle is
    // cleaned up last, which is the order libcurl asks for.
    for (const auto& transfer : transfers_) {
        curl_multi_remove_handle(multi_, transfer->Easy());
        transfer->Operation()->MarkAborted();
    }
    transfers_.clear();
    for (const auto& request : local_) {
        request.operation->MarkAborted();
    }
    curl_multi_cleanup(multi_);
}

WebRequests* WebRequests::Current() {
    return gCurrent;
}

void WebRequests::SetCurrent(WebRequests* requests) {
    gCurrent = requests;
}

std::shared_ptr<WebRequestOperation> WebRequests::Post(const std::string& url,
                                                       const std::vector<WebHeader>& headers,
                                                       std::string body, WebRequestOptions options) {
    // The body arrives in Start as a filled optional even when it is an empty string, so a POST to
    // a file URL is refused in either case.
    return Start("POST", url, headers, std::move(body), options);
}

std::shared_ptr<WebRequestOperation> WebRequests::Get(const std::string& url, WebRequestOptions options) {
    return Start("GET", url, {}, std::nullopt, options);
}

std::shared_ptr<WebRequestOperation> WebRequests::Start(const char* method, const std::string& url,
                                                        const std::vector<WebHeader>& headers,
                                                        std::optional<std::string> body,
                                                        WebRequestOptions options) {
    if (url.starts_with(kFileScheme)) {
        if (body) {
            return Refuse(method, {}, "a file URL can only be read");
        }
        auto operation = std::make_shared<WebRequestOperation>();
        std::filesystem::path path(url.substr(kFileScheme.size()));
        // The closure owns the path and opens the file during Poll, so the reply holds the
        // contents as they are then, not at the time of the call.
        local_.push_back({operation, [path = std::move(path)] { return ReadFile(path); }});
        return operation;
    }
    const WebAddress address = WebAddress::Parse(url);
    if (!address.IsValid()) {
        return Refuse(method, {}, address.Error());
    }
    if (address.Scheme() != "https" && address.Scheme() != "http") {
        return Refuse(method, address.Path(), fmt::format("unsupported URL scheme \"{}\"", address.Scheme()));
    }
    if (address.Scheme() == "http" && !address.IsLoopback()) {
        return Refuse(method, address.Path(),
                      fmt::format("plain http is allowed only to loopback hosts, not to {}; use https",
                                  address.Host()));
    }
    auto operation = std::make_shared<WebRequestOperation>();
    std::unique_ptr<CurlTransfer> transfer;
    try {
        transfer = std::make_unique<CurlTransfer>(
            operation,
            CurlRequest{url, headers, std::move(body), options.timeout, options.maxReplyBytes, caFile_,
                        address.IsLoopback()});
    } catch (const std::runtime_error& e) {
        // A transfer that cannot be built becomes a refusal, so the caller still gets an operation
        // that fails in Poll. Refuse makes its own; the one created above is dropped.
        return Refuse(method, address.Path(), e.what());
    }
    const CURLMcode added = curl_multi_add_handle(multi_, transfer->Easy());
    if (added != CURLM_OK) {
        return Refuse(method, address.Path(), curl_multi_strerror(added));
    }
    // Stored only after libcurl has accepted the handle, so the entries of transfers_ are
    // registered with multi_ and can be removed from it later.
    transfers_.push_back(std::move(transfer));
    return operation;
}

std::shared_ptr<WebRequestOperation> WebRequests::Refuse(const char* method, const std::string& path,
                                                         std::string reason) {
    // Only the method and the path: a query, the headers and the body may carry tokens.
    Debug::LogWarning(
        fmt::format("web request {} {} refused: {}", method, path.empty() ? "(no path)" : path, reason));
    // The warning is logged at once, but the failure waits in local_ for Poll, which gives the
    // caller time to attach callbacks to the returned operation.
    auto operation = std::make_shared<WebRequestOperation>();
    local_.push_back({operation, [reason = std::move(reason)] { return ConnectionError(reason); }});
    return operation;
}

void WebRequests::Abort(const std::shared_ptr<WebRequestOperation>& request) {
    if (!request || request->IsDone() || request->IsAborted()) {
        return;
    }
    // The mark is needed even when neither list holds the request: during Poll it may already have
    // moved to the finished batch, where this mark is what stops its delivery.
    request->MarkAborted();
    const auto transfer = std::find_if(transfers_.begin(), transfers_.end(), [&](const auto& candidate) {
        return candidate->Operation() == request;
    });
    if (transfer != transfers_.end()) {
        curl_multi_remove_handle(multi_, (*transfer)->Easy());
        transfers_.erase(transfer);
    }
    std::erase_if(local_, [&](const LocalRequest& candidate) { return candidate.operation == request; });
}

void WebRequests::Poll() {
    std::vector<std::pair<std::shared_ptr<WebRequestOperation>, WebResponse>> finished;
    // Requests started by the callbacks below wait for the next Poll.
    std::vector<LocalRequest> local = std::exchange(local_, {});
    // Local requests enter the batch first, so their callbacks run before those of transfers that
    // finish in this Poll.
    for (auto& request : local) {
        finished.emplace_back(std::move(request.operation), request.resolve());
    }

    int running = 0;
    const CURLMcode performed = curl_multi_perform(multi_, &running);
    // A failure here is logged without leaving Poll, so transfers that did finish are still
    // collected and the local results still delivered.
    if (performed != CURLM_OK) {
        Debug::LogError(fmt::format("web requests: {}", curl_multi_strerror(performed)));
    }
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
        if (message->msg != CURLMSG_DONE) {
            continue;
        }
        // Copied out because the message does not survive curl_multi_remove_handle below.
        CURL* easy = message->easy_handle;
        const CURLcode result = message->data.result;
        const auto transfer =
            std::find_if(transfers_.begin(), transfers_.end(),
                         [easy](const auto& candidate) { return candidate->Easy() == easy; });
        if (transfer == transfers_.end()) {
            continue;
        }
        // The outcome is taken before the erase destroys the transfer; the shared pointer in
        // finished keeps the operation alive until delivery.
        finished.emplace_back((*transfer)->Operation(), (*transfer)->Outcome(result));
        curl_multi_remove_handle(multi_, easy);
        transfers_.erase(transfer);
    }

    // A callback may abort a request that finished in this same Poll; that one is not delivered.
    for (auto& [operation, response] : finished) {
        if (!operation->IsAborted()) {
            operation->Resolve(std::move(response));
        }
    }
}

} // namespace engine
