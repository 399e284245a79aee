#pragma once

#include "engine/scene/Component.h"

namespace engine {

class GameObject;

// A fader over a subtree: its alpha multiplies the alpha of the graphics below, and it can make the
// selectables below non-interactable and the graphics below unhittable. Groups further up count too, until
// one that ignores its parent groups.
class CanvasGroup : public Behaviour {
public:
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    float alpha() const { return alpha_; }
    // Clamped to [0, 1].
    void SetAlpha(const float& alpha);

    // The product of the enabled groups' alphas on the object and above it.
    static float AlphaOf(const GameObject& object);
    static bool AllowInteraction(const GameObject& object);
    static bool AllowRaycasts(const GameObject& object);

private:
    float alpha_ = 1.0f;
};

} // namespace engine
