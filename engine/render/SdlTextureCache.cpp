/*
 * Turns engine textures into SDL textures and keeps them in two maps: uploads by texture id and
 * greyness, and, on a software renderer, stretched copies by ScaledKey. Get and GetForPlainCopy go
 * through Uploaded, which calls Upload when an entry is new, out of date, or trimmed while the
 * whole picture is needed. Scaled takes the whole upload from Get and has Stretch read its pixels
 * back. Entries in both maps are stamped with frame_, which NextFrame advances before it drops the
 * ones left unused too long.
 */
#include "engine/render/SdlTextureCache.h"

#include "engine/core/Debug.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace engine {
namespace {

constexpr Uint32 kFrameFormat = SDL_PIXELFORMAT_ARGB8888;

std::int64_t Area(int width, int height) {
    // Both sides are widened before multiplying, so the product cannot overflow an int.
    return static_cast<std::int64_t>(width) * static_cast<std::int64_t>(height);
}

// The same region of the same picture, mirrored the same way, whatever the size.
bool SameRegion(const SdlTextureCache::ScaledKey& a, const SdlTextureCache::ScaledKey& b) {
    // The kept part does not count: a copy moving across the frame's edge keeps only its latest part.
    return a.texture == b.texture && a.grey == b.grey && a.source.x == b.source.x && a.source.y == b.source.y &&
           a.source.w == b.source.w && a.source.h == b.source.h && a.flipX == b.flipX && a.flipY == b.flipY;
}

// The smallest rectangle that holds every pixel of a frame-format picture whose alpha is not 0; empty when
// there is none.
SDL_Rect VisibleBounds(const std::uint8_t* pixels, int pitch, int width, int height) {
    // The bounds start inside out, so the first visible pixel sets all four; right stays -1 when
    // there is none.
    int left = width;
    int right = -1;
    int top = height;
    int bottom = -1;
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(pixels + static_cast<std::ptrdiff_t>(y) * pitch);
        int first = 0;
        // Alpha is the top byte of an ARGB8888 value, so the shift leaves alpha alone.
        while (first < width && (row[first] >> 24) == 0) {
            ++first;
        }
        if (first == width) {
            continue;
        }
        int last = width - 1;
        // Needs no bounds check: the pixel at first is visible, so the scan stops there at the
        // latest.
        while ((row[last] >> 24) == 0) {
            --last;
        }
        left = std::min(left, first);
        right = std::max(right, last);
        top = std::min(top, y);
        bottom = y;
    }
    // Both ends are included, hence the + 1: visible columns 3 to 7 in row 2 alone give {3, 2, 5,
    // 1}.
    return right < 0 ? SDL_Rect{0, 0, 0, 0} : SDL_Rect{left, top, right - left + 1, bottom - top + 1};
}

// Mirrors a 32-bit surface in place.
void Mirror(SDL_Surface& surface, bool flipX, bool flipY) {
    auto* pixels = static_cast<std::uint8_t*>(surface.pixels);
    // Rows are found by pitch, as a surface may pad them; only the first w pixels of a row are
    // moved.
    const auto rowOf = [&](int y) { return reinterpret_cast<std::uint32_t*>(pixels + static_cast<std::ptrdiff_t>(y) * surface.pitch); };
    if (flipX) {
        for (int y = 0; y < surface.h; ++y) {
            std::reverse(rowOf(y), rowOf(y) + surface.w);
        }
    }
    if (flipY) {
        // The middle row of an odd height stays put: of 5 rows, 0 swaps with 4 and 1 with 3, then
        // the loop ends.
        for (int top = 0, bottom = surface.h - 1; top < bottom; ++top, --bottom) {
            std::swap_ranges(rowOf(top), rowOf(top) + surface.w, rowOf(bottom));
        }
    }
}

} // namespace

