/*
 * Moves pictures between PNG data, pixels in memory, SDL surfaces and the renderer's frame.
 * LoadFromFile reads just the header; EnsureDecoded fills pixels_ on the first access that needs
 * them, and ReleaseAfterUpload may empty it again. The pair decoded_ and file_ steers this:
 * decoded_ tells whether pixels_ counts, and a non-empty file_ means it can be rebuilt. Pixel
 * writers call Own first, which gives up file_ so that changed pixels are not dropped.
 */
#include "engine/render/Texture.h"

#include "engine/core/Debug.h"
#include "engine/render/PngEncoder.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlHandles.h"
#include "engine/render/SdlRuntime.h"

#include <SDL_image.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

namespace engine {
namespace {

static_assert(sizeof(Color32) == 4, "Color32 must be four packed bytes: surfaces take it as RGBA32");

// A PNG file starts with its signature and then its header chunk, whose first fields are the width
// and the height (big-endian); reading them tells the picture's size without decoding it.
constexpr std::uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// Eight signature bytes, four of chunk length, four of chunk type, then four each for width and
// height: 8 + 4 + 4 + 4 + 4 = 24.
constexpr std::size_t kPngSizeEnd = 24;

// Each byte is widened before the shift, so a top byte of 0x80 or more does not run into the sign
// bit of an int. The bytes 0, 0, 1, 0 give 256.
std::uint32_t BigEndian32(const std::uint8_t* bytes) {
    return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) | (std::uint32_t{bytes[2]} << 8) |
           std::uint32_t{bytes[3]};
}

bool PngSize(std::span<const std::uint8_t> bytes, int& width, int& height) {
    // The length test has to come first, as the reads below use fixed offsets up to byte 23.
    if (bytes.size() < kPngSizeEnd || !std::equal(std::begin(kPngSignature), std::end(kPngSignature), bytes.begin()) ||
        std::memcmp(bytes.data() + 12, "IHDR", 4) != 0) {
        return false;
    }
    const std::uint32_t w = BigEndian32(bytes.data() + 16);
    const std::uint32_t h = BigEndian32(bytes.data() + 20);
    // Sizes are stored as int, so a larger value would turn negative in the casts below.
    if (w == 0 || h == 0 || w > static_cast<std::uint32_t>(INT_MAX) || h > static_cast<std::uint32_t>(INT_MAX)) {
        return false;
    }
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

// The PNG bytes decoded into a surface of format; nullptr with the reason in error.
SdlSurfacePtr DecodeSurface(std::span<const std::uint8_t> bytes, std::uint32_t format, std::string& error) {
    SdlRuntime::EnsureMedia();
    // The upper limit comes from SDL_RWFromConstMem, which takes the size as an int.
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX)) {
        error = std::to_string(bytes.size()) + " bytes";
        return nullptr;
    }
    // The argument 1 makes SDL_image close the stream, also on failure. The stream reads the
    // caller's bytes in place, so they have to live until this call returns.
    SdlSurfacePtr decoded(
        IMG_LoadTyped_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, "PNG"));
    if (!decoded) {
        error = IMG_GetError();
        return nullptr;
    }
    // A surface already in the wanted format is handed over as it is. Otherwise decoded keeps its
    // ownership and is freed on return, after the conversion has made a new surface.
    SdlSurfacePtr converted(decoded->format->format == format ? decoded.release()
                                                              : SDL_ConvertSurfaceFormat(decoded.get(), format, 0));
    if (!converted) {
        error = SDL_GetError();
    }
    return converted;
}

} // namespace

// The pixel count uses the clamped members, not the parameters. This relies on width_ and height_
// being declared before pixels_, since members are initialised in declaration order.
Texture::Texture(int width, int height, TextureFormat format)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), format_(format), id_(NextId()),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_),
              format == TextureFormat::RGB24 ? Color32(0, 0, 0, 255) : Color32()) {}

