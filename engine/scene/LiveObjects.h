#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/TreePlace.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace engine {

// An object met by a walk of the world, with where the walk meets it.
struct PlacedObject {
    GameObject* object;
    TreePlace place;
};

// The active objects of world holding a live T (a type kept in an InstanceList), each once, in the order a
// walk of the world's active objects meets them: what such a walk finds, without visiting every object.
template <class T> std::vector<PlacedObject> LiveObjectsInWalkOrder(World& world) {
    std::vector<PlacedObject> found;
    for (T* live : T::Live()) {
        GameObject& object = live->gameObject();
        if (&object.world() != &world) {
            continue;
        }
        if (auto place = TreePlace::Of(object)) {
            found.push_back({&object, std::move(*place)});
        }
    }
    std::sort(found.begin(), found.end(),
              [](const PlacedObject& a, const PlacedObject& b) { return a.place < b.place; });
    // An object holding two of them has one place: its entries are neighbours now.
    found.erase(std::unique(found.begin(), found.end(),
                            [](const PlacedObject& a, const PlacedObject& b) { return a.object == b.object; }),
                found.end());
    return found;
}

} // namespace engine
