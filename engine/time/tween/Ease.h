#pragma once

#include <optional>
#include <string_view>

namespace engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuint,
    OutQuint,
    InOutQuint,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
};

// The ease used when none is named.
inline constexpr Ease DefaultEase = Ease::OutQuad;

// Eased progress for t in [0, 1]; 0 maps to 0 and 1 to 1 (the back eases overshoot in between).
float ApplyEase(Ease ease, float t);

// The enumerator's own spelling, as data files name it ("OutQuad").
std::string_view EaseName(Ease ease);
std::optional<Ease> EaseFromName(std::string_view name);

} // namespace engine
