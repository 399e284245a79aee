#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class Renderer;

// The renderer's whole frame as an RGB PNG file's bytes, packed from the frame a band of rows at a time, so
// that only the packed picture is held beside the frame.
class ScreenCapture {
public:
    // Empty, after one error line, when the frame cannot be read or encoded.
    static std::vector<std::uint8_t> EncodeToPNG(const Renderer& source);
};

} // namespace engine
