/*
 * Checks over raw connections how the server bounds and delimits request bodies. Login requests
 * are written by hand with a Content-Length or in chunks, so the tests control the framing byte by
 * byte and can see whether the connection stays open. Accepted bodies must leave it usable for a
 * next request, while refused ones must end it. The memory test runs the server as a child
 * process, so that its figures do not include the buffers of the test itself.
 */
#include "ChildServer.h"
#include "ProcessMemory.h"
#include "RawConnection.h"
#include "ServerHarness.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

namespace zereziv::server::test {
namespace {

const std::string kLogin =
    R"({"country":"France","pid":0,"platform":"android","channel":"Foreign_Google_Android"})";
constexpr const char* kJsonField = "Content-Type: application/json;charset=UTF-8\r\n";

// A login record padded with whitespace, which JSON allows around it, to size bytes.
std::string LoginOfSize(std::size_t size) {
    // size must be at least kLogin.size(): the subtraction is unsigned, so a smaller value wraps
    // to a huge count and the string constructor throws.
    return kLogin + std::string(size - kLogin.size(), ' ');
}

std::string LoginRequest(std::size_t size, bool chunked) {
    std::string body = LoginOfSize(size);
    if (chunked) {
        return PostRequest("/game//player/login", std::string(kJsonField) + "Transfer-Encoding: chunked\r\n",
                           Chunked(body, 64 * 1024));
    }
    return PostRequest("/game//player/login",
                       std::string(kJsonField) + "Content-Length: " + std::to_string(body.size()) + "\r\n", body);
}

struct BodyCase {
    // Becomes part of the test's name, so it must be unique and made of letters, digits and
    // underscores.
    const char* name;
    std::size_t size;
    bool chunked;
    int status;
};

class BodyLimit : public ::testing::TestWithParam<BodyCase> {};

TEST_P(BodyLimit, HoldsForEveryFraming) {
    const auto& c = GetParam();
    ServerHarness harness;
    RawConnection connection(harness.port());
    ASSERT_TRUE(connection.Send(LoginRequest(c.size, c.chunked)));
    auto reply = connection.ReadReply();
    EXPECT_EQ(reply.status, c.status) << reply.headers << reply.body;
    if (c.status == 200) {
        // HTTP 200 alone does not show that the login worked; the game's own result is the code
        // inside the body, 0 for success.
        EXPECT_EQ(ServerHarness::CodeOf({200, reply.body, {}, {}}), 0) << reply.body;
        // The whole body was read: the next request on the connection is found.
        ASSERT_TRUE(connection.Send(LoginRequest(kLogin.size(), false)));
        EXPECT_EQ(connection.ReadReply().status, 200);
    } else {
        // The rest of the body was never read, so the connection cannot go on.
        EXPECT_NE(reply.headers.find("Connection: close"), std::string::npos) << reply.headers;
        EXPECT_TRUE(connection.ClosedByServer(std::chrono::seconds(10)));
    }
    harness.Login();
}

// The sizes lie one byte either side of the limit. The accepted chunked case shows that the limit
// counts decoded bytes: with its chunk framing that request takes more than kMaxBody bytes on the
// wire.
INSTANTIATE_TEST_SUITE_P(Sizes, BodyLimit,
                         ::testing::Values(BodyCase{"under_with_length", Server::kMaxBody - 1, false, 200},
                                           BodyCase{"over_with_length", Server::kMaxBody + 1, false, 413},
                                           BodyCase{"under_chunked", Server::kMaxBody - 1, true, 200},
                                           BodyCase{"over_chunked", Server::kMaxBody + 1, true, 413}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(BodyLimitTest, AHundredMegabyteChunkedBodyIsRefusedWhileItArrivesInBoundedMemory) {
    TempFolder folder;
    auto child = ChildServer::Start((folder.path() / "server.db").string());
    {
        // Sends the largest accepted body first, so that memory the server acquires for ordinary
        // work is already part of the idle figure.
        RawConnection warmUp(child.port);
        ASSERT_TRUE(warmUp.Send(LoginRequest(Server::kMaxBody - 1, true)));
        ASSERT_EQ(warmUp.ReadReply().status, 200);
    }
    const std::int64_t idle = ProcessMemory::ResidentBytes(child.process);
    // Must come after the warm-up, or the peak would still include it.
    ProcessMemory::ResetPeak(child.process);

    constexpr std::size_t kTotal = 100'000'000;
    constexpr std::size_t kChunk = 64 * 1024;
    RawConnection connection(child.port);
    std::atomic<bool> answered{false};
    // Sending runs on its own thread because the answer is due while the body is still arriving;
    // the main thread is then already waiting for it.
    std::thread sender([&] {
        if (!connection.Send(PostRequest("/game//player/login",
                                         std::string(kJsonField) + "Transfer-Encoding: chunked\r\n", ""))) {
            return;
        }
        const std::string chunk = Chunked(std::string(kChunk, ' '), kChunk);
        // The last chunk is the five bytes of "0\r\n\r\n". Without it the body has no end, so a
        // server that waited for the end before answering would fail the test.
        const std::string part = chunk.substr(0, chunk.size() - 5);  // without the last chunk
        for (std::size_t sent = 0; sent < kTotal && !answered; sent += kChunk) {
            // A failed send is no test failure: the server may close the connection once it has
            // refused the body.
            if (!connection.Send(part)) {
                return;
            }
        }
    });
    auto reply = connection.ReadReply(std::chrono::seconds(60));
    // Set before the join, so that the sender stops at its next check instead of working through
    // the remaining chunks.
    answered = true;
    sender.join();
    EXPECT_EQ(reply.status, 413) << reply.headers;
    const std::int64_t peak = ProcessMemory::PeakResidentBytes(child.process);
    // 64 << 20 is 67108864 bytes, less than the 100000000 sent, so holding the whole body in
    // memory would exceed it.
    EXPECT_LT(peak - idle, 64 << 20) << "idle " << idle << " peak " << peak;

    // The others are served as before.
    RawConnection next(child.port);
    ASSERT_TRUE(next.Send(LoginRequest(kLogin.size(), false)));
    EXPECT_EQ(next.ReadReply().status, 200);
    child.Kill();
}

struct FramingCase {
    const char* name;
    // Complete header lines, each with its own line end, since they are appended to kJsonField as
    // they stand.
    std::string fields;
    int status;
};

class Framing : public ::testing::TestWithParam<FramingCase> {};

TEST_P(Framing, RefusesABodyWithoutACertainEnd) {
    const auto& c = GetParam();
    ServerHarness harness;
    RawConnection connection(harness.port());
    ASSERT_TRUE(connection.Send(PostRequest("/game//player/login", std::string(kJsonField) + c.fields, kLogin)));
    auto reply = connection.ReadReply();
    EXPECT_EQ(reply.status, c.status) << reply.headers << reply.body;
    if (c.status != 200) {
        EXPECT_TRUE(connection.ClosedByServer(std::chrono::seconds(10)));
    }
    harness.Login();
}

const std::string kLength = std::to_string(kLogin.size());

// Repeating the same length leaves the end of the body certain and is accepted. With two different
// lengths it is not: taking 3 would leave the rest of the login record to be read as the next
// request.
INSTANTIATE_TEST_SUITE_P(
    ContentLength, Framing,
    ::testing::Values(
        FramingCase{"one_length", ("Content-Length: " + kLength + "\r\n"), 200},
        FramingCase{"same_length_twice",
                    ("Content-Length: " + kLength + "\r\nContent-Length: " + kLength + "\r\n"), 200},
        FramingCase{"two_lengths", ("Content-Length: " + kLength + "\r\nContent-Length: 3\r\n"), 400},
        FramingCase{"two_lengths_in_one_field", ("Content-Length: " + kLength + ", 3\r\n"), 400},
        FramingCase{"length_not_a_number", "Content-Length: 8x\r\n", 400}),
    [](const auto& param) { return std::string(param.param.name); });

} // namespace
} // namespace zereziv::server::test
