/*
 * Works out where a world walk meets an object by climbing from it to its root and then looking
 * for that root in the scenes. The steps are gathered from the bottom up and reversed, so that
 * comparing the vectors element by element gives walk order, with a parent before its descendants.
 */
#include "engine/scene/TreePlace.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace engine {
namespace {

template <class List, class Item> std::optional<std::size_t> IndexIn(const List& list, const Item& item) {
    const auto at = std::find(list.begin(), list.end(), item);
    if (at == list.end()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(at - list.begin());
}

} // namespace

std::optional<TreePlace> TreePlace::Of(const GameObject& object) {
    if (!object.activeInHierarchy()) {
        return std::nullopt;
    }
    TreePlace place;
    const Transform* at = &object.transform();
    for (; at->parent() != nullptr; at = at->parent()) {
        const auto index = IndexIn(at->parent()->children(), at);
        if (!index) {
            return std::nullopt;
        }
        place.steps_.push_back(*index);
    }
    GameObject* root = &at->gameObject();
    const std::vector<Scene*> scenes = object.world().scenesInFindOrder();
    for (std::size_t scene = 0; scene < scenes.size(); ++scene) {
        if (const auto index = IndexIn(scenes[scene]->roots(), root)) {
            place.steps_.push_back(*index);
            place.steps_.push_back(scene);
            // Child 2 of root 0 in scene 1 was gathered as 2, 0, 1 and becomes 1, 0, 2.
            std::reverse(place.steps_.begin(), place.steps_.end());
            return place;
        }
    }
    return std::nullopt;
}

} // namespace engine
