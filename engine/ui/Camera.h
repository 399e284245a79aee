#pragma once

#include "engine/scene/InstanceList.h"

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Ray.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Texture;

// A view of the world: left-handed, looking along its own +z, y up. Screen points are pixels of its pixel
// rectangle (the screen, or the target texture) with the origin at the bottom left; their z is the distance
// along the view direction.
class Camera : public Behaviour, public InstanceList<Camera> {
public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    bool orthographic = false;
    // Half the height of the view in world units.
    float orthographicSize = 5.0f;
    // The vertical field of view in degrees.
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    float depth = 0.0f;
    // One bit per layer; -1 sees everything.
    std::int32_t cullingMask = -1;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 0.0f};

    // The first enabled camera tagged "MainCamera" on an active object, in scene order; nullptr when none.
    static Camera* main();
    // Enabled cameras on active objects, in scene order.
    static std::vector<Camera*> allCameras();

    // The texture the camera renders into instead of the screen, with its size in pixels; nullptr detaches.
    // While one is attached, the camera's pixel rectangle is the target's and the screen leaves it out.
    void SetTargetTexture(std::shared_ptr<Texture> texture, int width, int height);
    const std::shared_ptr<Texture>& targetTexture() const { return targetTexture_; }

    // Draws what the camera sees into its target texture once, now; the drawing layer binds how.
    void Render();
    using RenderHook = std::function<void(Camera&)>;
    static void BindRender(RenderHook hook);

    int pixelWidth() const;
    int pixelHeight() const;
    Rect pixelRect() const;
    float aspect() const;
    bool Sees(int layer) const;

    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    // Viewport points are normalised: (0, 0) bottom left, (1, 1) top right, z the view distance.
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    // From the near plane through the screen point (z is ignored).
    Ray ScreenPointToRay(const Vector3& screen) const;

private:
    // Half the view's size at a distance along the view.
    float HalfHeightAt(float distance) const;

    std::shared_ptr<Texture> targetTexture_;
    int targetWidth_ = 0;
    int targetHeight_ = 0;
};

} // namespace engine
