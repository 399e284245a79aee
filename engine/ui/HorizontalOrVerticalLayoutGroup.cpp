/*
 * Places children in a row or column using their current sizes, with one body of code for both
 * directions: axis 0 is horizontal, 1 is vertical, and 1 - axis_ is the other one. PreferredSize
 * sums sizes along the axis and takes the largest across it, and Arrange reuses that sum to find
 * its starting point.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {
namespace {

float SizeAlong(const RectTransform& rect, int axis) {
    return axis == 0 ? rect.rect().width : rect.rect().height;
}

} // namespace

Vector2 HorizontalOrVerticalLayoutGroup::PreferredSize() const {
    const auto children = LayoutChildren();
    float along = 0.0f;
    float across = 0.0f;
    for (const RectTransform* child : children) {
        along += SizeAlong(*child, axis_);
        across = std::max(across, SizeAlong(*child, 1 - axis_));
    }
    if (!children.empty()) {
        // Gaps lie only between children: widths 50 and 30 with spacing 10 need 90 before padding.
        along += spacing * static_cast<float>(children.size() - 1);
    }
    const float alongPadding = axis_ == 0 ? padding.horizontal() : padding.vertical();
    const float acrossPadding = axis_ == 0 ? padding.vertical() : padding.horizontal();
    along += alongPadding;
    across += acrossPadding;
    return axis_ == 0 ? Vector2{along, across} : Vector2{across, along};
}

void HorizontalOrVerticalLayoutGroup::Arrange() {
    const auto children = LayoutChildren();
    const Vector2 preferred = PreferredSize();
    // Padding is taken off again because StartOffset is given the size of the content alone.
    const float required =
        (axis_ == 0 ? preferred.x - padding.horizontal() : preferred.y - padding.vertical());
    float pos = StartOffset(axis_, required);
    for (RectTransform* child : children) {
        const float along = SizeAlong(*child, axis_);
        const float across = SizeAlong(*child, 1 - axis_);
        PlaceAlongAxis(*child, axis_, pos);
        PlaceAlongAxis(*child, 1 - axis_, StartOffset(1 - axis_, across));
        pos += along + spacing;
    }
}

std::vector<float> HorizontalOrVerticalLayoutGroup::Inputs() const {
    auto inputs = LayoutGroup::Inputs();
    inputs.push_back(spacing);
    return inputs;
}

} // namespace engine
