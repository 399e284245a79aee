/*
 * Combines the groups on an object and above it into one alpha, one interaction flag and one
 * raycast flag. The three queries share the upward walk of ForGroups and differ in their visitor;
 * the result is worked out anew on each call.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"

namespace engine {

void CanvasGroup::SetAlpha(const float& alpha) {
    alpha_ = Mathf::Clamp01(alpha);
}

namespace {

// Visits the enabled groups from the object upwards; the visitor returns false to stop. A group that ignores
// its parent groups is the last one visited.
template <class Visit> void ForGroups(const GameObject& object, Visit&& visit) {
    for (const Transform* t = &object.transform(); t != nullptr; t = t->parent()) {
        bool last = false;
        bool stopped = false;
        t->gameObject().ForEachComponent<CanvasGroup>([&](const CanvasGroup& group) {
            // A disabled group is skipped before its ignoreParentGroups is read, so it cannot cut
            // off the groups above.
            if (!group.enabled()) {
                return true;
            }
            stopped = !visit(group);
            // Remembered rather than acted on at once, so that other groups on the same object are
            // still visited before the climb ends.
            last = last || group.ignoreParentGroups;
            return !stopped;
        });
        if (stopped || last) {
            return;
        }
    }
}

} // namespace

float CanvasGroup::AlphaOf(const GameObject& object) {
    float alpha = 1.0f;
    ForGroups(object, [&](const CanvasGroup& group) {
        // Half-transparent groups on the object and on its parent give 0.5 * 0.5 = 0.25.
        alpha *= group.alpha();
        return true;
    });
    return alpha;
}

bool CanvasGroup::AllowInteraction(const GameObject& object) {
    bool allowed = true;
    ForGroups(object, [&](const CanvasGroup& group) {
        // The first group that refuses settles the answer and ends the walk; with no group the
        // answer stays true.
        allowed = group.interactable;
        return allowed;
    });
    return allowed;
}

bool CanvasGroup::AllowRaycasts(const GameObject& object) {
    bool allowed = true;
    ForGroups(object, [&](const CanvasGroup& group) {
        allowed = group.blocksRaycasts;
        return allowed;
    });
    return allowed;
}

} // namespace engine
