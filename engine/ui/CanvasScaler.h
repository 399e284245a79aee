#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/text/EnumNames.h"

namespace engine {

class Canvas;

// Sets the scale factor of the root canvas on its object from the screen size.
class CanvasScaler : public Behaviour {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{1080.0f, 1920.0f};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    // 0 matches the width, 1 the height.
    float matchWidthOrHeight = 0.0f;
    // The factor of the constant-pixel-size mode.
    float scaleFactor = 1.0f;
    float referencePixelsPerUnit = 100.0f;

    // 2^((1 - m) log2(W / refW) + m log2(H / refH)); Expand and Shrink take the smaller and the larger ratio.
    static float ScaleFor(const Vector2& screen, const Vector2& reference, ScreenMatchMode mode, float match);

    // Applies the current screen size to the canvas; the runtime calls it every frame.
    void Handle();

    void OnEnable() override { Handle(); }
    void OnDisable() override;

private:
    Canvas* TargetCanvas() const;
};

ZZ_ENUM_NAMES(CanvasScaler::ScaleMode, {CanvasScaler::ScaleMode::ConstantPixelSize, "ConstantPixelSize"},
              {CanvasScaler::ScaleMode::ScaleWithScreenSize, "ScaleWithScreenSize"})
ZZ_ENUM_NAMES(CanvasScaler::ScreenMatchMode,
              {CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, "MatchWidthOrHeight"},
              {CanvasScaler::ScreenMatchMode::Expand, "Expand"},
              {CanvasScaler::ScreenMatchMode::Shrink, "Shrink"})

} // namespace engine
