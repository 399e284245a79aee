#pragma once

#include <cstdint>
#include <vector>

namespace zereziv::tools {

// The bytes of a RIFF WAVE file that holds mono 16-bit PCM samples as they are.
class WavWriter {
public:
    static std::vector<std::uint8_t> Mono16(const std::vector<std::int16_t>& samples, int sampleRate);
};

} // namespace zereziv::tools
