#include "device/Gb2312ByteCount.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using engine::device::Gb2312ByteCount;

TEST(Gb2312ByteCountTest, CountsEachCodePointAsGb2312Does) {
    struct CountCase {
        std::string text;
        std::size_t bytes;
    };
    const CountCase cases[] = {
        {"", 0},
        {"abc", 3},
        {"张三", 4},
        {"é", 2},             // row 8 of GB2312
        {"😀", 1},             // outside: the "?" replacement
        {"abcdefghijkl", 12}, // twelve one-byte characters reach the limit of 12
        {"张三李四王五", 12}, // as do six hanzi
        {"Ωжア", 6},          // Greek, Cyrillic and kana rows
        {"ＡＢ", 4},          // full-width forms
        {"a张😀€", 5},         // the euro sign is not in GB2312
        {"\xff", 1},          // a byte that is not UTF-8 counts one as well
        {"a\xe5\xbc", 3},     // as does each byte of a cut sequence
    };
    Gb2312ByteCount counter;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(counter.Count(c.text), c.bytes);
        EXPECT_EQ(Gb2312ByteCount::Of(c.text), c.bytes);
    }
}

} // namespace
