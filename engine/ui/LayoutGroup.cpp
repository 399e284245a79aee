/*
 * Supplies the steps that derived layout groups share: choosing the children that take part,
 * finding where aligned content starts and placing a child along one axis. Inputs flattens the
 * padding, alignment, own size and child data into a list of floats that can be compared with an
 * earlier one. Nothing is cached here, so each call sees the current hierarchy.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* LayoutGroup::rectTransform() const {
    return dynamic_cast<RectTransform*>(&transform());
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> children;
    children.reserve(transform().childCount());
    for (Transform* child : transform().children()) {
        auto* rect = dynamic_cast<RectTransform*>(child);
        if (rect == nullptr || !child->gameObject().activeInHierarchy()) {
            continue;
        }
        bool ignored = false;
        for (const LayoutElement* element : child->gameObject().GetComponents<LayoutElement>()) {
            // One enabled element that ignores layout is enough to leave the child out; a disabled
            // element has no say.
            ignored = ignored || (element->enabled() && element->ignoreLayout);
        }
        if (!ignored) {
            children.push_back(rect);
        }
    }
    return children;
}

std::vector<float> LayoutGroup::Inputs() const {
    const std::vector<RectTransform*> children = LayoutChildren();
    std::vector<float> inputs;
    // The group's own values, its size, six for each child, and room for what a derived group adds.
    inputs.reserve(16 + 6 * children.size());
    inputs.insert(inputs.end(),
                  {padding.left, padding.right, padding.top, padding.bottom, static_cast<float>(childAlignment)});
    if (const RectTransform* own = rectTransform()) {
        const Rect r = own->rect();
        inputs.insert(inputs.end(), {r.width, r.height});
    }
    for (const RectTransform* child : children) {
        const Rect r = child->rect();
        // The slot index and generation stand for the child's identity, so reordering children or
        // swapping one for another of equal size still changes the list. Child positions are not
        // part of it.
        inputs.insert(inputs.end(),
                      {static_cast<float>(child->slotIndex()), static_cast<float>(child->slotGeneration()),
                       r.width, r.height, child->pivot().x, child->pivot().y});
    }
    return inputs;
}

float LayoutGroup::StartOffset(int axis, float requiredWithoutPadding) const {
    const RectTransform* own = rectTransform();
    const float available = own != nullptr ? (axis == 0 ? own->rect().width : own->rect().height) : 0.0f;
    const float required = requiredWithoutPadding + (axis == 0 ? padding.horizontal() : padding.vertical());
    // With a width of 200, padding of 10 on each side and content of 100, the surplus is 80; a
    // fraction of 0.5 starts the content at 10 + 40 = 50. Content that is too large makes the
    // surplus negative, which moves the start back by the same fraction.
    const float surplus = available - required;
    const float fraction = axis == 0 ? HorizontalFraction(childAlignment) : VerticalFraction(childAlignment);
    return (axis == 0 ? padding.left : padding.top) + surplus * fraction;
}

void LayoutGroup::PlaceAlongAxis(RectTransform& child, int axis, float pos, float size) {
    const Rect r = child.rect();
    // Any negative size keeps the child's current one, while 0 is applied as a real size.
    const float own = size >= 0.0f ? size : (axis == 0 ? r.width : r.height);
    child.SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos,
                                        own);
}

} // namespace engine
