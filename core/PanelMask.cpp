/*
 * Finds the mask image under a panel's parent and switches it off again, using a cache owned by
 * the caller. Find fills the cache, while Hide just reads it, so hiding a mask that was never
 * found does nothing.
 */
#include "core/PanelMask.h"

#include "engine/core/Debug.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"

namespace zereziv {

engine::Image* PanelMask::Find(const engine::Component& panel, Cache& cache, const std::string& panelName) {
    engine::Transform* parent = panel.transform().parent();
    if (parent == nullptr) {
        engine::Debug::LogError("PanelBase: " + panelName + " has no parent to hold its mask");
        return nullptr;
    }
    // A new key starts as an empty reference. A cached image that has since been destroyed also
    // compares equal to null, so both cases search the parent again.
    engine::Ref<engine::Image>& mask = cache[parent->name()];
    if (mask == nullptr) {
        engine::Transform* child = parent->Find("mask");
        engine::Image* image = child != nullptr ? child->GetComponent<engine::Image>() : nullptr;
        if (image == nullptr) {
            // Takes the empty entry back out; the reference mask is invalid from here on and must
            // not be used.
            cache.erase(parent->name());
            engine::Debug::LogError("PanelBase: \"" + parent->name() +
                                    "\" has no child \"mask\" with an image for " + panelName);
            return nullptr;
        }
        mask = image;
    }
    return mask.Get();
}

void PanelMask::Hide(const engine::Component& panel, const Cache& cache) {
    const engine::Transform* parent = panel.transform().parent();
    if (parent == nullptr) {
        return;
    }
    const auto cached = cache.find(parent->name());
    if (cached != cache.end() && cached->second != nullptr) {
        cached->second->SetEnabled(false);
    }
}

} // namespace zereziv
