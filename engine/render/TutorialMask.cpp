/*
 * Decides whether a canvas point lies in the tutorial hole, using plain arithmetic on parameters
 * copied out of a material beforehand.
 */
#include "engine/render/TutorialMask.h"

#include "engine/render/Material.h"

#include <cmath>

namespace engine {

MaskParams MaskParams::FromMaterial(const Material& material) {
    MaskParams mask;
    // The shader property is a float: 0.9999 rounds to 1 here, where a bare cast would truncate it
    // to 0.
    mask.maskType = static_cast<int>(std::lround(material.GetFloat("_MaskType")));
    const auto center = material.GetVector("_Center");
    mask.center = {center.x, center.y};
    mask.silder = material.GetFloat("_Silder");
    mask.sliderX = material.GetFloat("_SliderX");
    mask.sliderY = material.GetFloat("_SliderY");
    return mask;
}

bool TutorialMaskVisible(const MaskParams& mask, Vector2 canvasPoint) {
    const Vector2 offset = canvasPoint - mask.center;
    if (mask.maskType == 0) {
        // Squared distances: the same test as |p - c| <= radius without a rounding square root.
        return mask.silder > 0.0f && offset.sqrMagnitude() <= mask.silder * mask.silder;
    }
    if (mask.maskType == 1) {
        return std::fabs(offset.x) <= mask.sliderX && std::fabs(offset.y) <= mask.sliderY;
    }
    // A type other than 0 or 1 has no hole, so every point counts as dimmed.
    return false;
}

} // namespace engine
