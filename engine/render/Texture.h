#pragma once

#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Rect.h"
#include "engine/render/SdlHandles.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class Renderer;

enum class TextureFormat { RGB24, ARGB32, RGBA32 };

// Pixels in memory, row-major with the top row first; (x, y) counts from the top-left pixel, as the
// renderer's frame does. Drawing sees the pixels as of the last Apply (or image load); RGB24 keeps
// every alpha at 255.
//
// A picture loaded from a file keeps only the file's name and the size its header gives until its pixels
// are first needed (drawn or read), when it reads and decodes the file; once a renderer has uploaded them
// they are dropped again unless the texture is readable, and a later read decodes the file anew. Setting
// a pixel makes the texture hold its pixels for good.
class Texture {
public:
    // Black, transparent unless RGB24; negative sizes count as 0.
    Texture(int width, int height, TextureFormat format = TextureFormat::RGBA32);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    TextureFormat format() const { return format_; }
    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // Unique in the process; renderers key their uploaded copies on it.
    std::uint64_t id() const { return id_; }
    // Grows at every Apply and image load.
    std::uint64_t version() const { return version_; }

    // Decodes a picture whose pixels are not held.
    const std::vector<Color32>& pixels() const;
    // Whether the pixels stay held after an upload; textures made in code always hold theirs.
    bool isReadable() const { return readable_; }
    void SetReadable(bool readable) { readable_ = readable; }
    // Whether the pixels are in memory now (a picture not yet decoded, or released after its upload,
    // holds only its file's name).
    bool holdsPixels() const { return decoded_; }
    // For renderers: the pixels as a surface in format, decoded from the file straight into it when the
    // texture does not hold them; nullptr (logged) when that fails.
    SdlSurfacePtr ToSurface(std::uint32_t format) const;
    // For renderers, after an upload: drops the decoded pixels of a picture that can decode them again,
    // unless it is readable.
    void ReleaseAfterUpload() const;
    // Coordinates outside the texture are clamped to its edge; an empty texture reads clear.
    Color GetPixel(int x, int y) const;
    Color32 GetPixel32(int x, int y) const;
    // Ignored outside the texture.
    void SetPixel(int x, int y, const Color& color);
    void SetPixel32(int x, int y, const Color32& color);
    // width × height pixels; false, after one error line, for another count.
    bool SetPixels32(std::span<const Color32> pixels);

    // Copies the part of rect (frame pixels) that lies inside the renderer's frame to (destX, destY)
    // of this texture; pixels falling outside the texture are dropped.
    void ReadPixels(const Renderer& source, const Rect& rect, int destX, int destY);
    // Makes the pixels set since the last Apply visible to drawing.
    void Apply() { ++version_; }

    // Decodes PNG bytes (8-bit grey, RGB, RGBA or palette, any deflate block kind) and takes the
    // image's size; the format becomes ARGB32. False, after one error line, when the bytes do not decode.
    bool LoadImage(std::span<const std::uint8_t> bytes);
    // 8-bit RGB for RGB24, RGBA otherwise; empty, after one error line, for an empty texture.
    std::vector<std::uint8_t> EncodeToPNG() const;

    static const std::vector<std::string>& Extensions();
    static std::shared_ptr<Texture> LoadFromFile(const std::filesystem::path& file, const std::string& name);

private:
    static std::uint64_t NextId();
    std::size_t IndexOf(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
    }
    bool Decode(std::span<const std::uint8_t> bytes, std::string& error);
    // Decodes the file into pixels_ when they are not held; an undecodable picture reads clear.
    void EnsureDecoded() const;
    // The bytes of file_; empty, with the reason in error, when it cannot be read.
    std::vector<std::uint8_t> ReadFile(std::string& error) const;
    // The surface's rows into pixels_, which has the surface's size; false when it cannot be read.
    bool CopyRows(SDL_Surface& rgba) const;
    // Called before a pixel changes: the file's bytes no longer describe the pixels.
    void Own();

    int width_ = 0;
    int height_ = 0;
    TextureFormat format_;
    std::string name_;
    std::uint64_t id_;
    std::uint64_t version_ = 0;
    mutable std::vector<Color32> pixels_;
    mutable bool decoded_ = true;
    // The PNG file of a picture whose pixels can be decoded again; empty otherwise.
    mutable std::filesystem::path file_;
    bool readable_ = false;
};

} // namespace engine
