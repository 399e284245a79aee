/*
 * Encodes RGBA pixels as a PNG file held in memory. libpng passes its output piece by piece to
 * Append, which gathers it in the vector that Rgba returns.
 */
#include "tools/placeholder_art/PngWriter.h"

#include <png.h>

#include <csetjmp>

namespace zereziv::tools {
namespace {

// The io pointer is the one given to png_set_write_fn, so that vector must stay alive until the
// last write call.
void Append(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

void Flush(png_structp) {}

} // namespace

std::vector<std::uint8_t> PngWriter::Rgba(const std::vector<std::uint8_t>& pixels, int width, int height) {
    // The exact size keeps every row pointer inside the buffer: a 2 x 3 picture needs 24 bytes,
    // and its last row starts at byte 16.
    if (width <= 0 || height <= 0 || pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        return {};
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    if (info == nullptr) {
        png_destroy_write_struct(&png, nullptr);
        return {};
    }
    std::vector<std::uint8_t> out;
    // libpng reports its errors by a long jump back here.
    if (setjmp(png_jmpbuf(png)) != 0) {
        // Whatever out already holds is dropped, so a failure part way never returns a truncated
        // file.
        png_destroy_write_struct(&png, &info);
        return {};
    }
    png_set_write_fn(png, &out, Append, Flush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, 1);
    png_write_info(png, info);
    const png_byte* bytes = pixels.data();
    for (int y = 0; y < height; ++y) {
        png_write_row(png, bytes + static_cast<std::size_t>(y) * static_cast<std::size_t>(width) * 4);
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

} // namespace zereziv::tools
