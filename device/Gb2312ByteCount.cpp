/*
 * Measures a text by converting one code point at a time, from UTF-8 to UTF-32LE and from there to
 * GB2312, and adding up the bytes. The two converters are opened once, reset before each use and
 * closed by the destructor. As an example, "A中€" counts 1 + 2 + 1 = 4, because GB2312 has no euro
 * sign.
 */
#include "device/Gb2312ByteCount.h"

#include <cstdint>
#include <stdexcept>
#include <string>

namespace engine::device {
namespace {

constexpr auto Failed = static_cast<std::size_t>(-1);

iconv_t Open(const char* to, const char* from) {
    iconv_t converter = iconv_open(to, from);
    // iconv_open reports failure as -1 cast to a pointer, so a null test would miss it.
    if (converter == reinterpret_cast<iconv_t>(static_cast<std::intptr_t>(-1))) {
        throw std::runtime_error(std::string("iconv has no converter from ") + from + " to " + to);
    }
    return converter;
}

} // namespace

// Naming the byte order keeps iconv from writing a byte order mark, which would fill the four-byte
// buffer in place of the code point.
Gb2312ByteCount::Gb2312ByteCount()
    : toUtf32_(Open("UTF-32LE", "UTF-8")), toGb2312_(Open("GB2312", "UTF-32LE")) {}

Gb2312ByteCount::~Gb2312ByteCount() {
    iconv_close(toUtf32_);
    iconv_close(toGb2312_);
}

std::size_t Gb2312ByteCount::Count(std::string_view utf8) {
    std::size_t total = 0;
    char* in = const_cast<char*>(utf8.data());
    std::size_t inLeft = utf8.size();
    while (inLeft > 0) {
        // One code point out of the UTF-8 text.
        char codePoint[4];
        char* out = codePoint;
        // Room for exactly one code point, so iconv stops after the first even when more text
        // follows. Its result is therefore ignored, and outLeft tells whether one came out.
        std::size_t outLeft = sizeof codePoint;
        const char* before = in;
        iconv(toUtf32_, nullptr, nullptr, nullptr, nullptr);
        iconv(toUtf32_, &in, &inLeft, &out, &outLeft);
        if (outLeft != 0) {
            // Nothing decoded: the byte here is not valid UTF-8.
            if (in == before) {
                // Stepping over one byte keeps the loop moving; decoding tries again at the next.
                ++in;
                --inLeft;
                ++total;
            }
            continue;
        }
        // That code point alone into GB2312.
        char* point = codePoint;
        std::size_t pointLeft = sizeof codePoint;
        char encoded[8];
        char* target = encoded;
        std::size_t targetLeft = sizeof encoded;
        iconv(toGb2312_, nullptr, nullptr, nullptr, nullptr);
        const std::size_t converted = iconv(toGb2312_, &point, &pointLeft, &target, &targetLeft);
        total += converted == Failed ? 1 : sizeof encoded - targetLeft;
    }
    return total;
}

std::size_t Gb2312ByteCount::Of(std::string_view utf8) {
    static Gb2312ByteCount counter;
    return counter.Count(utf8);
}

} // namespace engine::device