SdlTextureCache::SdlTextureCache(SDL_Renderer* renderer) : renderer_(renderer) {
    // A failed query counts as not software, which turns off both trimming and scaled copies.
    SDL_RendererInfo info{};
    software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

std::uint8_t SdlTextureCache::GreyLevel(const Color32& c) {
    // The weights add up to 1, so a grey colour keeps its level. Pure red (255, 0, 0) gives
    // 76.245, rounded to 76.
    return static_cast<std::uint8_t>(std::lround(0.299f * c.r + 0.587f * c.g + 0.114f * c.b));
}

SDL_Texture* SdlTextureCache::Get(const Texture& texture, bool grey) {
    Entry* entry = Uploaded(texture, grey, false);
    return entry == nullptr ? nullptr : entry->texture.get();
}

SdlTextureCache::Part SdlTextureCache::GetForPlainCopy(const Texture& texture, bool grey) {
    // A hardware renderer may filter a copy across the picture's edge, where a trimmed one has other texels.
    Entry* entry = Uploaded(texture, grey, software_);
    return entry == nullptr ? Part{} : Part{entry->texture.get(), entry->bounds};
}

SdlTextureCache::Entry* SdlTextureCache::Uploaded(const Texture& texture, bool grey, bool trim) {
    if (texture.width() == 0 || texture.height() == 0) {
        return nullptr;
    }
    // A first use creates a blank entry here; its null texture then forces the upload below.
    auto& entry = entries_[{texture.id(), grey}];
    entry.lastUsed = frame_;
    // Once drawn otherwise, a picture stays whole, so that a changing picture is not uploaded twice a frame.
    entry.drawnWhole = entry.drawnWhole || !trim;
    // A trimmed upload whose bounds span the whole picture counts as whole too, and is not made
    // again.
    const bool whole = entry.bounds.w == texture.width() && entry.bounds.h == texture.height();
    if (!entry.texture || entry.version != texture.version() || (entry.drawnWhole && !whole)) {
        if (!Upload(texture, grey, !entry.drawnWhole, entry)) {
            // Removing the entry lets the next request try again. The reference entry is dead from
            // here on, so the method returns at once.
            entries_.erase({texture.id(), grey});
            return nullptr;
        }
    }
    return &entry;
}

// Brings entry up to date with the texture's pixels: converts them to the frame format, finds the
// bounds to keep, makes an SDL texture if the size differs, then copies the pixels in. On false
// the caller discards the entry.
bool SdlTextureCache::Upload(const Texture& texture, bool grey, bool trim, Entry& entry) {
    // These two own the memory that pixels points into, so they have to outlive the
    // SDL_UpdateTexture call.
    std::vector<std::uint32_t> converted;
    SdlSurfacePtr surface;
    const std::uint8_t* pixels = nullptr;
    const int pitch = texture.width() * 4;
    if (grey) {
        // Works on a copy, so the texture's own pixels keep their colours; alpha passes through
        // unchanged.
        std::vector<Color32> greyed(texture.pixels());
        for (auto& pixel : greyed) {
            const auto level = GreyLevel(pixel);
            pixel = Color32(level, level, level, pixel.a);
        }
        converted.resize(greyed.size());
        SDL_ConvertPixels(texture.width(), texture.height(), SDL_PIXELFORMAT_RGBA32, greyed.data(), pitch,
                          kFrameFormat, converted.data(), pitch);
        pixels = reinterpret_cast<const std::uint8_t*>(converted.data());
    } else {
        surface = texture.ToSurface(kFrameFormat);
        if (!surface) {
            return false;
        }
        pixels = static_cast<const std::uint8_t*>(surface->pixels);
    }
    // A surface may pad its rows and brings its own pitch; the grey buffer is packed at 4 bytes a
    // pixel.
    const int sourcePitch = surface ? surface->pitch : pitch;
    SDL_Rect bounds{0, 0, texture.width(), texture.height()};
    if (trim) {
        bounds = VisibleBounds(pixels, sourcePitch, texture.width(), texture.height());
        if (bounds.w == 0) {
            // Nothing shows; one clear pixel draws that.
            bounds = {0, 0, 1, 1};
        }
    }
    // An SDL texture of the right size is reused, so a picture that changes often only has its
    // pixels replaced.
    if (!entry.texture || entry.width != bounds.w || entry.height != bounds.h) {
        // Streaming, so that a software texture can be read back to make scaled copies.
        entry.texture.reset(SDL_CreateTexture(renderer_, kFrameFormat,
                                              software_ ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC,
                                              bounds.w, bounds.h));
        if (!entry.texture) {
            Debug::LogError(std::string("cannot upload a texture: ") + SDL_GetError());
            return false;
        }
        SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(entry.texture.get(), SDL_ScaleModeLinear);
        entry.width = bounds.w;
        entry.height = bounds.h;
    }
    // The first pixel of bounds. Passing the full pitch makes SDL step over the columns left out:
    // with bounds {3, 2, 5, 1} and a pitch of 40, the copy starts at byte 2 * 40 + 3 * 4 = 92.
    const auto* first = pixels + static_cast<std::ptrdiff_t>(bounds.y) * sourcePitch + static_cast<std::ptrdiff_t>(bounds.x) * 4;
    SDL_UpdateTexture(entry.texture.get(), nullptr, first, sourcePitch);
    entry.bounds = bounds;
    texture.ReleaseAfterUpload();
    entry.version = texture.version();
    // Copies scaled from other pixels are stale.
    for (auto it = scaled_.begin(); it != scaled_.end();) {
        // Taken before a possible drop, since erasing a map element invalidates the iterator to it
        // but not the others.
        auto next = std::next(it);
        if (it->first.texture == texture.id() && it->first.grey == grey && it->second.version != entry.version) {
            DropScaled(it);
        }
        it = next;
    }
    return true;
}

// Returns a kept copy if its version still matches; otherwise stretches the whole upload, stores
// the result under key and then enforces the pixel budget.
SDL_Texture* SdlTextureCache::Scaled(const Texture& texture, const ScaledKey& key) {
    if (!software_ || key.width <= 0 || key.height <= 0) {
        return nullptr;
    }
    // A kept copy needs no upload of its picture: one drawn only scaled lets its upload go.
    if (auto found = scaled_.find(key); found != scaled_.end()) {
        if (found->second.version == texture.version()) {
            found->second.lastUsed = frame_;
            return found->second.texture.get();
        }
        DropScaled(found);
    }
    // Get marks the upload as drawn whole, so it is not a trimmed one and key.source can address
    // it in the texture's own pixels.
    SDL_Texture* whole = Get(texture, key.grey);
    if (whole == nullptr) {
        return nullptr;
    }
    SdlTexturePtr made = Stretch(whole, key);
    if (!made) {
        return nullptr;
    }
    // A region whose size moves on (a tween scaling it) keeps only the copies drawn this frame.
    for (auto it = scaled_.begin(); it != scaled_.end();) {
        auto next = std::next(it);
        // Copies stamped with this frame are spared, so a region drawn at two sizes in one frame
        // keeps both instead of remaking them in turn.
        if (it->second.lastUsed != frame_ && SameRegion(it->first, key)) {
            DropScaled(it);
        }
        it = next;
    }
    // No entry has this key by now, as a stale one was dropped above, so its area is added to the
    // total once.
    Entry& entry = scaled_[key];
    entry.texture = std::move(made);
    // The budget counts the pixels really held, which are those of the kept part and may be fewer
    // than key.width * key.height.
    SDL_QueryTexture(entry.texture.get(), nullptr, nullptr, &entry.width, &entry.height);
    entry.lastUsed = frame_;
    entry.version = texture.version();
    scaledPixels_ += Area(entry.width, entry.height);
    // Stays valid after the budget check, which does not drop copies stamped with the current
    // frame.
    SDL_Texture* result = entry.texture.get();
    KeepScaledWithinBudget();
    return result;
}

SdlTexturePtr SdlTextureCache::Stretch(SDL_Texture* whole, const ScaledKey& key) {
    int width = 0;
    int height = 0;
    SDL_QueryTexture(whole, nullptr, nullptr, &width, &height);
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(whole, nullptr, &pixels, &pitch) != 0) {
        return nullptr;
    }
    // This surface borrows the locked pixels instead of copying them, so it must not be read after
    // the unlock.
    SdlSurfacePtr source(SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, pitch, kFrameFormat));
    SdlSurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, key.width, key.height, 32, kFrameFormat));
    SDL_Rect from = key.source;
    // A region of its own size is copied as it is, as SDL does when the sizes match.
    const bool sameSize = from.w == key.width && from.h == key.height;
    if (source && sameSize) {
        // SDL gives surfaces with alpha the blend mode by default; blending onto the empty target
        // would alter translucent pixels, where a plain copy keeps them exact.
        SDL_SetSurfaceBlendMode(source.get(), SDL_BLENDMODE_NONE);
    }
    const bool stretched = source && target &&
                           (sameSize ? SDL_BlitSurface(source.get(), &from, target.get(), nullptr)
                                     : SDL_SoftStretchLinear(source.get(), &from, target.get(), nullptr)) == 0;
    // Unlocked before the result is looked at, so that the failure path does not leave the texture
    // locked.
    SDL_UnlockTexture(whole);
    if (!stretched) {
        Debug::LogError(std::string("cannot scale a texture: ") + SDL_GetError());
        return nullptr;
    }
    // Mirroring comes before the cut, because kept counts pixels of the mirrored copy: with flipX,
    // column 60 of a 100 wide copy was column 39 before.
    Mirror(*target, key.flipX, key.flipY);
    const bool part = key.kept.w > 0 && key.kept.h > 0;
    const SDL_Rect kept = part ? key.kept : SDL_Rect{0, 0, key.width, key.height};
    SdlTexturePtr made(SDL_CreateTexture(renderer_, kFrameFormat, SDL_TEXTUREACCESS_STATIC, kept.w, kept.h));
    if (!made) {
        Debug::LogError(std::string("cannot keep a scaled texture: ") + SDL_GetError());
        return nullptr;
    }
    const auto* first = static_cast<const std::uint8_t*>(target->pixels) + static_cast<std::ptrdiff_t>(kept.y) * target->pitch +
                        static_cast<std::ptrdiff_t>(kept.x) * 4;
    SDL_UpdateTexture(made.get(), nullptr, first, target->pitch);
    SDL_SetTextureBlendMode(made.get(), SDL_BLENDMODE_BLEND);
    // A turned copy is smoothed as the whole texture would be.
    SDL_SetTextureScaleMode(made.get(), SDL_ScaleModeLinear);
    return made;
}

