#include "engine/render/SdlTextureCache.h"

#include "engine/core/Debug.h"
#include "engine/render/Texture.h"

#include <cmath>
#include <string>
#include <vector>

namespace engine {
std::uint8_t SdlTextureCache::GreyLevel(const Color32& c) {
    return static_cast<std::uint8_t>(std::lround(0.299f * c.r + 0.587f * c.g + 0.114f * c.b));
}

SDL_Texture* SdlTextureCache::Get(const Texture& texture, bool grey) {
    if (texture.width() == 0 || texture.height() == 0) {
        return nullptr;
    }
    auto& entry = entries_[{texture.id(), grey}];
    entry.lastUsed = frame_;
    if (!entry.texture || entry.version != texture.version()) {
        if (!Upload(texture, grey, entry)) {
            entries_.erase({texture.id(), grey});
            return nullptr;
        }
    }
    return entry.texture.get();
}

bool SdlTextureCache::Upload(const Texture& texture, bool grey, Entry& entry) {
    if (!entry.texture || entry.width != texture.width() || entry.height != texture.height()) {
        entry.texture.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                              texture.width(), texture.height()));
        if (!entry.texture) {
            Debug::LogError(std::string("cannot upload a texture: ") + SDL_GetError());
            return false;
        }
        SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(entry.texture.get(), SDL_ScaleModeLinear);
        entry.width = texture.width();
        entry.height = texture.height();
    }
    const int pitch = texture.width() * 4;
    if (grey) {
        std::vector<Color32> pixels(texture.pixels());
        for (auto& pixel : pixels) {
            const auto level = GreyLevel(pixel);
            pixel = Color32(level, level, level, pixel.a);
        }
        SDL_UpdateTexture(entry.texture.get(), nullptr, pixels.data(), pitch);
    } else {
        SDL_UpdateTexture(entry.texture.get(), nullptr, texture.pixels().data(), pitch);
    }
    entry.version = texture.version();
    return true;
}

SDL_Texture* SdlTextureCache::White() {
    if (!white_) {
        white_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1));
        if (!white_) {
            Debug::LogError(std::string("cannot make a white texture: ") + SDL_GetError());
            return nullptr;
        }
        const Color32 white(255, 255, 255, 255);
        SDL_UpdateTexture(white_.get(), nullptr, &white, 4);
        SDL_SetTextureBlendMode(white_.get(), SDL_BLENDMODE_BLEND);
    }
    return white_.get();
}

void SdlTextureCache::NextFrame() {
    ++frame_;
    std::erase_if(entries_, [&](const auto& item) { return frame_ - item.second.lastUsed > kKeepFrames; });
}

} // namespace engine
