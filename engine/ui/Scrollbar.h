#pragma once

#include "engine/scene/Object.h"
#include "engine/text/EnumNames.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;

// A handle of a given size (a fraction of the bar) at a value along the bar; both are clamped to [0, 1].
// onValueChanged is raised only when the value changes.
class Scrollbar : public Selectable, public IDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Ref<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    UiEvent<float> onValueChanged;

    float value() const { return value_; }
    void SetValue(const float& value) { Set(value, true); }
    void SetValueWithoutNotify(const float& value) { Set(value, false); }
    float size() const { return size_; }
    void SetSize(const float& size);

    void OnDrag(PointerEventData& eventData) override;
    void OnEnable() override { UpdateVisuals(); }

private:
    void Set(float value, bool notify);
    void UpdateVisuals();

    float value_ = 0.0f;
    float size_ = 0.2f;
};

ZZ_ENUM_NAMES(Scrollbar::Direction, {Scrollbar::Direction::LeftToRight, "LeftToRight"},
              {Scrollbar::Direction::RightToLeft, "RightToLeft"},
              {Scrollbar::Direction::BottomToTop, "BottomToTop"},
              {Scrollbar::Direction::TopToBottom, "TopToBottom"})

} // namespace engine
