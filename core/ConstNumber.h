#pragma once

#include "engine/math/Vector3.h"

#include <cstdint>
#include <string>

namespace zereziv {

// The game's named numbers. The four mutable ones are set when the class is first used;
// the interstitial cool-down is replaced by the publisher's remote configuration.
class ConstNumber {
public:
    ConstNumber() = delete;

    static constexpr std::int16_t awardCoin = 20;
    static inline std::int16_t playChaTime = 90;
    static constexpr std::int16_t ClearBodyTime = 2;
    static constexpr std::int16_t RateTime = 15;
    static constexpr std::int16_t FBRateTime = 5;
    static inline int CanvasWidth = 1080;
    static inline int CanvasHeight = 1920;
    static constexpr std::int16_t DefaultColor = 18;
    static constexpr std::int16_t ClearHand = 19;
    static constexpr std::int16_t DefaultEyesID = 990;
    static constexpr std::int16_t DefaultBackHairID = 990;
    static constexpr std::int16_t DefaultFrontHairID = 899;
    static constexpr std::int16_t transparencyID = 991;
    // Parks a hidden panel off screen.
    static inline engine::Vector3 MoveOut{0.0f, 5000.0f, 0.0f};
    static constexpr std::int16_t DefaultSubSuit = 3;
    static constexpr std::int16_t RateSuit = 13;
    static constexpr std::int16_t DefaultMoneySuit = 4;
    static constexpr std::int16_t FreeSuit = 6;
    static constexpr std::int16_t signinSuit = 25;
    static constexpr float RoomSmall = 0.5f;
    static constexpr float RoomBodyScale = 0.5f;
    static constexpr float padScale = 1.0f;
    static constexpr float PanelTime = 0.0f;
    // The avatar sprite used when none is known.
    static inline const std::string defaultHead = "head_01";
    static constexpr int OpenFBUrl = 6;
};

} // namespace zereziv
