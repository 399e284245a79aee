#pragma once

#include "engine/text/EnumNames.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

#include <string>

namespace engine {

// A UTF-8 text drawn in its rectangle with a font by name. Headless runs keep the state only.
class Text : public Graphic {
public:
    std::optional<UiDrawItem::Kind> drawnAs() const override { return UiDrawItem::Kind::Text; }
    enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
    enum class HorizontalWrapMode { Wrap, Overflow };
    enum class VerticalWrapMode { Truncate, Overflow };

    std::string text;
    // A font resource name ("Font/" + name in the game's data).
    std::string font;
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    float lineSpacing = 1.0f;
    bool supportRichText = true;
    bool resizeTextForBestFit = false;

    bool wraps() const { return horizontalOverflow == HorizontalWrapMode::Wrap; }
};

ZZ_ENUM_NAMES(Text::FontStyle, {Text::FontStyle::Normal, "Normal"}, {Text::FontStyle::Bold, "Bold"},
              {Text::FontStyle::Italic, "Italic"}, {Text::FontStyle::BoldAndItalic, "BoldAndItalic"})
ZZ_ENUM_NAMES(Text::HorizontalWrapMode, {Text::HorizontalWrapMode::Wrap, "Wrap"},
              {Text::HorizontalWrapMode::Overflow, "Overflow"})
ZZ_ENUM_NAMES(Text::VerticalWrapMode, {Text::VerticalWrapMode::Truncate, "Truncate"},
              {Text::VerticalWrapMode::Overflow, "Overflow"})

} // namespace engine
