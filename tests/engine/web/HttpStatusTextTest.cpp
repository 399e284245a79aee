/*
 * Checks how the reason phrase is cut out of an HTTP status line and how an error text is built
 * from a code and a reason, with a fallback when the reason is empty.
 */
#include "engine/io/web/HttpStatusText.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(HttpStatusTextTest, ReasonComesFromTheStatusLine) {
    struct Case {
        const char* line;
        const char* reason;
    };
    // Spaces inside the phrase are kept, while trailing ones and the line end are dropped. A
    // status line without a phrase and a line that is no status line both give an empty string.
    const Case cases[] = {
        {"HTTP/1.1 404 Not Found\r\n", "Not Found"},
        {"HTTP/1.1 500 Internal Server Error\r\n", "Internal Server Error"},
        {"HTTP/1.0 418 I'm a teapot  \r\n", "I'm a teapot"},
        {"HTTP/2 404 \r\n", ""},
        {"HTTP/2 404\r\n", ""},
        {"Content-Type: text/plain\r\n", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HttpStatusText::ReasonFromStatusLine(c.line), c.reason) << c.line;
    }
}

TEST(HttpStatusTextTest, ErrorTextFallsBackToTheRegisteredPhrase) {
    struct Case {
        long code;
        const char* reason;
        const char* text;
    };
    // A reason that was sent wins over the registered phrase, as "Server Exploded" does for 500. A
    // code with no known phrase, such as 599, reads "Unknown".
    const Case cases[] = {
        {404, "", "HTTP/1.1 404 Not Found"},   {500, "", "HTTP/1.1 500 Internal Server Error"},
        {502, "", "HTTP/1.1 502 Bad Gateway"}, {500, "Server Exploded", "HTTP/1.1 500 Server Exploded"},
        {599, "", "HTTP/1.1 599 Unknown"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HttpStatusText::ErrorText(c.code, c.reason), c.text) << c.code;
    }
}

} // namespace
} // namespace engine
