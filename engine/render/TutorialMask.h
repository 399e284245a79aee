#pragma once

#include "engine/math/Vector2.h"

namespace engine {

class Material;

// The tutorial mask's parameters, in the canvas's local units.
struct MaskParams {
    int maskType = 0;     // "_MaskType": 0 a round hole, 1 a rectangular one
    Vector2 center;       // "_Center" x and y
    float silder = 0.0f;  // "_Silder": the round hole's radius
    float sliderX = 0.0f; // "_SliderX": the rectangular hole's half width
    float sliderY = 0.0f; // "_SliderY": its half height

    // "_MaskType" rounds to the nearest integer.
    static MaskParams FromMaterial(const Material& material);

    constexpr bool operator==(const MaskParams&) const = default;
};

// True where the canvas point lies in the hole, i.e. is not dimmed. The compositor and the tests
// share this one function.
bool TutorialMaskVisible(const MaskParams& mask, Vector2 canvasPoint);

} // namespace engine
