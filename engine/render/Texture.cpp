#include "engine/render/Texture.h"

#include "engine/core/Debug.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlHandles.h"
#include "engine/render/SdlMemoryWriter.h"
#include "engine/render/SdlRuntime.h"

#include <SDL_image.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

namespace engine {
namespace {

static_assert(sizeof(Color32) == 4, "Color32 must be four packed bytes: textures upload it as RGBA32");

} // namespace

Texture::Texture(int width, int height, TextureFormat format)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), format_(format), id_(NextId()),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_),
              format == TextureFormat::RGB24 ? Color32(0, 0, 0, 255) : Color32()) {}

std::uint64_t Texture::NextId() {
    static std::uint64_t next = 0;
    return ++next;
}

Color Texture::GetPixel(int x, int y) const {
    return GetPixel32(x, y);
}

Color32 Texture::GetPixel32(int x, int y) const {
    if (pixels_.empty()) {
        return {};
    }
    return pixels_[IndexOf(std::clamp(x, 0, width_ - 1), std::clamp(y, 0, height_ - 1))];
}

void Texture::SetPixel(int x, int y, const Color& color) {
    SetPixel32(x, y, Color32(color));
}

void Texture::SetPixel32(int x, int y, const Color32& color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return;
    }
    auto& pixel = pixels_[IndexOf(x, y)];
    pixel = color;
    if (format_ == TextureFormat::RGB24) {
        pixel.a = 255;
    }
}

bool Texture::SetPixels32(std::span<const Color32> pixels) {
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
    const int left = std::max(0, static_cast<int>(std::lround(rect.x)));
    const int top = std::max(0, static_cast<int>(std::lround(rect.y)));
    const int right = std::min(source.width(), static_cast<int>(std::lround(rect.xMax())));
    const int bottom = std::min(source.height(), static_cast<int>(std::lround(rect.yMax())));
    if (right <= left || bottom <= top) {
        return;
    }
    const int columns = right - left;
    const auto read = source.ReadPixels(left, top, columns, bottom - top);
    if (read.empty()) {
        return;
    }
    for (int row = 0; row < bottom - top; ++row) {
        for (int column = 0; column < columns; ++column) {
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
    SdlRuntime::EnsureMedia();
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX)) {
        error = std::to_string(bytes.size()) + " bytes";
        return false;
    }
    SdlSurfacePtr decoded(
        IMG_LoadTyped_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, "PNG"));
    if (!decoded) {
        error = IMG_GetError();
        return false;
    }
    SdlSurfacePtr rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba || SDL_LockSurface(rgba.get()) != 0) {
        error = SDL_GetError();
        return false;
    }
    width_ = rgba->w;
    height_ = rgba->h;
    format_ = TextureFormat::ARGB32;
    pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), Color32{});
    const auto* rows = static_cast<const std::uint8_t*>(rgba->pixels);
    for (int y = 0; y < height_; ++y) {
        std::memcpy(pixels_.data() + IndexOf(0, y), rows + static_cast<std::ptrdiff_t>(y) * rgba->pitch,
                    static_cast<std::size_t>(width_) * sizeof(Color32));
    }
    SDL_UnlockSurface(rgba.get());
    ++version_;
    return true;
}

std::vector<std::uint8_t> Texture::EncodeToPNG() const {
    SdlRuntime::EnsureMedia();
    if (pixels_.empty()) {
        Debug::LogError("cannot encode an empty texture as PNG");
        return {};
    }
    const bool rgb = format_ == TextureFormat::RGB24;
    std::vector<std::uint8_t> packed;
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
    SdlMemoryWriter writer;
    if (!surface || IMG_SavePNG_RW(surface.get(), writer.stream(), 0) != 0) {
        Debug::LogError(std::string("cannot encode PNG image: ") + IMG_GetError());
        return {};
    }
    return writer.Take();
}

const std::vector<std::string>& Texture::Extensions() {
    static const std::vector<std::string> extensions{".png"};
    return extensions;
}

std::shared_ptr<Texture> Texture::LoadFromFile(const std::filesystem::path& file, const std::string& name) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Debug::LogError("cannot read image " + file.string());
        return nullptr;
    }
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                          std::istreambuf_iterator<char>()};
    auto texture = std::make_shared<Texture>(0, 0);
    std::string error;
    if (!texture->Decode(bytes, error)) {
        Debug::LogError("cannot decode PNG image " + file.string() + ": " + error);
        return nullptr;
    }
    texture->SetName(name);
    return texture;
}

} // namespace engine
