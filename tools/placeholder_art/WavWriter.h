#pragma once

#include <cstdint>
#include <vector>

namespace zereziv::tools {

// The bytes of a RIFF WAVE file of 16-bit PCM that plays mono samples as they are on each of its channels.
class WavWriter {
public:
    static std::vector<std::uint8_t> Pcm16(const std::vector<std::int16_t>& mono, int sampleRate, int channels);
};

} // namespace zereziv::tools