std::uint64_t Texture::NextId() {
    // The counter is raised before it is returned, so the first id is 1.
    static std::uint64_t next = 0;
    return ++next;
}

Color Texture::GetPixel(int x, int y) const {
    return GetPixel32(x, y);
}

const std::vector<Color32>& Texture::pixels() const {
    EnsureDecoded();
    return pixels_;
}

void Texture::EnsureDecoded() const {
    if (decoded_) {
        return;
    }
    // Set before the attempt, so a picture that fails is not decoded and logged again at each
    // read.
    decoded_ = true;
    // CopyRows writes into existing elements, so the list must have its full size first. If
    // decoding fails, these clear pixels are what readers get.
    pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), Color32{});
    std::string error;
    const auto bytes = ReadFile(error);
    SdlSurfacePtr rgba = bytes.empty() ? nullptr : DecodeSurface(bytes, SDL_PIXELFORMAT_RGBA32, error);
    // The size was taken from the header earlier and the file may have been replaced since.
    // CopyRows trusts width_ and height_, so a surface of another size must not reach it.
    if (!rgba || rgba->w != width_ || rgba->h != height_ || !CopyRows(*rgba)) {
        Debug::LogError("cannot decode PNG image " + name_ + ": " + (rgba ? "its size changed" : error));
        // It would fail the same way again.
        file_.clear();
    }
}

std::vector<std::uint8_t> Texture::ReadFile(std::string& error) const {
    std::ifstream in(file_, std::ios::binary | std::ios::ate);
    // The stream opens at its end, so the position is the file's size. A file that does not open
    // gives -1 and fails below just as an empty one does.
    const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : -1;
    // Read in one call: a game decodes hundreds of pictures while it starts.
    std::vector<std::uint8_t> bytes(size > 0 ? static_cast<std::size_t>(size) : 0);
    if (size <= 0 || !in.seekg(0) || !in.read(reinterpret_cast<char*>(bytes.data()), size)) {
        error = "cannot read " + file_.string();
        return {};
    }
    return bytes;
}

// Copies row by row because a surface's pitch may exceed width * 4, while pixels_ has no padding
// between rows.
bool Texture::CopyRows(SDL_Surface& rgba) const {
    if (SDL_LockSurface(&rgba) != 0) {
        return false;
    }
    const auto* rows = static_cast<const std::uint8_t*>(rgba.pixels);
    for (int y = 0; y < height_; ++y) {
        std::memcpy(pixels_.data() + IndexOf(0, y), rows + static_cast<std::ptrdiff_t>(y) * rgba.pitch,
                    static_cast<std::size_t>(width_) * sizeof(Color32));
    }
    SDL_UnlockSurface(&rgba);
    return true;
}

// The order matters: decoding needs file_, so it is cleared only afterwards. With file_ empty,
// ReleaseAfterUpload leaves the pixels alone from then on.
void Texture::Own() {
    EnsureDecoded();
    file_.clear();
}

SdlSurfacePtr Texture::ToSurface(std::uint32_t format) const {
    std::string error;
    // A readable picture keeps what it decodes; any other goes straight into the surface.
    if (!decoded_ && !readable_) {
        const auto bytes = ReadFile(error);
        SdlSurfacePtr surface = bytes.empty() ? nullptr : DecodeSurface(bytes, format, error);
        // A surface of another size is not returned; control goes on to EnsureDecoded, which
        // compares the sizes too.
        if (surface && surface->w == width_ && surface->h == height_) {
            return surface;
        }
        // Decoding into pixels_ reports the failure and leaves the picture clear.
    }
    EnsureDecoded();
    // This surface borrows the memory of pixels_ and is only read, which is why the const_cast
    // does no harm. The conversion makes a copy, so the returned surface does not depend on
    // pixels_ staying in place.
    SdlSurfacePtr rgba(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color32*>(pixels_.data()), width_, height_, 32,
                                                          width_ * 4, SDL_PIXELFORMAT_RGBA32));
    SdlSurfacePtr converted(rgba ? SDL_ConvertSurfaceFormat(rgba.get(), format, 0) : nullptr);
    if (!converted) {
        Debug::LogError(std::string("cannot convert a texture's pixels: ") + SDL_GetError());
    }
    return converted;
}

