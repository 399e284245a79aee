#pragma once

#include <cstddef>
#include <iconv.h>
#include <string_view>

namespace engine::device {

// How many bytes a text takes in GB2312, as the name check counts them: code point by code
// point through glibc's iconv, a code point it converts counts its bytes, one it refuses counts
// 1 (the "?" an encoder puts in its place). A byte that is not valid UTF-8 counts 1 as well.
class Gb2312ByteCount {
public:
    Gb2312ByteCount();
    ~Gb2312ByteCount();
    Gb2312ByteCount(const Gb2312ByteCount&) = delete;
    Gb2312ByteCount& operator=(const Gb2312ByteCount&) = delete;

    std::size_t Count(std::string_view utf8);

    // Through one converter kept for the process (main thread only).
    static std::size_t Of(std::string_view utf8);

private:
    iconv_t toUtf32_;
    iconv_t toGb2312_;
};

} // namespace engine::device
