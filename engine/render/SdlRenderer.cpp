#include "engine/render/SdlRenderer.h"

#include "engine/core/Debug.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace engine {
namespace {

// Quads thinner than this draw nothing.
constexpr float kMinimumSide = 1e-3f;

int Round(float value) {
    return static_cast<int>(std::lround(value));
}

// Whole pixels whose centres lie inside the rectangle.
SDL_Rect PixelsOf(const Rect& rect) {
    const int left = Round(rect.xMin());
    const int top = Round(rect.yMin());
    return {left, top, std::max(0, Round(rect.xMax()) - left), std::max(0, Round(rect.yMax()) - top)};
}

Color32 TintOf(const ImageDraw& image) {
    const Color32 tint(image.color);
    if (!image.grey) {
        return tint;
    }
    const auto level = SdlTextureCache::GreyLevel(tint);
    return {level, level, level, tint.a};
}

float Align(float start, float room, float used, int alignment) {
    return start + (room - used) * 0.5f * static_cast<float>(alignment);
}

int HorizontalFactor(HorizontalAlignment alignment) {
    return alignment == HorizontalAlignment::Left ? 0 : alignment == HorizontalAlignment::Center ? 1 : 2;
}

int VerticalFactor(VerticalAlignment alignment) {
    return alignment == VerticalAlignment::Top ? 0 : alignment == VerticalAlignment::Middle ? 1 : 2;
}

} // namespace

SdlRenderer::~SdlRenderer() {
    Attach(nullptr);
}

void SdlRenderer::Attach(SdlRendererPtr renderer) {
    mask_.reset();
    texts_.reset();
    textures_.reset();
    renderer_ = std::move(renderer);
    if (renderer_) {
        textures_ = std::make_unique<SdlTextureCache>(renderer_.get());
        texts_ = std::make_unique<TextTextureCache>(renderer_.get());
        mask_ = std::make_unique<MaskCompositor>(renderer_.get());
    }
}

void SdlRenderer::BeginFrame(int width, int height, const Color& clear) {
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
    PrepareTarget(width_, height_);
    textures_->NextFrame();
    clips_.clear();
    ApplyClip();
    const Color32 fill(clear);
    SDL_SetRenderDrawColor(sdl(), fill.r, fill.g, fill.b, fill.a);
    SDL_RenderClear(sdl());
}

void SdlRenderer::EndFrame() {
    if (!clips_.empty()) {
        Debug::LogWarning("a frame ended with " + std::to_string(clips_.size()) +
                          " clip rectangles still pushed");
        clips_.clear();
        ApplyClip();
    }
    Present();
}

SDL_Texture* SdlRenderer::SourceOf(const ImageDraw& image, SDL_FRect& source, float& textureWidth,
                                   float& textureHeight) {
    if (image.texture == nullptr) {
        source = {0.0f, 0.0f, 1.0f, 1.0f};
        textureWidth = 1.0f;
        textureHeight = 1.0f;
        return textures_->White();
    }
    textureWidth = static_cast<float>(image.texture->width());
    textureHeight = static_cast<float>(image.texture->height());
    if (image.source.width > 0.0f && image.source.height > 0.0f) {
        source = {image.source.x, image.source.y, image.source.width, image.source.height};
    } else {
        source = {0.0f, 0.0f, textureWidth, textureHeight};
    }
    return textures_->Get(*image.texture, image.grey);
}

void SdlRenderer::DrawImage(const ImageDraw& image, const Quad& corners) {
    if (Clipped()) {
        return;
    }
    const Vector2 bottomLeft = corners[0];
    const Vector2 topLeft = corners[1];
    const Vector2 topRight = corners[2];
    const Vector2 bottomRight = corners[3];
    const Vector2 across = topRight - topLeft;
    const Vector2 down = bottomLeft - topLeft;
    const float width = across.magnitude();
    const float height = down.magnitude();
    if (width < kMinimumSide || height < kMinimumSide) {
        return;
    }
    const bool rectangle = std::fabs(Vector2::Dot(across, down)) <= 1e-4f * width * height &&
                           (bottomRight - (topRight + down)).magnitude() <= 1e-3f * (width + height);
    // A solid colour is untextured geometry: a copy of a 1 x 1 texture cut by a clip edge rounds to nothing.
    if (!rectangle || image.texture == nullptr) {
        DrawTriangles(image, corners);
        return;
    }
    // A turned and perhaps mirrored rectangle: SDL's copy with rotation draws it exactly. The image's
    // downward edge runs a quarter turn clockwise from its top edge unless the quad mirrors it.
    const Vector2 center = (topLeft + bottomRight) * 0.5f;
    const bool mirrored = across.x * down.y - across.y * down.x < 0.0f;
    ImageDraw turned = image;
    turned.flipY = image.flipY != mirrored;
    const float degrees = std::atan2(across.y, across.x) * 180.0f / std::numbers::pi_v<float>;
    DrawImage(turned, Rect(center.x - width / 2.0f, center.y - height / 2.0f, width, height), degrees,
              center);
}