void Texture::ReleaseAfterUpload() const {
    // Pixels stay when the texture is readable or when there is no file to rebuild them from. With
    // decoded_ false there is nothing to drop.
    if (readable_ || file_.empty() || !decoded_) {
        return;
    }
    decoded_ = false;
    pixels_.clear();
    // Clearing alone would keep the capacity, and the point here is to give the memory back.
    pixels_.shrink_to_fit();
}

Color32 Texture::GetPixel32(int x, int y) const {
    EnsureDecoded();
    // An empty texture must leave here, because a width of 0 would give clamp an upper bound of
    // -1, below its lower one. In a texture 4 wide, x = -3 reads column 0 and x = 9 reads column
    // 3.
    if (pixels_.empty()) {
        return {};
    }
    return pixels_[IndexOf(std::clamp(x, 0, width_ - 1), std::clamp(y, 0, height_ - 1))];
}

void Texture::SetPixel(int x, int y, const Color& color) {
    SetPixel32(x, y, Color32(color));
}

void Texture::SetPixel32(int x, int y, const Color32& color) {
    // Tested before Own, so a write that is dropped neither decodes the file nor ties the texture
    // to its pixels.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return;
    }
    Own();
    auto& pixel = pixels_[IndexOf(x, y)];
    pixel = color;
    if (format_ == TextureFormat::RGB24) {
        pixel.a = 255;
    }
}

bool Texture::SetPixels32(std::span<const Color32> pixels) {
    // Comes before the count is compared, because pixels_ is empty while a picture is not decoded.
    // A call with a wrong count therefore also makes the texture hold its pixels.
    Own();
    if (pixels.size() != pixels_.size()) {
        Debug::LogError("SetPixels32 got " + std::to_string(pixels.size()) + " pixels for a texture of " +
                        std::to_string(pixels_.size()));
        return false;
    }
    std::copy(pixels.begin(), pixels.end(), pixels_.begin());
    if (format_ == TextureFormat::RGB24) {
        for (auto& pixel : pixels_) {
            pixel.a = 255;
        }
    }
    return true;
}

void Texture::ReadPixels(const Renderer& source, const Rect& rect, int destX, int destY) {
    // Each edge is rounded on its own and then clipped to the frame. A left edge of 10.4 and a
    // right edge of 30.8 become 10 and 31, so 21 columns are read. After clipping, the first
    // column read still goes to destX.
    const int left = std::max(0, static_cast<int>(std::lround(rect.x)));
    const int top = std::max(0, static_cast<int>(std::lround(rect.y)));
    const int right = std::min(source.width(), static_cast<int>(std::lround(rect.xMax())));
    const int bottom = std::min(source.height(), static_cast<int>(std::lround(rect.yMax())));
    if (right <= left || bottom <= top) {
        return;
    }
    const int columns = right - left;
    if (destX == 0 && destY == 0 && columns == width_ && bottom - top == height_) {
        // The whole texture: read straight into its pixels, without a second frame-sized list.
        Own();
        if (source.ReadPixelsInto(left, top, columns, bottom - top, pixels_) && format_ == TextureFormat::RGB24) {
            for (auto& pixel : pixels_) {
                pixel.a = 255;
            }
        }
        return;
    }
    const auto read = source.ReadPixels(left, top, columns, bottom - top);
    if (read.empty()) {
        return;
    }
    for (int row = 0; row < bottom - top; ++row) {
        for (int column = 0; column < columns; ++column) {
            // SetPixel32 does the clipping at the texture's edges and keeps the alpha of RGB24 at
            // 255.
            SetPixel32(destX + column, destY + row, read[static_cast<std::size_t>(row * columns + column)]);
        }
    }
}

