#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/InstanceList.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/TextAnchor.h"

#include <vector>

namespace engine {

class RectTransform;

// Places the active children of its rectangle in sibling order. Children keep their own sizes unless the
// group sets them (a grid's cells); each placed child is anchored to the group's top-left corner.
class LayoutGroup : public Behaviour, public InstanceList<LayoutGroup> {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // The children taking part: active, with a rectangle, not ignoring layout.
    std::vector<RectTransform*> LayoutChildren() const;
    // The size the group needs for its children.
    virtual Vector2 PreferredSize() const = 0;
    virtual void Arrange() = 0;
    // The values a layout depends on, for telling whether it has to be redone.
    virtual std::vector<float> Inputs() const;

protected:
    RectTransform* rectTransform() const;
    // The distance from the group's top (axis 1) or left (axis 0) edge to where content of this size starts.
    float StartOffset(int axis, float requiredWithoutPadding) const;
    // Anchors the child to the group's left (axis 0) or top (axis 1) edge at pos; a size of -1 keeps its
    // size.
    static void PlaceAlongAxis(RectTransform& child, int axis, float pos, float size = -1.0f);
};

} // namespace engine
