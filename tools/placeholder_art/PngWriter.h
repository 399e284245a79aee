#pragma once

#include <cstdint>
#include <vector>

namespace zereziv::tools {

// PNG files of RGBA pixels through libpng, tuned for flat stand-in pictures: no row filter and
// zlib's fastest level, whose matches still find the repeated pixels, which keeps drawing the whole
// overlay quick (the general writer's adaptive filters and default level cost most of a run).
class PngWriter {
public:
    // The file's bytes from width x height pixels of four bytes, red first; empty when libpng fails.
    static std::vector<std::uint8_t> Rgba(const std::vector<std::uint8_t>& pixels, int width, int height);
};

} // namespace zereziv::tools
