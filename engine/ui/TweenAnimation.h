#pragma once

#include "engine/math/Vector4.h"
#include "engine/scene/Component.h"
#include "engine/text/EnumNames.h"
#include "engine/time/tween/Ease.h"
#include "engine/time/tween/LoopType.h"
#include "engine/time/tween/PresetTween.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {

// A tween configured in data on the object it moves: kind, end value, duration, ease, delay and loops, never
// killed by completion. It is made at its first play, so its start values are the ones the target had then.
// The end value uses as many components as the kind needs: x for angles and alphas, xy for anchored
// positions and sizes, xyz for positions and scales, rgba for colours.
class TweenAnimation : public MonoBehaviour {
public:
    enum class Kind {
        Move,
        LocalMove,
        AnchorPos,
        SizeDelta,
        Scale,
        LocalRotateZ,
        Fade,
        Color,
        CanvasGroupFade
    };

    Kind kind = Kind::LocalMove;
    Vector4 endValue;
    float duration = 1.0f;
    Ease ease = DefaultEase;
    float delay = 0.0f;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool relative = false;

    // Toward the end value from where it is.
    void PlayForward();
    // Toward the start values; nothing before the first play.
    void PlayBackwards();
    void Restart();
    void Rewind();
    void Kill();
    bool IsPlaying() const;

    // The names data files use: "OutQuad", "Yoyo".
    std::string easeName() const { return std::string(EaseName(ease)); }
    void SetEaseName(const std::string& name);
    std::string loopTypeName() const;
    void SetLoopTypeName(const std::string& name);

private:
    // The preset over the kind's target on this object; false (with an error line) when the object lacks it.
    bool Build();

    std::unique_ptr<PresetTween> preset_;
};

ZZ_ENUM_NAMES(TweenAnimation::Kind, {TweenAnimation::Kind::Move, "Move"},
              {TweenAnimation::Kind::LocalMove, "LocalMove"}, {TweenAnimation::Kind::AnchorPos, "AnchorPos"},
              {TweenAnimation::Kind::SizeDelta, "SizeDelta"}, {TweenAnimation::Kind::Scale, "Scale"},
              {TweenAnimation::Kind::LocalRotateZ, "LocalRotateZ"}, {TweenAnimation::Kind::Fade, "Fade"},
              {TweenAnimation::Kind::Color, "Color"},
              {TweenAnimation::Kind::CanvasGroupFade, "CanvasGroupFade"})

} // namespace engine