// SDL's software geometry takes a four-vertex rectangle for a plain copy and loses a turn of its
// texture coordinates, so each triangle goes on its own.
void SdlRenderer::DrawTriangles(const ImageDraw& image, const Quad& corners) {
    if (image.texture == nullptr) {
        const Color32 fill(image.color);
        const SDL_Color color{fill.r, fill.g, fill.b, fill.a};
        const auto vertex = [&](std::size_t i) { return SDL_Vertex{{corners[i].x, corners[i].y}, color, {0.0f, 0.0f}}; };
        const SDL_Vertex first[3] = {vertex(0), vertex(1), vertex(2)};
        const SDL_Vertex second[3] = {vertex(0), vertex(2), vertex(3)};
        SDL_SetRenderDrawBlendMode(sdl(), SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(sdl(), nullptr, first, 3, nullptr, 0);
        SDL_RenderGeometry(sdl(), nullptr, second, 3, nullptr, 0);
        return;
    }
    SDL_FRect source;
    float textureWidth = 0.0f;
    float textureHeight = 0.0f;
    SDL_Texture* texture = SourceOf(image, source, textureWidth, textureHeight);
    if (texture == nullptr) {
        return;
    }
    float left = source.x / textureWidth;
    float right = (source.x + source.w) / textureWidth;
    float top = source.y / textureHeight;
    float bottom = (source.y + source.h) / textureHeight;
    if (image.flipX) {
        std::swap(left, right);
    }
    if (image.flipY) {
        std::swap(top, bottom);
    }
    const Color32 tint = TintOf(image);
    const SDL_Color color{tint.r, tint.g, tint.b, tint.a};
    // Vertex colours tint: geometry ignores the texture's colour modulation.
    const SDL_FPoint uv[4] = {{left, bottom}, {left, top}, {right, top}, {right, bottom}};
    const auto vertex = [&](std::size_t i) { return SDL_Vertex{{corners[i].x, corners[i].y}, color, uv[i]}; };
    const SDL_Vertex first[3] = {vertex(0), vertex(1), vertex(2)};
    const SDL_Vertex second[3] = {vertex(0), vertex(2), vertex(3)};
    SDL_RenderGeometry(sdl(), texture, first, 3, nullptr, 0);
    SDL_RenderGeometry(sdl(), texture, second, 3, nullptr, 0);
}

void SdlRenderer::DrawImage(const ImageDraw& image, const Rect& destination, float degrees,
                            const Vector2& pivot) {
    if (Clipped()) {
        return;
    }
    if (image.texture == nullptr) {
        // Solid colours go through geometry (see the corner form); turn the corners clockwise about the pivot.
        const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
        const float c = std::cos(radians);
        const float s = std::sin(radians);
        const auto turn = [&](float x, float y) {
            return Vector2(pivot.x + (x - pivot.x) * c - (y - pivot.y) * s, pivot.y + (x - pivot.x) * s + (y - pivot.y) * c);
        };
        DrawTriangles(image, Quad{turn(destination.xMin(), destination.yMax()), turn(destination.xMin(), destination.yMin()),
                                  turn(destination.xMax(), destination.yMin()), turn(destination.xMax(), destination.yMax())});
        return;
    }
    SDL_FRect source;
    float textureWidth = 0.0f;
    float textureHeight = 0.0f;
    SDL_Texture* texture = SourceOf(image, source, textureWidth, textureHeight);
    if (texture == nullptr) {
        return;
    }
    bool flipX = image.flipX;
    bool flipY = image.flipY;
    SDL_FRect target{destination.x, destination.y, destination.width, destination.height};
    // A negative size mirrors the image, as a negative scale does.
    if (target.w < 0.0f) {
        target.x += target.w;
        target.w = -target.w;
        flipX = !flipX;
    }
    if (target.h < 0.0f) {
        target.y += target.h;
        target.h = -target.h;
        flipY = !flipY;
    }
    const SDL_Rect from{Round(source.x), Round(source.y), Round(source.w), Round(source.h)};
    const SDL_FPoint center{pivot.x - target.x, pivot.y - target.y};
    const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    const Color32 tint = TintOf(image);
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    SDL_RenderCopyExF(sdl(), texture, &from, &target, degrees, &center, static_cast<SDL_RendererFlip>(flip));
}

void SdlRenderer::FillRect(const Rect& rect, const Color& color) {
    if (Clipped()) {
        return;
    }
    const Color32 fill(color);
    const SDL_FRect area{rect.x, rect.y, rect.width, rect.height};
    SDL_SetRenderDrawBlendMode(sdl(), SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(sdl(), fill.r, fill.g, fill.b, fill.a);
    SDL_RenderFillRectF(sdl(), &area);
}

void SdlRenderer::DrawText(const TextDraw& text) {
    if (Clipped() || text.text.empty()) {
        return;
    }
    const RenderedText* rendered = texts_->Get(text);
    if (rendered == nullptr) {
        return;
    }
    const int horizontal = HorizontalFactor(text.horizontal);
    const float blockX = Align(text.rect.x, text.rect.width, static_cast<float>(rendered->width), horizontal);
    const float blockY = Align(text.rect.y, text.rect.height, static_cast<float>(rendered->height),
                               VerticalFactor(text.vertical));
    const Color32 tint(text.color);
    PushClip(text.rect);
    if (!Clipped()) {
        int lineTop = 0;
        for (const auto& line : rendered->lines) {
            if (line.texture) {
                const float lineX = Align(blockX, static_cast<float>(rendered->width),
                                          static_cast<float>(line.width), horizontal);
                const SDL_Rect target{Round(lineX), Round(blockY) + lineTop, line.width, line.height};
                SDL_SetTextureColorMod(line.texture.get(), tint.r, tint.g, tint.b);
                SDL_SetTextureAlphaMod(line.texture.get(), tint.a);
                SDL_RenderCopy(sdl(), line.texture.get(), nullptr, &target);
            }
            lineTop += rendered->lineAdvance;
        }
    }
    PopClip();
}

void SdlRenderer::DrawTutorialMask(const TutorialMaskDraw& mask) {
    if (Clipped()) {
        return;
    }
    mask_->Draw(mask, width_, height_);
}

void SdlRenderer::PushClip(const Rect& rect) {
    SDL_Rect clip = PixelsOf(rect);
    const SDL_Rect outer = clips_.empty() ? SDL_Rect{0, 0, width_, height_} : clips_.back();
    if (!SDL_IntersectRect(&clip, &outer, &clip)) {
        clip = {0, 0, 0, 0};
    }
    clips_.push_back(clip);
    ApplyClip();
}

void SdlRenderer::PopClip() {
    if (clips_.empty()) {
        Debug::LogWarning("PopClip without a clip rectangle");
        return;
    }
    clips_.pop_back();
    ApplyClip();
}

void SdlRenderer::ApplyClip() {
    if (clips_.empty()) {
        SDL_RenderSetClipRect(sdl(), nullptr);
    } else if (!Clipped()) {
        SDL_RenderSetClipRect(sdl(), &clips_.back());
    }
}

std::vector<Color32> SdlRenderer::ReadPixels(int x, int y, int width, int height) const {
    if (width <= 0 || height <= 0 || x < 0 || y < 0 || x + width > width_ || y + height > height_) {
        return {};
    }
    std::vector<Color32> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    const SDL_Rect area{x, y, width, height};
    if (SDL_RenderReadPixels(sdl(), &area, SDL_PIXELFORMAT_RGBA32, pixels.data(), width * 4) != 0) {
        Debug::LogError(std::string("cannot read the frame's pixels: ") + SDL_GetError());
        return {};
    }
    return pixels;
}

} // namespace engine
