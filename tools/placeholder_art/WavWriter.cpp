#include "tools/placeholder_art/WavWriter.h"

#include <string_view>

namespace zereziv::tools {
namespace {

void Tag(std::vector<std::uint8_t>& out, std::string_view tag) {
    for (const char c : tag) {
        out.push_back(static_cast<std::uint8_t>(c));
    }
}

// RIFF numbers are little-endian.
void Number(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

} // namespace

std::vector<std::uint8_t> WavWriter::Mono16(const std::vector<std::int16_t>& samples, int sampleRate) {
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    Tag(out, "RIFF");
    Number(out, 36 + dataBytes, 4);
    Tag(out, "WAVE");
    Tag(out, "fmt ");
    Number(out, 16, 4);                                        // format block size
    Number(out, 1, 2);                                         // PCM
    Number(out, 1, 2);                                         // one channel
    Number(out, static_cast<std::uint32_t>(sampleRate), 4);
    Number(out, static_cast<std::uint32_t>(sampleRate) * 2, 4); // bytes a second
    Number(out, 2, 2);                                         // bytes a frame
    Number(out, 16, 2);                                        // bits a sample
    Tag(out, "data");
    Number(out, dataBytes, 4);
    for (const std::int16_t sample : samples) {
        Number(out, static_cast<std::uint16_t>(sample), 2);
    }
    return out;
}

} // namespace zereziv::tools
