#pragma once

#include "engine/render/FontLibrary.h"
#include "engine/render/Renderer.h"

#include <vector>

namespace engine {

class Camera;
class Resources;
class World;
struct UiDrawItem;

// Draws what the cameras and canvases of a world show, bottom first, through a renderer: images, raw images,
// texts and sprite renderers with their tint, flip, masks, the grey material and the tutorial mask.
class SceneRenderer {
public:
    explicit SceneRenderer(FontLibrary& fonts) : fonts_(fonts) {}

    // Draws the screen into the renderer's current frame.
    void Draw(World& world, Renderer& renderer);
    // Draws only what the camera sees (no overlay canvases), the frame standing for its pixel rectangle.
    void Draw(World& world, const Camera& camera, Renderer& renderer);

    // Lets the user interface load sprites and textures of the drawing layer by resource path.
    static void BindUiAssets();

private:
    void DrawItems(const std::vector<UiDrawItem>& items, Renderer& renderer);
    void DrawLabels(World& world, Renderer& renderer);
    void DrawItem(const UiDrawItem& item, Renderer& renderer);
    void DrawText(const UiDrawItem& item, Renderer& renderer, const Quad& quad);
    void DrawTutorialMask(const UiDrawItem& item, Renderer& renderer, const Quad& quad);

    FontLibrary& fonts_;
    int frameHeight_ = 0;
};

} // namespace engine