bool Texture::LoadImage(std::span<const std::uint8_t> bytes) {
    std::string error;
    if (!Decode(bytes, error)) {
        Debug::LogError("cannot decode PNG image: " + error);
        return false;
    }
    return true;
}

bool Texture::Decode(std::span<const std::uint8_t> bytes, std::string& error) {
    // Decoding ends before any member changes, so bytes that do not decode leave the picture as it
    // was.
    SdlSurfacePtr rgba = DecodeSurface(bytes, SDL_PIXELFORMAT_RGBA32, error);
    if (!rgba) {
        return false;
    }
    width_ = rgba->w;
    height_ = rgba->h;
    format_ = TextureFormat::ARGB32;
    decoded_ = true;
    // The pixels now come from the given bytes; a file left here could later be decoded in their
    // place.
    file_.clear();
    pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), Color32{});
    if (!CopyRows(*rgba)) {
        error = SDL_GetError();
        return false;
    }
    // Pixels taken from an image count as applied, so no separate Apply is needed.
    ++version_;
    return true;
}

std::vector<std::uint8_t> Texture::EncodeToPNG() const {
    EnsureDecoded();
    if (pixels_.empty()) {
        Debug::LogError("cannot encode an empty texture as PNG");
        return {};
    }
    const bool rgb = format_ == TextureFormat::RGB24;
    std::vector<std::uint8_t> packed;
    // Pixels are packed without row padding, so the pitch below is width * 3 or width * 4. The
    // surface borrows packed, which has to outlive the encoding.
    packed.reserve(pixels_.size() * (rgb ? 3 : 4));
    for (const auto& pixel : pixels_) {
        packed.insert(packed.end(), {pixel.r, pixel.g, pixel.b});
        if (!rgb) {
            packed.push_back(pixel.a);
        }
    }
    const int depth = rgb ? 24 : 32;
    SdlSurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormatFrom(packed.data(), width_, height_, depth, width_ * (rgb ? 3 : 4),
                                           rgb ? SDL_PIXELFORMAT_RGB24 : SDL_PIXELFORMAT_RGBA32));
    if (!surface) {
        Debug::LogError(std::string("cannot encode PNG image: ") + SDL_GetError());
        return {};
    }
    return PngEncoder::Encode(*surface);
}

const std::vector<std::string>& Texture::Extensions() {
    static const std::vector<std::string> extensions{".png"};
    return extensions;
}

std::shared_ptr<Texture> Texture::LoadFromFile(const std::filesystem::path& file, const std::string& name) {
    // Only the header: the pixels are read when they are first needed. Every picture of a scene is opened at
    // load, so a plain read of those bytes rather than a stream that fills a buffer of kilobytes.
    std::uint8_t header[kPngSizeEnd] = {};
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        Debug::LogError("cannot read image " + file.string());
        return nullptr;
    }
    std::size_t got = 0;
    // A read may return fewer bytes than asked for, so it repeats until all 24 are there. An
    // interrupted call is retried; the end of the file or another error stops the loop, and
    // PngSize then rejects the short header.
    while (got < kPngSizeEnd) {
        const ssize_t count = ::read(descriptor, header + got, kPngSizeEnd - got);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            break;
        }
        got += static_cast<std::size_t>(count);
    }
    ::close(descriptor);
    int width = 0;
    int height = 0;
    if (!PngSize(std::span<const std::uint8_t>(header, got), width, height)) {
        Debug::LogError("cannot decode PNG image " + file.string() + ": not a PNG file");
        return nullptr;
    }
    // Created with size 0 so that no pixels are allocated, then given its real size directly. With
    // decoded_ false and file_ set, EnsureDecoded does the rest on first use.
    auto texture = std::make_shared<Texture>(0, 0);
    texture->width_ = width;
    texture->height_ = height;
    texture->format_ = TextureFormat::ARGB32;
    texture->decoded_ = false;
    texture->file_ = file;
    texture->version_ = 1;
    texture->SetName(name);
    return texture;
}

} // namespace engine
