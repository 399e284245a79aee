/*
 * Builds a whole WAV file in memory: a 44-byte header, then the samples. Both sizes in the header
 * are worked out from the sample count before anything is written, so nothing has to be patched
 * afterwards. Tag writes the chunk names and Number the numeric fields as well as the samples.
 */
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
    // The lowest byte goes first: 400 in 4 bytes becomes 0x90, 0x01, 0, 0.
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

} // namespace

std::vector<std::uint8_t> WavWriter::Pcm16(const std::vector<std::int16_t>& mono, int sampleRate, int channels) {
    const auto frameBytes = static_cast<std::uint32_t>(channels) * 2;
    // 100 mono samples on 2 channels take 4 bytes a frame, so 400 bytes of data.
    const auto dataBytes = static_cast<std::uint32_t>(mono.size()) * frameBytes;
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    Tag(out, "RIFF");
    // Counts what follows this field: 4 bytes of "WAVE", 24 of the format chunk and 8 of the data
    // chunk's head, then the data.
    Number(out, 36 + dataBytes, 4);
    Tag(out, "WAVE");
    Tag(out, "fmt ");
    Number(out, 16, 4);                                                  // format block size
    Number(out, 1, 2);                                                   // PCM
    Number(out, static_cast<std::uint32_t>(channels), 2);
    Number(out, static_cast<std::uint32_t>(sampleRate), 4);
    Number(out, static_cast<std::uint32_t>(sampleRate) * frameBytes, 4); // bytes a second
    Number(out, frameBytes, 2);                                          // bytes a frame
    Number(out, 16, 2);                                                  // bits a sample
    Tag(out, "data");
    Number(out, dataBytes, 4);
    for (const std::int16_t sample : mono) {
        for (int channel = 0; channel < channels; ++channel) {
            Number(out, static_cast<std::uint16_t>(sample), 2);
        }
    }
    return out;
}

} // namespace zereziv::tools
