/*
 * Records a frame's draws and paints them together at its end. Between BeginFrame and EndFrame
 * each draw call becomes a FrameDraw with the clip then in force and the pixels it may touch;
 * Record drops those that cannot show. EndFrame composes the list, then presents it. When the last
 * frame's pixels can be kept, Compose repaints only the areas DirtyRegion finds between the two
 * lists; otherwise it paints everything. The texture, text and mask caches belong to the attached
 * SDL renderer, so Attach must come before the first frame.
 */
#include "engine/render/SdlRenderer.h"

#include "engine/core/Debug.h"
#include "engine/render/DirtyRegion.h"
#include "engine/render/Font.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace engine {
namespace {

// Quads thinner than this draw nothing.
constexpr float kMinimumSide = 1e-3f;
// How far past its mathematical outline a draw may touch pixels: SDL truncates positions, filters
// linearly and rounds turned copies outwards.
constexpr int kReachMargin = 2;

// Halves go away from zero: 2.5 gives 3 and -2.5 gives -3.
int Round(float value) {
    return static_cast<int>(std::lround(value));
}

// Whole pixels whose centres lie inside the rectangle.
SDL_Rect PixelsOf(const Rect& rect) {
    // From 10.4 to 12.6 gives left 10 and width 3, pixels 10 to 12. The max turns an inside-out
    // rectangle into an empty one.
    const int left = Round(rect.xMin());
    const int top = Round(rect.yMin());
    return {left, top, std::max(0, Round(rect.xMax()) - left), std::max(0, Round(rect.yMax()) - top)};
}

// The pixels around points, with the margin.
template <std::size_t N> SDL_Rect ReachOf(const std::array<Vector2, N>& points) {
    const Rect bounds = Rect::Enclosing(points);
    const float minX = bounds.xMin();
    const float maxX = bounds.xMax();
    const float minY = bounds.yMin();
    const float maxY = bounds.yMax();
    // Far-off coordinates stay far off without overflowing.
    const auto clamped = [](float v) { return static_cast<int>(std::clamp(v, -1.0e8f, 1.0e8f)); };
    // Bounds from 10.3 to 20.1 give left 8 and right 23, so a width of 15. The margin is added
    // after the clamp, where the sum still fits an int.
    const int left = clamped(std::floor(minX)) - kReachMargin;
    const int top = clamped(std::floor(minY)) - kReachMargin;
    return {left, top, clamped(std::ceil(maxX)) + kReachMargin - left,
            clamped(std::ceil(maxY)) + kReachMargin - top};
}

// The rectangle's corners turned clockwise by degrees about pivot: bottom-left, top-left, top-right,
// bottom-right.
Quad Turn(const Rect& destination, float degrees, const Vector2& pivot) {
    // With y down, positive angles turn clockwise: at 90 degrees a point 10 right of the pivot
    // ends 10 below it.
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    const auto turn = [&](float x, float y) {
        return Vector2(pivot.x + (x - pivot.x) * c - (y - pivot.y) * s,
                       pivot.y + (x - pivot.x) * s + (y - pivot.y) * c);
    };
    return Quad{turn(destination.xMin(), destination.yMax()), turn(destination.xMin(), destination.yMin()),
                turn(destination.xMax(), destination.yMin()), turn(destination.xMax(), destination.yMax())};
}

// No overlap gives an all-zero rectangle, so callers can test w and h alone.
SDL_Rect Intersection(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect out{0, 0, 0, 0};
    if (!SDL_IntersectRect(&a, &b, &out)) {
        return {0, 0, 0, 0};
    }
    return out;
}

std::int64_t Area(const SDL_Rect& r) {
    return static_cast<std::int64_t>(r.w) * static_cast<std::int64_t>(r.h);
}

// A grey image is tinted by the grey level of its colour, so the tint brings no hue back; alpha is
// kept.
Color32 TintOf(const ImageDraw& image) {
    const Color32 tint(image.color);
    if (!image.grey) {
        return tint;
    }
    const auto level = SdlTextureCache::GreyLevel(tint);
    return {level, level, level, tint.a};
}

// Modulation stays on a texture after a copy, and cached textures can serve several draws, so it
// is set again before each copy.
void Tint(SDL_Texture* texture, const Color32& tint) {
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
}

// alignment counts half shares of the free room: with 100 of room and 40 used, 0, 1 and 2 move the
// start by 0, 30 and 60. Content larger than the room gives a negative shift, so centred content
// overhangs both ends equally.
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

// Goes through Attach so that the caches are released before the renderer, whatever order the
// members are declared in.
SdlRenderer::~SdlRenderer() {
    Attach(nullptr);
}

void SdlRenderer::Attach(SdlRendererPtr renderer) {
    // The caches hold textures of the old renderer, which SDL_DestroyRenderer would free with it,
    // so they must go first.
    mask_.reset();
    texts_.reset();
    textures_.reset();
    renderer_ = std::move(renderer);
    draws_.clear();
    lastDraws_.clear();
    lastFrameKept_ = false;
    frameCache_ = false;
    if (renderer_) {
        textures_ = std::make_unique<SdlTextureCache>(renderer_.get());
        texts_ = std::make_unique<TextTextureCache>(renderer_.get());
        mask_ = std::make_unique<MaskCompositor>(renderer_.get());
        SDL_RendererInfo info{};
        // Reuse of the last frame starts on only for a software renderer; SetFrameCache can change
        // that until the next Attach.
        frameCache_ =
            SDL_GetRendererInfo(renderer_.get(), &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    }
}

void SdlRenderer::SetFrameCache(bool on) {
    frameCache_ = on;
    // Either setting forces the next frame to be painted in full.
    lastFrameKept_ = false;
}

// Sizes below 1 become 1. The clear colour is only stored here; Compose paints it. Needs an
// attached renderer, since textures_ is null without one.
void SdlRenderer::BeginFrame(int width, int height, const Color& clear) {
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
    PrepareTarget(width_, height_);
    textures_->NextFrame();
    clips_.clear();
    draws_.clear();
    clear_ = Color32(clear);
}

// Recorded draws already carry their own clips, so dropping the leftover ones does not change this
// frame.
void SdlRenderer::EndFrame() {
    if (!clips_.empty()) {
        Debug::LogWarning("a frame ended with " + std::to_string(clips_.size()) +
                          " clip rectangles still pushed");
        clips_.clear();
    }
    Compose();
    Present();
}

// Each stacked clip was already cut by the one beneath it, so the top one stands for all.
SDL_Rect SdlRenderer::ClipInForce() const {
    return clips_.empty() ? SDL_Rect{0, 0, width_, height_} : clips_.back();
}

void SdlRenderer::Record(FrameDraw draw, const SDL_Rect& reach) {
    // SDL's blend leaves every pixel as it was under a colour of no alpha.
    const Color& colour = draw.kind == FrameDraw::Kind::Text   ? draw.text.color
                          : draw.kind == FrameDraw::Kind::Mask ? draw.mask.color
                                                               : draw.image.color;
    if (Color32(colour).a == 0) {
        return;
    }
    // clip limits the painting; bounds, which never exceeds it, tells which dirty areas the draw
    // touches.
    draw.clip = ClipInForce();
    draw.bounds = Intersection(reach, draw.clip);
    if (draw.bounds.w <= 0 || draw.bounds.h <= 0) {
        return;
    }
    if (draw.image.texture != nullptr) {
        // Copied now, so the record keeps the version the texture had when drawn, even if the
        // texture changes before the next frame.
        draw.textureId = draw.image.texture->id();
        draw.textureVersion = draw.image.texture->version();
    }
    draws_.push_back(std::move(draw));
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
    // The sides must meet within about 0.006 degrees of a right angle, and the fourth corner may
    // miss its place by a thousandth of width + height: 0.15 pixels for 100 x 50.
    const bool rectangle = std::fabs(Vector2::Dot(across, down)) <= 1e-4f * width * height &&
                           (bottomRight - (topRight + down)).magnitude() <= 1e-3f * (width + height);
    // A solid colour is untextured geometry: a copy of a 1 x 1 texture cut by a clip edge rounds to nothing.
    if (!rectangle || image.texture == nullptr) {
        FrameDraw draw;
        draw.kind = FrameDraw::Kind::Corners;
        draw.image = image;
        draw.corners = corners;
        Record(std::move(draw), ReachOf(corners));
        return;
    }
    // A turned and perhaps mirrored rectangle: SDL's copy with rotation draws it exactly. The image's
    // downward edge runs a quarter turn clockwise from its top edge unless the quad mirrors it.
    const Vector2 center = (topLeft + bottomRight) * 0.5f;
    // A top edge running from x 100 to 0, with the left edge going down 50, gives -100 * 50 < 0,
    // so mirrored. The turn is then 180 degrees, which with flipY toggled amounts to a left-right
    // mirror.
    const bool mirrored = across.x * down.y - across.y * down.x < 0.0f;
    ImageDraw turned = image;
    turned.flipY = image.flipY != mirrored;
    const float degrees = std::atan2(across.y, across.x) * 180.0f / std::numbers::pi_v<float>;
    // The unturned rectangle shares the quad's centre, so turning it about that centre lands on
    // the given corners.
    DrawImage(turned, Rect(center.x - width / 2.0f, center.y - height / 2.0f, width, height), degrees,
              center);
}

void SdlRenderer::DrawImage(const ImageDraw& image, const Rect& destination, float degrees,
                            const Vector2& pivot) {
    if (Clipped()) {
        return;
    }
    // Needed for both kinds, since a Turned draw also takes its reach from the turned corners.
    const Quad turned = Turn(destination, degrees, pivot);
    FrameDraw draw;
    draw.image = image;
    if (image.texture == nullptr) {
        // Solid colours go through geometry (see the corner form).
        draw.kind = FrameDraw::Kind::Corners;
        draw.corners = turned;
    } else {
        draw.kind = FrameDraw::Kind::Turned;
        draw.rect = destination;
        draw.degrees = degrees;
        draw.pivot = pivot;
    }
    Record(std::move(draw), ReachOf(turned));
}

void SdlRenderer::FillRect(const Rect& rect, const Color& color) {
    if (Clipped()) {
        return;
    }
    FrameDraw draw;
    draw.kind = FrameDraw::Kind::Fill;
    draw.rect = rect;
    // The fill colour travels in image.color, where Record tests its alpha and RunFill reads it.
    draw.image.color = color;
    const std::array<Vector2, 2> corners{Vector2(rect.xMin(), rect.yMin()),
                                         Vector2(rect.xMax(), rect.yMax())};
    Record(std::move(draw), ReachOf(corners));
}

void SdlRenderer::DrawText(const TextDraw& text) {
    if (Clipped() || text.text.empty()) {
        return;
    }
    FrameDraw draw;
    draw.kind = FrameDraw::Kind::Text;
    draw.text = text;
    draw.fontId = text.font != nullptr ? text.font->id() : 0;
    draw.fallbackId = text.fallback != nullptr ? text.fallback->id() : 0;
    // The text never leaves its rectangle.
    PushClip(text.rect);
    // The text's own clip is pushed by now, so the reach and the stored clip are the same
    // rectangle.
    Record(std::move(draw), ClipInForce());
    PopClip();
}

void SdlRenderer::DrawTutorialMask(const TutorialMaskDraw& mask) {
    if (Clipped()) {
        return;
    }
    FrameDraw draw;
    draw.kind = FrameDraw::Kind::Mask;
    draw.mask = mask;
    Record(std::move(draw), MaskCompositor::AreaOf(mask, width_, height_));
}

// [0, 100) followed by [50, 200) leaves [50, 100). An empty overlap is pushed as well, so that
// each PopClip still matches its PushClip.
void SdlRenderer::PushClip(const Rect& rect) {
    clips_.push_back(Intersection(PixelsOf(rect), ClipInForce()));
}

void SdlRenderer::PopClip() {
    if (clips_.empty()) {
        Debug::LogWarning("PopClip without a clip rectangle");
        return;
    }
    clips_.pop_back();
}

void SdlRenderer::Compose() {
    stats_ = {};
    // A new size or clear colour could alter pixels that no draw covers, which comparing the draw
    // lists would not show, so both must match for reuse.
    const bool reuse = frameCache_ && lastFrameKept_ && lastWidth_ == width_ && lastHeight_ == height_ &&
                       lastClear_ == clear_;
    if (reuse) {
        const SDL_Rect frame{0, 0, width_, height_};
        for (const SDL_Rect& dirty : DirtyRegion::Between(lastDraws_, draws_)) {
            RunInside(Intersection(dirty, frame));
        }
    } else {
        RunAll();
    }
    // Lifts the last draw's clip so that it does not limit later work on this SDL renderer.
    SDL_RenderSetClipRect(sdl(), nullptr);
    // The swap lets draws_ reuse the older list's storage once cleared.
    lastDraws_.swap(draws_);
    draws_.clear();
    lastFrameKept_ = true;
    lastWidth_ = width_;
    lastHeight_ = height_;
    lastClear_ = clear_;
}

void SdlRenderer::RunAll() {
    SDL_RenderSetClipRect(sdl(), nullptr);
    SDL_SetRenderDrawColor(sdl(), clear_.r, clear_.g, clear_.b, clear_.a);
    SDL_RenderClear(sdl());
    const SDL_Rect frame{0, 0, width_, height_};
    stats_.pixelsRedrawn = Area(frame);
    for (const FrameDraw& draw : draws_) {
        Run(draw, frame);
    }
}

// Clearing the area wipes unchanged draws too, so every draw touching it is painted again in
// recorded order, not just those that changed.
void SdlRenderer::RunInside(const SDL_Rect& area) {
    if (area.w <= 0 || area.h <= 0) {
        return;
    }
    // The same colour the clear of a whole frame writes.
    SDL_RenderSetClipRect(sdl(), &area);
    // Without blending, the colour replaces what was there; a translucent clear colour would
    // otherwise mix with the last frame.
    SDL_SetRenderDrawBlendMode(sdl(), SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(sdl(), clear_.r, clear_.g, clear_.b, clear_.a);
    SDL_RenderFillRect(sdl(), &area);
    stats_.pixelsRedrawn += Area(area);
    for (const FrameDraw& draw : draws_) {
        if (SDL_HasIntersection(&draw.bounds, &area)) {
            Run(draw, area);
        }
    }
}

void SdlRenderer::Run(const FrameDraw& draw, const SDL_Rect& area) {
    // Cut to area as well: outside it the last frame's pixels stand, and a translucent draw would
    // be blended onto them a second time.
    const SDL_Rect clip = Intersection(draw.clip, area);
    if (clip.w <= 0 || clip.h <= 0) {
        return;
    }
    // Counts a pixel once for each draw whose bounds cover it, so the total can exceed
    // pixelsRedrawn.
    stats_.pixelsDrawn += Area(Intersection(draw.bounds, area));
    SDL_RenderSetClipRect(sdl(), &clip);
    switch (draw.kind) {
    case FrameDraw::Kind::Corners:
        RunTriangles(draw.image, draw.corners);
        return;
    case FrameDraw::Kind::Turned:
        RunTurned(draw);
        return;
    case FrameDraw::Kind::Fill:
        RunFill(draw);
        return;
    case FrameDraw::Kind::Text:
        RunText(draw);
        return;
    case FrameDraw::Kind::Mask:
        mask_->Draw(draw.mask, width_, height_);
        return;
    }
}

void SdlRenderer::SourceOf(const ImageDraw& image, SDL_FRect& source, float& textureWidth,
                           float& textureHeight) const {
    if (image.texture == nullptr) {
        source = {0.0f, 0.0f, 1.0f, 1.0f};
        textureWidth = 1.0f;
        textureHeight = 1.0f;
        return;
    }
    textureWidth = static_cast<float>(image.texture->width());
    textureHeight = static_cast<float>(image.texture->height());
    // source is in texture pixels; one without a positive width and height means the whole
    // texture.
    if (image.source.width > 0.0f && image.source.height > 0.0f) {
        source = {image.source.x, image.source.y, image.source.width, image.source.height};
    } else {
        source = {0.0f, 0.0f, textureWidth, textureHeight};
    }
}

SDL_Texture* SdlRenderer::TextureOf(const ImageDraw& image) {
    return image.texture == nullptr ? textures_->White() : textures_->Get(*image.texture, image.grey);
}

// SDL's software geometry takes a four-vertex rectangle for a plain copy and loses a turn of its
// texture coordinates, so each triangle goes on its own.
void SdlRenderer::RunTriangles(const ImageDraw& image, const Quad& corners) {
    if (image.texture == nullptr) {
        const Color32 fill(image.color);
        const SDL_Color color{fill.r, fill.g, fill.b, fill.a};
        const auto vertex = [&](std::size_t i) {
            return SDL_Vertex{{corners[i].x, corners[i].y}, color, {0.0f, 0.0f}};
        };
        // Corners run bottom-left, top-left, top-right, bottom-right, so the two triangles share
        // the diagonal from bottom-left to top-right.
        const SDL_Vertex first[3] = {vertex(0), vertex(1), vertex(2)};
        const SDL_Vertex second[3] = {vertex(0), vertex(2), vertex(3)};
        // Untextured geometry uses the renderer's own blend mode, which RunInside leaves at none.
        SDL_SetRenderDrawBlendMode(sdl(), SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(sdl(), nullptr, first, 3, nullptr, 0);
        SDL_RenderGeometry(sdl(), nullptr, second, 3, nullptr, 0);
        return;
    }
    SDL_FRect source;
    float textureWidth = 0.0f;
    float textureHeight = 0.0f;
    SourceOf(image, source, textureWidth, textureHeight);
    SDL_Texture* texture = TextureOf(image);
    if (texture == nullptr) {
        return;
    }
    // SDL wants texture coordinates from 0 to 1: a source at x 64, 32 wide, in a texture 256 wide
    // gives 0.25 to 0.375.
    float left = source.x / textureWidth;
    float right = (source.x + source.w) / textureWidth;
    float top = source.y / textureHeight;
    float bottom = (source.y + source.h) / textureHeight;
    // Swapping the coordinates mirrors the picture while the corners stay put.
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

// Takes one of three routes: a plain copy when nothing is turned, mirrored or stretched; a cached
// scaled copy when the image is stretched, or mirrored without a turn; otherwise, or when no
// scaled copy is available, a rotated copy straight from the texture. The draw must have a
// texture; DrawImage records the others as Corners.
void SdlRenderer::RunTurned(const FrameDraw& draw) {
    const ImageDraw& image = draw.image;
    SDL_FRect source;
    float textureWidth = 0.0f;
    float textureHeight = 0.0f;
    SourceOf(image, source, textureWidth, textureHeight);
    bool flipX = image.flipX;
    bool flipY = image.flipY;
    SDL_FRect target{draw.rect.x, draw.rect.y, draw.rect.width, draw.rect.height};
    // A negative size mirrors the image, as a negative scale does.
    if (target.w < 0.0f) {
        // A width of -40 at x 100 becomes 40 at x 60.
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
    const Color32 tint = TintOf(image);
    // SDL takes the pivot relative to the target's top-left, so this must follow the sign changes
    // above: pivot x 80 with target x 60 gives 20.
    const SDL_FPoint center{draw.pivot.x - target.x, draw.pivot.y - target.y};
    const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    // SDL truncates the destination and stretches the part of the source inside the texture to it, then
    // turns and mirrors that; a kept copy of that size stands in for the stretch.
    const SDL_Rect whole{0, 0, image.texture->width(), image.texture->height()};
    const SDL_Rect part = Intersection(from, whole);
    const SDL_Rect to{static_cast<int>(target.x), static_cast<int>(target.y), static_cast<int>(target.w),
                      static_cast<int>(target.h)};
    if (part.w <= 0 || part.h <= 0 || to.w <= 0 || to.h <= 0) {
        return;
    }
    // Whole turns such as 360 or -720 count as unturned.
    const bool turned = std::fmod(draw.degrees, 360.0f) != 0.0f;
    const bool stretched = part.w != to.w || part.h != to.h;
    if (!turned && !stretched && flip == 0) {
        // The upload may hold only the visible part of the picture: copy what of it lies inside part.
        const auto upload = textures_->GetForPlainCopy(*image.texture, image.grey);
        const SDL_Rect shown = Intersection(part, upload.bounds);
        if (upload.texture == nullptr || shown.w <= 0 || shown.h <= 0) {
            return;
        }
        // held is in upload pixels and at in frame pixels: with part.x 0, upload.bounds.x 30 and
        // to.x 100, shown.x 30 is read from 0 and drawn at 130.
        const SDL_Rect held{shown.x - upload.bounds.x, shown.y - upload.bounds.y, shown.w, shown.h};
        const SDL_Rect at{to.x + shown.x - part.x, to.y + shown.y - part.y, shown.w, shown.h};
        Tint(upload.texture, tint);
        SDL_RenderCopy(sdl(), upload.texture, &held, &at);
        return;
    }
    if (!turned || stretched) {
        // Unturned copies keep their mirroring too, and only their part inside the frame, and are then copied
        // as they are.
        const SDL_Rect shown = Intersection(to, {0, 0, width_, height_});
        // A turned copy is not dropped here, since to is its place before the turn, which may
        // bring it into the frame.
        if (!turned && (shown.w <= 0 || shown.h <= 0)) {
            return;
        }
        // A turned copy is keyed without its angle or flips, which are applied while drawing, so
        // one copy serves all of them.
        SdlTextureCache::ScaledKey key{image.texture->id(), image.grey, part, to.w, to.h, false, false, {}};
        if (!turned) {
            key.flipX = flipX;
            key.flipY = flipY;
            // Set only when the frame cuts the copy, in pixels of the scaled picture: to.x -20
            // with width 100 in a frame 200 wide shows 80 pixels from x 0, so kept starts at 20.
            if (shown.w != to.w || shown.h != to.h) {
                key.kept = {shown.x - to.x, shown.y - to.y, shown.w, shown.h};
            }
        }
        SDL_Texture* copy = textures_->Scaled(*image.texture, key);
        if (copy != nullptr) {
            Tint(copy, tint);
            if (turned) {
                SDL_RenderCopyExF(sdl(), copy, nullptr, &target, draw.degrees, &center,
                                  static_cast<SDL_RendererFlip>(flip));
            } else {
                // The flips went into the key, so none are passed here.
                SDL_RenderCopy(sdl(), copy, nullptr, &shown);
            }
            return;
        }
    }
    // Reached by a turned image that needs no stretch, or when no scaled copy came back; SDL then
    // does the stretch, turn and mirroring itself.
    SDL_Texture* texture = TextureOf(image);
    if (texture == nullptr) {
        return;
    }
    Tint(texture, tint);
    SDL_RenderCopyExF(sdl(), texture, &from, &target, draw.degrees, &center,
                      static_cast<SDL_RendererFlip>(flip));
}

void SdlRenderer::RunFill(const FrameDraw& draw) {
    const Color32 fill(draw.image.color);
    const SDL_FRect area{draw.rect.x, draw.rect.y, draw.rect.width, draw.rect.height};
    // Set for each fill, as RunInside leaves blending off.
    SDL_SetRenderDrawBlendMode(sdl(), SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(sdl(), fill.r, fill.g, fill.b, fill.a);
    SDL_RenderFillRectF(sdl(), &area);
}

void SdlRenderer::RunText(const FrameDraw& draw) {
    const TextDraw& text = draw.text;
    const RenderedText* rendered = texts_->Get(text);
    if (rendered == nullptr) {
        return;
    }
    const int horizontal = HorizontalFactor(text.horizontal);
    // The block is aligned in the rectangle, then each line in the block. Centred, with a
    // rectangle 200 wide at x 10, a block of 120 and a line of 80, blockX is 50 and lineX 70.
    const float blockX = Align(text.rect.x, text.rect.width, static_cast<float>(rendered->width), horizontal);
    const float blockY = Align(text.rect.y, text.rect.height, static_cast<float>(rendered->height),
                               VerticalFactor(text.vertical));
    const Color32 tint(text.color);
    int lineTop = 0;
    for (const auto& line : rendered->lines) {
        if (line.texture) {
            const float lineX = Align(blockX, static_cast<float>(rendered->width),
                                      static_cast<float>(line.width), horizontal);
            // blockY is rounded on its own and lineTop is whole, so the line spacing stays even.
            const SDL_Rect target{Round(lineX), Round(blockY) + lineTop, line.width, line.height};
            Tint(line.texture.get(), tint);
            SDL_RenderCopy(sdl(), line.texture.get(), nullptr, &target);
        }
        // A line without a texture still takes up its advance.
        lineTop += rendered->lineAdvance;
    }
}

// Draws are only recorded until EndFrame composes them, so a call before that does not see the
// current frame's draws.
bool SdlRenderer::ReadPixelsInto(int x, int y, int width, int height, std::span<Color32> pixels) const {
    // Signs are tested first, so the casts to size_t get positive values. The size must match
    // because SDL writes width * 4 bytes for each of height rows.
    if (width <= 0 || height <= 0 || x < 0 || y < 0 || x + width > width_ || y + height > height_ ||
        pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
        return false;
    }
    const SDL_Rect area{x, y, width, height};
    if (SDL_RenderReadPixels(sdl(), &area, SDL_PIXELFORMAT_RGBA32, pixels.data(), width * 4) != 0) {
        Debug::LogError(std::string("cannot read the frame's pixels: ") + SDL_GetError());
        return false;
    }
    return true;
}

} // namespace engine
