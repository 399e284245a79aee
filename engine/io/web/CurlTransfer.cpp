#include "engine/io/web/CurlTransfer.h"

#include "engine/io/web/HttpStatusText.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace engine {
namespace {

// RFC 9110 token characters.
bool IsTokenChar(unsigned char c) {
    return std::isalnum(c) != 0 ||
           std::string_view("!#$%&'*+-.^_`|~").find(static_cast<char>(c)) != std::string_view::npos;
}

bool IsValidName(std::string_view name) {
    return !name.empty() && std::all_of(name.begin(), name.end(),
                                        [](char c) { return IsTokenChar(static_cast<unsigned char>(c)); });
}

// A line break would let a value start a header or a request of its own.
bool IsValidValue(std::string_view value) {
    return value.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

bool IsBlank(std::string_view value) {
    return value.find_first_not_of(" \t") == std::string_view::npos;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

} // namespace

CurlTransfer::CurlTransfer(std::shared_ptr<WebRequestOperation> operation, CurlRequest request)
    : operation_(std::move(operation)), request_(std::move(request)), easy_(curl_easy_init()) {
    if (!easy_) {
        throw std::runtime_error("cannot set up the request: out of memory");
    }
    Set(CURLOPT_ERRORBUFFER, errorBuffer_.data());
    Set(CURLOPT_URL, request_.url.c_str());
    // The URL goes out as written: no dot-segment folding, and "//" stays.
    Set(CURLOPT_PATH_AS_IS, 1L);
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect is handed back as the response; following it could leave https or loopback.
    Set(CURLOPT_FOLLOWLOCATION, 0L);
    // Single-threaded use: libcurl must not install signal handlers for its resolver timeouts.
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_SSL_VERIFYPEER, 1L);
    Set(CURLOPT_SSL_VERIFYHOST, 2L);
    if (!request_.caFile.empty()) {
        Set(CURLOPT_CAINFO, request_.caFile.c_str());
    }
    if (request_.timeout.count() > 0) {
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(request_.timeout.count()));
    }
    if (request_.loopback) {
        Set(CURLOPT_PROXY, "");
    }
    // A reply that announces its length is refused before its body; any other is cut in OnBody.
    Set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request_.maxReplyBytes));
    Set(CURLOPT_WRITEFUNCTION, &CurlTransfer::OnBody);
    Set(CURLOPT_WRITEDATA, this);
    Set(CURLOPT_HEADERFUNCTION, &CurlTransfer::OnHeader);
    Set(CURLOPT_HEADERDATA, this);
    if (request_.body) {
        // An empty body still goes out as a POST with "Content-Length: 0".
        Set(CURLOPT_POST, 1L);
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body->size()));
        Set(CURLOPT_POSTFIELDS, request_.body->data());
    } else {
        Set(CURLOPT_HTTPGET, 1L);
    }
    SetHeaders(request_.headers, request_.body.has_value());
}

template <class T> void CurlTransfer::Set(CURLoption option, T value) {
    const CURLcode code = curl_easy_setopt(easy_.get(), option, value);
    if (code != CURLE_OK) {
        throw std::runtime_error(fmt::format("cannot set up the request: {}", curl_easy_strerror(code)));
    }
}

void CurlTransfer::SetHeaders(const std::vector<WebHeader>& headers, bool post) {
    std::vector<std::string> lines;
    bool hasContentType = false;
    for (const auto& header : headers) {
        if (!IsValidName(header.name)) {
            throw std::runtime_error("invalid header name");
        }
        if (!IsValidValue(header.value)) {
            throw std::runtime_error(fmt::format("invalid value for header {}", header.name));
        }
        // libcurl drops "name:" with nothing after it; "name;" is its way to send an empty value.
        lines.push_back(IsBlank(header.value) ? header.name + ";" : header.name + ": " + header.value);
        hasContentType = hasContentType || EqualsIgnoringCase(header.name, "Content-Type");
    }
    // "name:" removes a header libcurl would add on its own: no 100-continue round trip, and no
    // form encoding claimed for a body that is not one.
    lines.emplace_back("Expect:");
    if (post && !hasContentType) {
        lines.emplace_back("Content-Type:");
    }
    for (const auto& line : lines) {
        curl_slist* head = curl_slist_append(headerList_.get(), line.c_str());
        if (head == nullptr) {
            throw std::runtime_error("cannot set up the request: out of memory");
        }
        if (!headerList_) {
            headerList_.reset(head);
        }
    }
    Set(CURLOPT_HTTPHEADER, headerList_.get());
}

std::size_t CurlTransfer::OnBody(char* data, std::size_t size, std::size_t count, void* self) {
    auto& transfer = *static_cast<CurlTransfer*>(self);
    const std::size_t length = size * count;
    if (length > transfer.request_.maxReplyBytes - transfer.received_.size()) {
        transfer.tooLarge_ = true;
        // Fewer bytes taken than given: libcurl ends the transfer with a write error.
        return 0;
    }
    transfer.received_.append(data, length);
    return length;
}

std::size_t CurlTransfer::OnHeader(char* data, std::size_t size, std::size_t count, void* self) {
    const std::string_view line(data, size * count);
    // Keep the last status line: an interim "100 Continue" may come before the real one.
    if (line.starts_with("HTTP/")) {
        static_cast<CurlTransfer*>(self)->reason_ = HttpStatusText::ReasonFromStatusLine(line);
    }
    return size * count;
}

WebResponse CurlTransfer::Outcome(CURLcode code) {
    WebResponse response;
    curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &response.responseCode);
    if (code != CURLE_OK) {
        response.result = WebRequestResult::ConnectionError;
        if (tooLarge_ || code == CURLE_FILESIZE_EXCEEDED) {
            response.error = fmt::format("the reply is larger than {} bytes", request_.maxReplyBytes);
        } else {
            response.error =
                errorBuffer_[0] != '\0' ? std::string(errorBuffer_.data()) : curl_easy_strerror(code);
        }
        return response;
    }
    response.body = std::move(received_);
    if (response.responseCode >= 200 && response.responseCode < 300) {
        response.result = WebRequestResult::Success;
    } else {
        response.result = WebRequestResult::ProtocolError;
        response.error = HttpStatusText::ErrorText(response.responseCode, reason_);
    }
    return response;
}

} // namespace engine