void SdlTextureCache::DropScaled(std::map<ScaledKey, Entry>::iterator entry) {
    // Scaled copies are removed only through here, which keeps scaledPixels_ equal to the sum of
    // their areas. The size is read before erase destroys the entry.
    scaledPixels_ -= Area(entry->second.width, entry->second.height);
    scaled_.erase(entry);
}

void SdlTextureCache::KeepScaledWithinBudget() {
    // A lone copy stays even if it exceeds the budget by itself. The limit is 4,194,304 pixels:
    // two copies of 1920 x 1080 take 4,147,200 and fit, a third makes the oldest go unless it was
    // drawn this frame.
    while (scaledPixels_ > kScaledPixelBudget && scaled_.size() > 1) {
        auto oldest = std::min_element(scaled_.begin(), scaled_.end(), [](const auto& a, const auto& b) {
            return a.second.lastUsed < b.second.lastUsed;
        });
        // What this frame draws stays; the budget is then exceeded for one frame only.
        if (oldest->second.lastUsed == frame_) {
            return;
        }
        DropScaled(oldest);
    }
}

SDL_Texture* SdlTextureCache::White() {
    // Made on first use; after a failure white_ is still null, so the next call tries again.
    if (!white_) {
        white_.reset(SDL_CreateTexture(renderer_, kFrameFormat, SDL_TEXTUREACCESS_STATIC, 1, 1));
        if (!white_) {
            Debug::LogError(std::string("cannot make a white texture: ") + SDL_GetError());
            return nullptr;
        }
        const std::uint32_t white = 0xffffffffu;
        // The pitch of 4 is one row of one 4-byte pixel.
        SDL_UpdateTexture(white_.get(), nullptr, &white, 4);
        SDL_SetTextureBlendMode(white_.get(), SDL_BLENDMODE_BLEND);
    }
    return white_.get();
}

void SdlTextureCache::NextFrame() {
    ++frame_;
    // lastUsed is never ahead of frame_, so the unsigned difference cannot wrap. A copy last used
    // in frame 10 survives frame 130 and goes when frame_ becomes 131.
    std::erase_if(entries_, [&](const auto& item) { return frame_ - item.second.lastUsed > kKeepFrames; });
    // Not erase_if as above, because each drop must also lower scaledPixels_.
    for (auto it = scaled_.begin(); it != scaled_.end();) {
        auto next = std::next(it);
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            DropScaled(it);
        }
        it = next;
    }
}

} // namespace engine
