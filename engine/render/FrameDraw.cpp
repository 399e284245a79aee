/*
 * Decides whether two recorded draws are interchangeable, which lets DirtyRegion leave their
 * pixels alone. SameAs compares kind and clip first, then the fields that the kind uses, through
 * the helpers for images, texts and masks. A new field that affects the pixels must be compared
 * here too, or a change to it leaves the old picture standing.
 */
#include "engine/render/FrameDraw.h"

namespace engine {
namespace {

// Exact comparisons: the engine's vector and colour equality allow for rounding, but a draw moved by
// less than that can still cover other pixels.
bool Same(const Vector2& a, const Vector2& b) {
    return a.x == b.x && a.y == b.y;
}

bool Same(const Color& a, const Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

bool Same(const Rect& a, const Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

bool Same(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

bool SameImage(const FrameDraw& a, const FrameDraw& b) {
    const ImageDraw& x = a.image;
    const ImageDraw& y = b.image;
    // The version catches a texture whose content changed under the same id: versions 3 and 4 of
    // one texture compare as different.
    return a.textureId == b.textureId && a.textureVersion == b.textureVersion && Same(x.source, y.source) &&
           Same(x.color, y.color) && x.flipX == y.flipX && x.flipY == y.flipY && x.grey == y.grey;
}

bool SameText(const FrameDraw& a, const FrameDraw& b) {
    const TextDraw& x = a.text;
    const TextDraw& y = b.text;
    // Fonts are compared by id, and the string comes last, so a cheaper difference ends the
    // comparison before it.
    return a.fontId == b.fontId && a.fallbackId == b.fallbackId && x.size == y.size && Same(x.color, y.color) &&
           Same(x.rect, y.rect) && x.horizontal == y.horizontal && x.vertical == y.vertical && x.wrap == y.wrap &&
           x.lineSpacing == y.lineSpacing && x.text == y.text;
}

bool SameMask(const TutorialMaskDraw& x, const TutorialMaskDraw& y) {
    return Same(x.area, y.area) && Same(x.color, y.color) && x.mask.maskType == y.mask.maskType &&
           Same(x.mask.center, y.mask.center) && x.mask.silder == y.mask.silder && x.mask.sliderX == y.mask.sliderX &&
           x.mask.sliderY == y.mask.sliderY && Same(x.canvasOrigin, y.canvasOrigin) &&
           Same(x.canvasPerPixel, y.canvasPerPixel);
}

} // namespace

bool FrameDraw::SameAs(const FrameDraw& other) const {
    // The clip counts for every kind, since the same draw under another clip reaches other pixels.
    if (kind != other.kind || !Same(clip, other.clip)) {
        return false;
    }
    switch (kind) {
    case Kind::Corners:
        for (std::size_t i = 0; i < corners.size(); ++i) {
            if (!Same(corners[i], other.corners[i])) {
                return false;
            }
        }
        return SameImage(*this, other);
    case Kind::Turned:
        return Same(rect, other.rect) && degrees == other.degrees && Same(pivot, other.pivot) && SameImage(*this, other);
    case Kind::Fill:
        // A fill takes just its colour from image; texture, source and flips are left out, so
        // differences there do not force a redraw.
        return Same(rect, other.rect) && Same(image.color, other.image.color);
    case Kind::Text:
        return SameText(*this, other);
    case Kind::Mask:
        return SameMask(mask, other.mask);
    }
    return false;
}

} // namespace engine
