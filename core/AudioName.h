#pragma once

#include "engine/text/EnumNames.h"

namespace zereziv {

// The effect clips of the folder "Audio"; a clip is stored under the value its file is named after.
enum class AudioName {
    CoinAward = 0,
    PanelAward = 1,
    RedPoint = 2,
    ScreenShot = 3,
    TurnTable = 4,
    Wish = 5,
};

// clang-format off
ZZ_ENUM_NAMES(AudioName,
              {AudioName::CoinAward, "CoinAward"},
              {AudioName::PanelAward, "PanelAward"},
              {AudioName::RedPoint, "RedPoint"},
              {AudioName::ScreenShot, "ScreenShot"},
              {AudioName::TurnTable, "TurnTable"},
              {AudioName::Wish, "Wish"})
// clang-format on

} // namespace zereziv
