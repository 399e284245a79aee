/*
 * Sends one blocking HTTP request through libcurl and gathers the outcome in an HttpReply. Send
 * sets up a fresh handle and points two callbacks at fields of the reply, which they fill while
 * curl_easy_perform runs. A failed transfer shows in the error field and not as an exception, so
 * callers have to look at the reply.
 */
#include "HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>

namespace zereziv::server::test {

namespace {

// libcurl may deliver one body in several pieces, so this appends. Returning a count other than
// the one received would make libcurl abort the transfer.
std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* target) {
    static_cast<std::string*>(target)->append(data, size * count);
    return size * count;
}

std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* target) {
    std::string line(data, size * count);
    auto colon = line.find(':');
    // A status line such as "HTTP/1.1 200 OK" and the blank line after the headers have no colon
    // and are skipped. "Content-Type: text/html\r\n" is stored as content-type with the value
    // text/html; a repeated name keeps its last value.
    if (colon != std::string::npos) {
        std::string name = line.substr(0, colon);
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) {
            return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        });
        std::string value = line.substr(colon + 1);
        value.erase(0, value.find_first_not_of(' '));
        value.erase(value.find_last_not_of("\r\n ") + 1);
        (*static_cast<std::map<std::string, std::string>*>(target))[name] = value;
    }
    return size * count;
}

} // namespace

HttpReply HttpClient::Send(const std::string& method, const std::string& url, const std::string& body,
                           const HeaderList& headers) {
    HttpReply reply;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy(curl_easy_init(), &curl_easy_cleanup);
    curl_slist* list = nullptr;
    for (const auto& [name, value] : headers) {
        list = curl_slist_append(list, (name + ": " + value).c_str());
    }
    // Without this libcurl sends "Expect: 100-continue" for large bodies and waits for the answer.
    list = curl_slist_append(list, "Expect:");
    // libcurl does not copy the list, so it has to live until the transfer is over.
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> listGuard(list, &curl_slist_free_all);
    char error[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(easy.get(), CURLOPT_URL, url.c_str());
    // The asterisk matches every host, so proxy settings in the environment do not divert the
    // request.
    curl_easy_setopt(easy.get(), CURLOPT_NOPROXY, "*");
    curl_easy_setopt(easy.get(), CURLOPT_HTTPHEADER, list);
    curl_easy_setopt(easy.get(), CURLOPT_ERRORBUFFER, error);
    curl_easy_setopt(easy.get(), CURLOPT_TIMEOUT, 30L);
    curl_easy_setopt(easy.get(), CURLOPT_WRITEFUNCTION, &OnBody);
    curl_easy_setopt(easy.get(), CURLOPT_WRITEDATA, &reply.body);
    curl_easy_setopt(easy.get(), CURLOPT_HEADERFUNCTION, &OnHeader);
    curl_easy_setopt(easy.get(), CURLOPT_HEADERDATA, &reply.headers);
    if (method == "POST") {
        curl_easy_setopt(easy.get(), CURLOPT_POST, 1L);
        // libcurl keeps this pointer instead of copying the bytes; body outlives the perform call.
        // The explicit size lets the body contain zero bytes.
        curl_easy_setopt(easy.get(), CURLOPT_POSTFIELDS, body.data());
        curl_easy_setopt(easy.get(), CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    } else if (method == "HEAD") {
        curl_easy_setopt(easy.get(), CURLOPT_NOBODY, 1L);
    } else {
        curl_easy_setopt(easy.get(), CURLOPT_CUSTOMREQUEST, method.c_str());
        if (!body.empty()) {
            curl_easy_setopt(easy.get(), CURLOPT_POSTFIELDS, body.data());
            curl_easy_setopt(easy.get(), CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
        }
    }
    CURLcode code = curl_easy_perform(easy.get());
    curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &reply.status);
    if (code != CURLE_OK) {
        // The buffer can stay empty on a failure, and then the general text for the code is used.
        reply.error = error[0] != '\0' ? error : curl_easy_strerror(code);
    }
    return reply;
}

} // namespace zereziv::server::test
