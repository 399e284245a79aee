#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Children one after another along one axis, spaced apart, each aligned across the other axis.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.0f;

    Vector2 PreferredSize() const override;
    void Arrange() override;
    std::vector<float> Inputs() const override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(int axis) : axis_(axis) {}

private:
    int axis_;
};

} // namespace engine
