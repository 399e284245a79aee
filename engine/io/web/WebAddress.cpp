/*
 * Splits a URL into scheme, host and path with libcurl's own parser and tells whether the host is
 * this machine. Parse reports failure through error_ in the address it returns, leaving the other
 * parts unset.
 */
#include "engine/io/web/WebAddress.h"

#include <curl/curl.h>

#include <arpa/inet.h>
#include <netinet/in.h>

#include <algorithm>
#include <cctype>
#include <memory>

namespace engine {
namespace {

struct UrlDeleter {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};

// One part of a parsed URL; empty when the URL has no such part.
std::string Part(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    if (curl_url_get(url, part, &text, 0) != CURLUE_OK || text == nullptr) {
        return {};
    }
    std::string value(text);
    // libcurl allocated the text, so it must be released with curl_free, after the copy is made.
    curl_free(text);
    return value;
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

WebAddress WebAddress::Parse(const std::string& url) {
    WebAddress address;
    std::unique_ptr<CURLU, UrlDeleter> parsed(curl_url());
    if (!parsed) {
        address.error_ = "out of memory";
        return address;
    }
    // No scheme guessing: a URL without one is malformed rather than silently plain http.
    const CURLUcode code =
        curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), CURLU_NON_SUPPORT_SCHEME | CURLU_PATH_AS_IS);
    if (code != CURLUE_OK) {
        address.error_ = std::string("malformed URL: ") + curl_url_strerror(code);
        return address;
    }
    // Schemes that libcurl does not support parse as well, so a caller has to check the scheme;
    // lower case makes that a plain comparison.
    address.scheme_ = Lower(Part(parsed.get(), CURLUPART_SCHEME));
    address.host_ = Part(parsed.get(), CURLUPART_HOST);
    address.path_ = Part(parsed.get(), CURLUPART_PATH);
    return address;
}

// No name is looked up: apart from "localhost", only a literal address can count.
bool WebAddress::IsLoopback() const {
    if (Lower(host_) == "localhost") {
        return true;
    }
    in_addr v4{};
    if (inet_pton(AF_INET, host_.c_str(), &v4) == 1) {
        return (ntohl(v4.s_addr) >> 24) == 127;
    }
    // An IPv6 host keeps its URL brackets, which inet_pton does not accept: "[::1]" is tested as
    // "::1".
    if (host_.size() > 2 && host_.front() == '[' && host_.back() == ']') {
        const std::string bare = host_.substr(1, host_.size() - 2);
        in6_addr v6{};
        return inet_pton(AF_INET6, bare.c_str(), &v6) == 1 && IN6_IS_ADDR_LOOPBACK(&v6);
    }
    return false;
}

} // namespace engine
