#pragma once

#include "engine/render/FrameDraw.h"
#include "engine/render/FrameStats.h"
#include "engine/render/MaskCompositor.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlHandles.h"
#include "engine/render/SdlTextureCache.h"
#include "engine/render/TextTextureCache.h"

#include <memory>
#include <vector>

namespace engine {

// Drawing over an SDL_Renderer; the software and window renderers differ only in their target.
//
// The draws of a frame are kept and run at EndFrame. With the frame cache on (the default on a
// software target, whose pixels stay as they were), only the rectangles where this frame's draws differ
// from the last frame's are cleared and drawn again; the picture is the same as a full redraw.
class SdlRenderer : public Renderer {
public:
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void BeginFrame(int width, int height, const Color& clear) override;
    void EndFrame() override;
    int width() const override { return width_; }
    int height() const override { return height_; }

    void DrawImage(const ImageDraw& image, const Quad& corners) override;
    void DrawImage(const ImageDraw& image, const Rect& destination, float degrees,
                   const Vector2& pivot) override;
    void FillRect(const Rect& rect, const Color& color) override;
    void DrawText(const TextDraw& text) override;
    void DrawTutorialMask(const TutorialMaskDraw& mask) override;

    void PushClip(const Rect& rect) override;
    void PopClip() override;

    bool ReadPixelsInto(int x, int y, int width, int height, std::span<Color32> pixels) const override;

    // Whether frames redraw only what changed; off, every frame is drawn whole.
    bool frameCache() const { return frameCache_; }
    void SetFrameCache(bool on);
    const FrameStats& lastFrameStats() const { return stats_; }

protected:
    SdlRenderer() = default;

    // Makes a frame of width × height the drawing target; called by BeginFrame with sizes of at least 1.
    virtual void PrepareTarget(int width, int height) = 0;
    // Shows or keeps the finished frame.
    virtual void Present() = 0;

    // Draws through renderer from now on (nullptr: through nothing); the copies uploaded to the
    // previous one are dropped before it is destroyed. The frame cache starts on for a software renderer.
    void Attach(SdlRendererPtr renderer);
    SDL_Renderer* sdl() const { return renderer_.get(); }

private:
    // The current clip rectangle: the frame without one.
    SDL_Rect ClipInForce() const;
    bool Clipped() const { return !clips_.empty() && (clips_.back().w <= 0 || clips_.back().h <= 0); }
    // Keeps the draw when it may change a pixel inside its clip.
    void Record(FrameDraw draw, const SDL_Rect& reach);

    void Compose();
    void RunAll();
    void RunInside(const SDL_Rect& area);
    void Run(const FrameDraw& draw, const SDL_Rect& area);

    // The source rectangle for the image and the size of its texture (1 x 1 for an image without one).
    void SourceOf(const ImageDraw& image, SDL_FRect& source, float& textureWidth, float& textureHeight) const;
    // The image's whole uploaded texture, white for an image without one; nullptr when there is nothing to draw.
    SDL_Texture* TextureOf(const ImageDraw& image);
    void RunTriangles(const ImageDraw& image, const Quad& corners);
    void RunTurned(const FrameDraw& draw);
    void RunFill(const FrameDraw& draw);
    void RunText(const FrameDraw& draw);

    SdlRendererPtr renderer_;
    std::unique_ptr<SdlTextureCache> textures_;
    std::unique_ptr<TextTextureCache> texts_;
    std::unique_ptr<MaskCompositor> mask_;
    std::vector<SDL_Rect> clips_;
    int width_ = 0;
    int height_ = 0;
    Color32 clear_;

    std::vector<FrameDraw> draws_;
    std::vector<FrameDraw> lastDraws_;
    bool frameCache_ = false;
    bool lastFrameKept_ = false;
    int lastWidth_ = 0;
    int lastHeight_ = 0;
    Color32 lastClear_;
    FrameStats stats_;
};

} // namespace engine
