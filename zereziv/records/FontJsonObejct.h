#pragma once

#include "engine/io/json/JsonRecord.h"

#include <cstdint>
#include <string>

namespace zereziv {

// One text sticker as set in scene data: font, place, turn and text.
struct FontJsonObejct {
    std::int16_t FontType = 0;
    std::string iconName;
    std::string fontName;
    float xPos = 0.0F;
    float yPos = 0.0F;
    float zRot = 0.0F;
    std::string saveText;
};

ZZ_JSON_RECORD(FontJsonObejct, FontType, iconName, fontName, xPos, yPos, zRot, saveText)

} // namespace zereziv
