/*
 * Drives WebRequests against local servers, a refusing port and files, and checks results, error
 * texts, the bytes sent and the delivery of callbacks. Operations go through Track, which records
 * their deliveries in order, and the tests then poll the service by hand, since callbacks may run
 * only inside a poll. TestServer serves ordinary requests and can hold an answer back; RawServer
 * is used where the exact bytes of a request or reply matter.
 */
#include "engine/io/web/WebRequests.h"

#include "RawServer.h"
#include "TestServer.h"
#include "engine/core/Debug.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

namespace engine {
namespace {

using namespace std::chrono_literals;
using test::RawServer;
using test::TestServer;

// With a sleep of 1 ms after each poll, a wait gives up after three seconds at the earliest.
constexpr int kMaxPolls = 3000;

// A loopback port that refuses connections: bound, so nobody else takes it, but not listening.
class RefusingPort {
public:
    // The port in the zeroed address is 0, so bind picks a free one and getsockname writes it back
    // into the same address.
    RefusingPort() : fd_(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        // The order matters: bind needs an open socket, and getsockname has a port to report only
        // after the bind.
        if (fd_ < 0 || bind(fd_, generic, length) != 0 || getsockname(fd_, generic, &length) != 0) {
            ADD_FAILURE() << "cannot bind a loopback socket";
        }
        port_ = ntohs(address.sin_port);
    }
    // Closing gives the port back to the system, so the object has to outlive the requests aimed
    // at it.
    ~RefusingPort() { close(fd_); }
    RefusingPort(const RefusingPort&) = delete;
    RefusingPort& operator=(const RefusingPort&) = delete;
    int Port() const { return port_; }

private:
    int fd_;
    int port_ = 0;
};

class TempFolder {
public:
    TempFolder() {
        // mkdtemp overwrites the six X characters in place, so it needs a writable string of its
        // own.
        std::string pattern = (std::filesystem::temp_directory_path() / "web-test-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    ~TempFolder() {
        // With an error code, remove_all reports a failed removal there instead of throwing out of
        // the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Every request is tracked: its callbacks must run inside Poll, and once.
class WebRequestsTest : public ::testing::Test {
protected:
    // Wrap the call that starts a request in this, before any poll: the first check fails if the
    // operation is done already. The same operation comes back, so the call can be used as an
    // expression.
    std::shared_ptr<WebRequestOperation> Track(std::shared_ptr<WebRequestOperation> operation) {
        EXPECT_FALSE(operation->IsDone()) << "completed inside the call that started it";
        operation->OnCompleted([this](AsyncOperation& done) {
            EXPECT_TRUE(polling_) << "completed outside Poll";
            // Only the address is kept, to compare identity and order; it is never followed, so an
            // entry may outlive its operation.
            deliveries_.push_back(&done);
        });
        return operation;
    }

    void PollOnce() {
        polling_ = true;
        web_->Poll();
        polling_ = false;
    }

    // Each round polls before it looks, so at least one poll runs even when the condition holds
    // already.
    bool PollUntil(const std::function<bool()>& condition) {
        for (int i = 0; i < kMaxPolls; ++i) {
            PollOnce();
            if (condition()) {
                return true;
            }
            std::this_thread::sleep_for(1ms);
        }
        return false;
    }

    bool PollUntilDone(const std::shared_ptr<WebRequestOperation>& operation) {
        return PollUntil([&] { return operation->IsDone(); });
    }

    // More polls after the work is over, so that a second delivery would show.
    void Settle() {
        for (int i = 0; i < 20; ++i) {
            PollOnce();
            std::this_thread::sleep_for(1ms);
        }
    }

    std::size_t Deliveries(const std::shared_ptr<WebRequestOperation>& operation) const {
        return static_cast<std::size_t>(std::count(deliveries_.begin(), deliveries_.end(), operation.get()));
    }

    static std::string DataFile(const char* name) { return std::string(ZZ_TEST_DATA_DIR) + "/" + name; }

    TestServer server_;
    // Declared after the server: its connections close before the server stops.
    std::unique_ptr<WebRequests> web_ = std::make_unique<WebRequests>();
    std::vector<const AsyncOperation*> deliveries_;
    bool polling_ = false;
};

TEST_F(WebRequestsTest, PostSendsUrlHeadersAndBodyVerbatim) {
    struct Case {
        const char* name;
        std::string target;
        std::vector<WebHeader> headers;
        std::string body;
    };
    const std::vector<Case> cases = {
        {"json with the game's headers",
         "/api/login",
         {{"Content-Type", "application/json;charset=UTF-8"}, {"token", "t-0123"}, {"pid", "42"}},
         R"({"name":"Ann","coins":12})"},
        {"doubled slash, empty body", "/api//heart", {{"token", "t-0123"}}, ""},
        {"the four characters null",
         "/api/save",
         {{"Content-Type", "application/json;charset=UTF-8"}},
         "null"},
        {"raw bytes without a content type", "/upload", {}, std::string("a\0b\xff", 4)},
        {"dot segments stay", "/a/./b/../c", {}, "x"},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        const auto operation = Track(web_->Post(server_.Url(c.target), c.headers, c.body));
        ASSERT_TRUE(PollUntilDone(operation));

        EXPECT_EQ(operation->Result(), WebRequestResult::Success);
        EXPECT_EQ(operation->ResponseCode(), 200);
        EXPECT_EQ(operation->Error(), "");
        EXPECT_EQ(operation->Text(), c.body);

        // The count grows by exactly one per case, so a request sent twice would show here: after
        // the second case it has to be 2.
        ASSERT_EQ(server_.SeenCount(), i + 1);
        const test::SeenRequest seen = server_.Seen().back();
        EXPECT_EQ(seen.method, "POST");
        EXPECT_EQ(seen.target, c.target);
        EXPECT_EQ(seen.body, c.body);
        const auto header = [&](const char* name) {
            // A missing header gives a marker instead of an empty string, so that absent and empty
            // can be told apart.
            const auto found = seen.headers.find(name);
            return found == seen.headers.end() ? std::string("(absent)") : found->second;
        };
        // An empty body must still announce its length, as "0".
        EXPECT_EQ(header("Content-Length"), std::to_string(c.body.size()));
        // libcurl can add "Expect: 100-continue" to a post by itself; none may reach the server.
        EXPECT_EQ(header("Expect"), "(absent)");
        bool hasContentType = false;
        for (const auto& given : c.headers) {
            EXPECT_EQ(header(given.name.c_str()), given.value) << given.name;
            // The lookup above finds one entry only. The count shows that the given header did not
            // go out beside a second one of the same name.
            EXPECT_EQ(seen.headers.count(given.name), 1u) << given.name;
            hasContentType = hasContentType || given.name == "Content-Type";
        }
        // libcurl labels a post as form data when no content type is given, so its absence has to
        // be checked.
        if (!hasContentType) {
            EXPECT_EQ(header("Content-Type"), "(absent)");
        }
    }
    Settle();
    EXPECT_EQ(deliveries_.size(), cases.size());
}

TEST_F(WebRequestsTest, GetGivesTheBodyAsTextAndBytes) {
    const auto operation = Track(web_->Get(server_.Url("/binary")));
    ASSERT_TRUE(PollUntilDone(operation));

    EXPECT_EQ(operation->Result(), WebRequestResult::Success);
    EXPECT_EQ(operation->Text(), TestServer::BinaryBody());
    // Written out by hand, so the test does not rest on BinaryBody() alone. The zero would cut a
    // text handled as a C string, and 0xff and 0xfe are not valid UTF-8.
    const std::vector<std::uint8_t> expected = {0x00, 0x01, 'z', 'z', 0xff, 0xfe};
    EXPECT_EQ(std::vector<std::uint8_t>(operation->Bytes().begin(), operation->Bytes().end()), expected);
    EXPECT_EQ(server_.Seen().at(0).method, "GET");
}

TEST_F(WebRequestsTest, StatusOutsideSuccessIsAnHttpError) {
    struct Case {
        std::string target;
        bool post;
        long code;
        const char* error;
        const char* body;
    };
    // These replies did arrive, so the status and the body stay readable beside the error, which
    // is the status line without its line break.
    const Case cases[] = {
        {"/status/404", false, 404, "HTTP/1.1 404 Not Found", "status body"},
        {"/status/500", true, 500, "HTTP/1.1 500 Internal Server Error", "status body"},
        {"/status/503", true, 503, "HTTP/1.1 503 Service Unavailable", "status body"},
        // A redirect is not followed: it is the answer.
        {"/redirect", false, 302, "HTTP/1.1 302 Found", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        const auto operation =
            Track(c.post ? web_->Post(server_.Url(c.target), {}, "{}") : web_->Get(server_.Url(c.target)));
        ASSERT_TRUE(PollUntilDone(operation));
        EXPECT_EQ(operation->Result(), WebRequestResult::ProtocolError);
        EXPECT_EQ(operation->ResponseCode(), c.code);
        EXPECT_EQ(operation->Error(), c.error);
        EXPECT_EQ(operation->Text(), c.body);
    }
    Settle();
    // A followed redirect would have left "/target" in the server's record.
    EXPECT_FALSE(server_.SawTarget("/target"));
    EXPECT_EQ(deliveries_.size(), std::size(cases));
}

// What goes on the wire, byte for byte, where a full server would tidy the request up.
TEST_F(WebRequestsTest, EmptyHeaderValueAndEmptyBodyGoOutAsGiven) {
    // RawServer answers a single connection, so each exchange needs a new one. The length of 2
    // matches "ok".
    RawServer raw("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok");
    const auto operation = Track(web_->Post(raw.Url("//heart"), {{"token", ""}, {"pid", "7"}}, ""));
    ASSERT_TRUE(PollUntilDone(operation));
    EXPECT_EQ(operation->Result(), WebRequestResult::Success);
    EXPECT_EQ(operation->Text(), "ok");

    const std::string request = raw.Request();
    EXPECT_TRUE(request.starts_with("POST //heart HTTP/1.1\r\n")) << request;
    // The line breaks on both sides pin the whole header line, with nothing after the colon.
    // libcurl leaves out a header handed to it as a name and a bare colon, so an empty value does
    // not get through by itself.
    EXPECT_NE(request.find("\r\ntoken:\r\n"), std::string::npos) << request;
    EXPECT_NE(request.find("\r\npid: 7\r\n"), std::string::npos) << request;
    EXPECT_NE(request.find("\r\nContent-Length: 0\r\n"), std::string::npos) << request;
    EXPECT_EQ(request.find("Content-Type"), std::string::npos) << request;
    // The request ends with the blank line after the head, so no body bytes follow it.
    EXPECT_TRUE(request.ends_with("\r\n\r\n")) << request;
}

TEST_F(WebRequestsTest, ReplyStatusLineDecidesTheResult) {
    struct Case {
        const char* name;
        std::string reply;
        WebRequestResult result;
        long code;
        // Null where the text is left open: the test then asks only that there is one.
        const char* error;
    };
    // A reason sent by the server is kept even when it is not the usual one for the code; without
    // one, the registered reason fills in, or "Unknown" for 599. An interim 100 is passed over, so
    // the 404 after it counts. Without a readable status line there is no code, and the result is
    // a connection error with code 0.
    const Case cases[] = {
        {"the server's own reason", "HTTP/1.1 500 Server Exploded\r\nContent-Length: 0\r\n\r\n",
         WebRequestResult::ProtocolError, 500, "HTTP/1.1 500 Server Exploded"},
        {"no reason: the registered one", "HTTP/1.1 503\r\nContent-Length: 0\r\n\r\n",
         WebRequestResult::ProtocolError, 503, "HTTP/1.1 503 Service Unavailable"},
        {"no reason, unregistered code", "HTTP/1.1 599 \r\nContent-Length: 0\r\n\r\n",
         WebRequestResult::ProtocolError, 599, "HTTP/1.1 599 Unknown"},
        {"an interim status first",
         "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 404 Gone Away\r\nContent-Length: 0\r\n\r\n",
         WebRequestResult::ProtocolError, 404, "HTTP/1.1 404 Gone Away"},
        {"a 2xx other than 200", "HTTP/1.1 204 No Content\r\n\r\n", WebRequestResult::Success, 204, ""},
        {"connection dropped without a reply", "", WebRequestResult::ConnectionError, 0, nullptr},
        {"a malformed reply", "garbage\r\n\r\n", WebRequestResult::ConnectionError, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RawServer raw(c.reply);
        const auto operation = Track(web_->Post(raw.Url("/api/heart"), {}, "{}"));
        ASSERT_TRUE(PollUntilDone(operation));
        EXPECT_EQ(operation->Result(), c.result);
        EXPECT_EQ(operation->ResponseCode(), c.code);
        if (c.error != nullptr) {
            EXPECT_EQ(operation->Error(), c.error);
        } else {
            EXPECT_NE(operation->Error(), "");
        }
    }
}

TEST_F(WebRequestsTest, AReplyLongerThanTheCapIsANetworkError) {
    // The default cap is 16 * 1024 * 1024 = 16777216 bytes. The cases below set it to 10, so that
    // short replies can reach it.
    EXPECT_EQ(WebRequestOptions{}.maxReplyBytes, std::size_t{16} * 1024 * 1024);
    struct Case {
        const char* name;
        std::string reply;
        WebRequestResult result;
    };
    // Ten bytes fit and eleven do not. The announced length gives the excess away at once; the
    // reply that runs to the end of the stream shows it only as bytes arrive. The chunks hold 6
    // and 5 bytes, each under the cap, so only a running total of 11 finds it.
    const Case cases[] = {
        {"at the cap", "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\n0123456789", WebRequestResult::Success},
        {"over the cap, announced", "HTTP/1.1 200 OK\r\nContent-Length: 11\r\n\r\n01234567890",
         WebRequestResult::ConnectionError},
        {"over the cap, until the end of the stream", "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n01234567890",
         WebRequestResult::ConnectionError},
        {"over the cap, chunked", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n6\r\n012345\r\n5\r\n67890\r\n0\r\n\r\n",
         WebRequestResult::ConnectionError},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RawServer raw(c.reply);
        WebRequestOptions options;
        options.maxReplyBytes = 10;
        const auto operation = Track(web_->Post(raw.Url("/api/heart"), {}, "{}", options));
        ASSERT_TRUE(PollUntilDone(operation));
        EXPECT_EQ(operation->Result(), c.result);
        if (c.result == WebRequestResult::Success) {
            EXPECT_EQ(operation->Text(), "0123456789");
        } else {
            EXPECT_EQ(operation->Error(), "the reply is larger than 10 bytes");
            // The part received before the cap was passed is not handed out.
            EXPECT_EQ(operation->Text(), "");
        }
    }
}

TEST_F(WebRequestsTest, TransportFailuresAreNetworkErrors) {
    // Lives until the end of the test, so the port stays taken and refusing while the cases run.
    RefusingPort refusing;
    struct Case {
        const char* name;
        std::string url;
        const char* errorPart;
    };
    const Case cases[] = {
        {"connection refused", "http://127.0.0.1:" + std::to_string(refusing.Port()) + "/api/login",
         "Couldn't connect to server"},
        // The server speaks plain HTTP: the TLS handshake fails and verification stays on.
        {"https to a plain server", server_.Url("/api/login", "https"), "SSL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto operation = Track(web_->Post(c.url, {{"token", "t"}}, "{}"));
        ASSERT_TRUE(PollUntilDone(operation));
        EXPECT_EQ(operation->Result(), WebRequestResult::ConnectionError);
        EXPECT_EQ(operation->ResponseCode(), 0);
        // Only a part is compared, because the rest of the message comes from the transport and
        // TLS libraries.
        EXPECT_NE(operation->Error().find(c.errorPart), std::string::npos) << operation->Error();
        EXPECT_EQ(operation->Text(), "");
    }
    Settle();
    EXPECT_EQ(deliveries_.size(), std::size(cases));
}

TEST_F(WebRequestsTest, RequestsInFlightCompleteInCompletionOrderEachOnce) {
    // Started first but held at the gate, so it has to finish last.
    const auto slow = Track(web_->Post(server_.Url("/gate/slow"), {}, "slow"));
    const auto fast = Track(web_->Post(server_.Url("/fast"), {}, "fast"));
    const auto file = Track(web_->Get("file://" + DataFile("ca.pem")));

    // Both conditions are needed: the end of the fast request does not prove that the slow one has
    // reached the server, and only then is it really in flight.
    ASSERT_TRUE(PollUntil([&] { return fast->IsDone() && server_.SawTarget("/gate/slow"); }));
    EXPECT_FALSE(slow->IsDone());
    server_.OpenGate();
    ASSERT_TRUE(PollUntilDone(slow));
    Settle();

    // The order of completion, not of starting: the file was asked for last but is ready at the
    // first poll, the fast post needs a round trip, and the slow one waits for the gate.
    const std::vector<const AsyncOperation*> expected = {file.get(), fast.get(), slow.get()};
    EXPECT_EQ(deliveries_, expected);
    EXPECT_EQ(slow->Text(), "slow");
    EXPECT_EQ(fast->Text(), "fast");
}

TEST_F(WebRequestsTest, AbortedRequestIsNeverDelivered) {
    for (const bool reachedServer : {false, true}) {
        SCOPED_TRACE(reachedServer ? "aborted while the server holds it" : "aborted before the first poll");
        // Both rounds share the fixture, so the record is emptied to count each round by itself.
        deliveries_.clear();
        const std::string target = reachedServer ? "/gate/held" : "/gate/early";
        const auto aborted = Track(web_->Post(server_.Url(target), {}, "x"));
        if (reachedServer) {
            // Without this wait the abort could come before the request was sent, which is the
            // other round's case.
            ASSERT_TRUE(PollUntil([&] { return server_.SawTarget(target); }));
        }
        web_->Abort(aborted);
        EXPECT_TRUE(aborted->IsAborted());

        // A second request shows that the service still works after an abort, and its polls give
        // the aborted one time to be delivered by mistake.
        const auto later = Track(web_->Get(server_.Url("/later")));
        ASSERT_TRUE(PollUntilDone(later));
        Settle();

        // An aborted operation never counts as done, so code that waits for IsDone() alone would
        // wait for ever; IsAborted() tells the two apart.
        EXPECT_FALSE(aborted->IsDone());
        EXPECT_EQ(aborted->Result(), WebRequestResult::Aborted);
        EXPECT_EQ(Deliveries(aborted), 0u);
        // Aborted before the first poll, the request never reaches the server; aborted while held,
        // it is in the record already.
        EXPECT_EQ(server_.SawTarget(target), reachedServer);

        // Aborting a finished request changes nothing: the result stays a success and the single
        // delivery stands.
        web_->Abort(later);
        EXPECT_EQ(later->Result(), WebRequestResult::Success);
        EXPECT_EQ(Deliveries(later), 1u);
    }
}

TEST_F(WebRequestsTest, AbortFromACallbackStopsARequestFinishedInTheSamePoll) {
    const auto first = Track(web_->Get("file://" + DataFile("ca.pem")));
    const auto second = Track(web_->Get("file://" + DataFile("server.pem")));
    // Runs beside the callback that Track added. Both files are due in the same poll and this one
    // was started first, so the abort comes while the second is still undelivered.
    first->OnCompleted([&](AsyncOperation&) { web_->Abort(second); });

    // One poll has to be enough for the first file; the polls in Settle would bring out a late
    // delivery of the second.
    PollOnce();
    Settle();
    EXPECT_TRUE(first->IsDone());
    EXPECT_FALSE(second->IsDone());
    EXPECT_TRUE(second->IsAborted());
    EXPECT_EQ(Deliveries(second), 0u);
}

TEST_F(WebRequestsTest, TimeoutEndsTheRequestAsANetworkError) {
    // No test code opens this gate, so only the timeout can end the request. Its 100 ms lie well
    // within the three seconds that polling lasts; the server's destructor frees the handler
    // later.
    const auto operation = Track(web_->Post(server_.Url("/gate/never"), {}, "{}", {.timeout = 100ms}));
    ASSERT_TRUE(PollUntilDone(operation));
    EXPECT_EQ(operation->Result(), WebRequestResult::ConnectionError);
    EXPECT_NE(operation->Error().find("timed out"), std::string::npos) << operation->Error();
}

TEST_F(WebRequestsTest, FileUrlsCompleteAtTheNextPoll) {
    TempFolder folder;
    // The space and the colon go into the URL as they are, without percent-encoding, so the
    // service has to take the path literally.
    const std::filesystem::path present = folder.Path() / "save 01:02.bin";
    // The temporary stream closes at the end of the statement, so the bytes are in the file before
    // it is read.
    std::ofstream(present, std::ios::binary) << TestServer::BinaryBody();
    std::filesystem::create_directory(folder.Path() / "folder");

    struct Case {
        const char* name;
        std::filesystem::path path;
        WebRequestResult result;
        std::string text;
        std::string error;
    };
    const Case cases[] = {
        {"present", present, WebRequestResult::Success, TestServer::BinaryBody(), ""},
        {"missing", folder.Path() / "missing.png", WebRequestResult::ConnectionError, "",
         "file not found: " + (folder.Path() / "missing.png").string()},
        {"a folder", folder.Path() / "folder", WebRequestResult::ConnectionError, "",
         "not a file: " + (folder.Path() / "folder").string()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto operation = Track(web_->Get("file://" + c.path.string()));
        // One poll and no waiting loop: a file request has to be finished by the very next poll,
        // and failures must keep to that too.
        PollOnce();
        ASSERT_TRUE(operation->IsDone());
        EXPECT_EQ(operation->Result(), c.result);
        EXPECT_EQ(operation->Text(), c.text);
        EXPECT_EQ(operation->Error(), c.error);
    }
}

TEST_F(WebRequestsTest, RefusedRequestsSendNothingAndFailAtTheNextPoll) {
    // Placed in the query, a header value and the body, so that the search of the log below
    // catches a leak from each of them.
    const std::string secret = "s3cret-value";
    struct Case {
        const char* name;
        std::string url;
        std::vector<WebHeader> headers;
        bool post;
        // The beginning of the error; for a malformed URL the rest is left open.
        const char* error;
    };
    const Case cases[] = {
        {"plain http to a public address",
         "http://192.0.2.1/api/login?token=" + secret,
         {{"token", secret}},
         true,
         "plain http is allowed only to loopback hosts, not to 192.0.2.1; use https"},
        {"plain http to a name",
         "http://example.com/api/login",
         {},
         true,
         "plain http is allowed only to loopback hosts, not to example.com; use https"},
        {"plain http to a public IPv6 address",
         "http://[2001:db8::1]/x",
         {},
         false,
         "plain http is allowed only to loopback hosts, not to [2001:db8::1]; use https"},
        {"another scheme", "ftp://127.0.0.1/x", {}, false, "unsupported URL scheme \"ftp\""},
        {"no scheme", "127.0.0.1/x", {}, false, "malformed URL: "},
        {"a file URL posted", "file:///tmp/x", {}, true, "a file URL can only be read"},
        {"a line break in a header value",
         server_.Url("/api/login"),
         {{"token", secret + "\r\nX-Evil: 1"}},
         true,
         "invalid value for header token"},
        {"a space in a header name",
         server_.Url("/api/login"),
         {{"to ken", "1"}},
         true,
         "invalid header name"},
    };
    // Emptied so that the count of warnings and the first entry below belong to these cases.
    Debug::ClearJournal();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto operation =
            Track(c.post ? web_->Post(c.url, c.headers, secret + "-body") : web_->Get(c.url));
        PollOnce();
        ASSERT_TRUE(operation->IsDone());
        EXPECT_EQ(operation->Result(), WebRequestResult::ConnectionError);
        EXPECT_TRUE(operation->Error().starts_with(c.error)) << operation->Error();
    }
    Settle();
    // The two cases with bad headers aim at the running server, so a count of zero shows that
    // headers are checked before anything is sent. The line break would otherwise start a header
    // of its own.
    EXPECT_EQ(server_.SeenCount(), 0u);
    // One warning for each refused request, no more and no fewer.
    EXPECT_EQ(Debug::Count(LogLevel::Warning), std::size(cases));
    for (const auto& entry : Debug::Journal()) {
        EXPECT_EQ(entry.text.find(secret), std::string::npos) << entry.text;
    }
    // The log names the method and the path, so a refusal can be traced although the query is left
    // out.
    EXPECT_NE(Debug::Journal().at(0).text.find("POST /api/login"), std::string::npos)
        << Debug::Journal().at(0).text;
}

TEST_F(WebRequestsTest, LoopbackNameIsServedOverPlainHttp) {
    const auto operation =
        Track(web_->Post("http://localhost:" + std::to_string(server_.Port()) + "/hi", {}, "hi"));
    ASSERT_TRUE(PollUntilDone(operation));
    EXPECT_EQ(operation->Result(), WebRequestResult::Success);
    EXPECT_EQ(operation->Text(), "hi");
}

TEST_F(WebRequestsTest, DestroyingTheServiceDeliversNothing) {
    // A service apart from the fixture's, so that it can be destroyed in the middle of the test.
    auto web = std::make_unique<WebRequests>();
    WebRequests::SetCurrent(web.get());
    const auto held = Track(web->Post(server_.Url("/gate/held"), {}, "x"));
    // PollUntil drives the fixture's service, so this one is polled by hand. The polling flag
    // stays down meanwhile, and a callback run here would fail the test.
    for (int i = 0; i < kMaxPolls && !server_.SawTarget("/gate/held"); ++i) {
        web->Poll();
        std::this_thread::sleep_for(1ms);
    }
    ASSERT_TRUE(server_.SawTarget("/gate/held"));
    // Never polled, so at destruction one request is held by the server and one has not been
    // looked at yet.
    const auto file = Track(web->Get("file://" + DataFile("ca.pem")));

    EXPECT_EQ(WebRequests::Current(), web.get());
    web.reset();
    // Destroying the current service also clears the pointer to it, so nobody is left with a
    // dangling one.
    EXPECT_EQ(WebRequests::Current(), nullptr);
    // The answer now goes out to a client that is gone, and must not turn into a delivery.
    server_.OpenGate();
    Settle();

    for (const auto& operation : {held, file}) {
        EXPECT_FALSE(operation->IsDone());
        EXPECT_TRUE(operation->IsAborted());
    }
    EXPECT_TRUE(deliveries_.empty());
}

// TLS through a server whose certificate names only 127.0.0.1 and comes from a test CA.
TEST_F(WebRequestsTest, HttpsVerifiesTheCertificateAndTheHostName) {
    TestServer tls(DataFile("server.pem"), DataFile("server.key"));
    const std::string port = std::to_string(tls.Port());
    struct Case {
        const char* name;
        std::string url;
        bool trustTestCa;
        WebRequestResult result;
        const char* error;
    };
    // All three cases reach the same server, so only trust and the name differ. The second has to
    // fail right after the first succeeded: neither the earlier CA file nor a connection verified
    // with it may carry over.
    const Case cases[] = {
        {"trusted issuer, matching address", "https://127.0.0.1:" + port + "/secure", true,
         WebRequestResult::Success, ""},
        {"issuer not trusted", "https://127.0.0.1:" + port + "/secure", false,
         WebRequestResult::ConnectionError,
         "SSL certificate problem: unable to get local issuer certificate"},
        {"host name not in the certificate", "https://localhost:" + port + "/secure", true,
         WebRequestResult::ConnectionError,
         "SSL: no alternative certificate subject name matches target host name 'localhost'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the request is started, so that it applies to this case.
        web_->SetCaFile(c.trustTestCa ? DataFile("ca.pem") : "");
        const auto operation = Track(web_->Post(c.url, {}, "over tls"));
        ASSERT_TRUE(PollUntilDone(operation));
        EXPECT_EQ(operation->Result(), c.result);
        EXPECT_EQ(operation->Error(), c.error);
        EXPECT_EQ(operation->Text(), c.result == WebRequestResult::Success ? "over tls" : "");
    }
    // The TLS server is local and goes before the fixture's members, so the service is dropped
    // here to close its connections before that server stops.
    web_.reset();
}

} // namespace
} // namespace engine
