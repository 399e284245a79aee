/*
 * Checks how WebAddress::Parse splits a URL and which hosts it counts as loopback, with a table of
 * readable URLs and a list of unreadable ones that must give an invalid address with an error
 * text.
 */
#include "engine/io/web/WebAddress.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(WebAddressTest, ReadsSchemeHostPathAndLoopback) {
    struct Case {
        const char* url;
        const char* scheme;
        const char* host;
        const char* path;
        bool loopback;
    };
    const Case cases[] = {
        {"http://127.0.0.1:8080/api//login?token=x", "http", "127.0.0.1", "/api//login", true},
        {"http://127.9.200.1/", "http", "127.9.200.1", "/", true},
        {"HTTP://LocalHost:80/a", "http", "LocalHost", "/a", true},
        {"http://[::1]:8080/a", "http", "[::1]", "/a", true},
        // libcurl writes other spellings of an address in their usual form before the check.
        {"http://[0:0:0:0:0:0:0:1]/a", "http", "[::1]", "/a", true},
        {"http://127.1/", "http", "127.0.0.1", "/", true},
        {"http://2130706433/", "http", "127.0.0.1", "/", true},
        {"https://example.com/a/./b", "https", "example.com", "/a/./b", false},
        {"http://128.0.0.1/", "http", "128.0.0.1", "/", false},
        {"http://192.0.2.1/", "http", "192.0.2.1", "/", false},
        {"http://127.0.0.1.example.com/", "http", "127.0.0.1.example.com", "/", false},
        {"http://localhost.example.com/", "http", "localhost.example.com", "/", false},
        {"http://[::2]/", "http", "[::2]", "/", false},
        {"http://[::ffff:127.0.0.1]/", "http", "[::ffff:127.0.0.1]", "/", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        const WebAddress address = WebAddress::Parse(c.url);
        ASSERT_TRUE(address.IsValid()) << address.Error();
        EXPECT_EQ(address.Scheme(), c.scheme);
        EXPECT_EQ(address.Host(), c.host);
        EXPECT_EQ(address.Path(), c.path);
        EXPECT_EQ(address.IsLoopback(), c.loopback);
    }
}

TEST(WebAddressTest, UnreadableUrlIsInvalid) {
    // In turn: nothing at all, no scheme, no host, and a space inside the host.
    for (const char* url : {"", "127.0.0.1/x", "http://", "http://exa mple.com/"}) {
        const WebAddress address = WebAddress::Parse(url);
        EXPECT_FALSE(address.IsValid()) << url;
        EXPECT_TRUE(address.Error().starts_with("malformed URL: ")) << url;
    }
}

} // namespace
} // namespace engine
