#pragma once

#include "engine/scene/Object.h"
#include "engine/text/EnumNames.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;

// A value between a minimum and a maximum, set from code or by the pointer along the slider. A set value is
// clamped, and onValueChanged is raised only when the stored value changes.
class Slider : public Selectable, public IDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    UiEvent<float> onValueChanged;

    float value() const { return value_; }
    void SetValue(const float& value) { Set(value, true); }
    void SetValueWithoutNotify(const float& value) { Set(value, false); }
    float normalizedValue() const;
    void SetNormalizedValue(float value);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEnable() override { UpdateVisuals(); }

private:
    float ClampValue(float value) const;
    void Set(float value, bool notify);
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& eventData);

    float value_ = 0.0f;
};

ZZ_ENUM_NAMES(Slider::Direction, {Slider::Direction::LeftToRight, "LeftToRight"},
              {Slider::Direction::RightToLeft, "RightToLeft"},
              {Slider::Direction::BottomToTop, "BottomToTop"},
              {Slider::Direction::TopToBottom, "TopToBottom"})

} // namespace engine
