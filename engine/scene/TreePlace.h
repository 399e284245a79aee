#pragma once

#include <compare>
#include <cstddef>
#include <optional>
#include <vector>

namespace engine {

class GameObject;

// Where a walk of a world's active objects (its scenes in find order, each root's tree parent first, children
// in sibling order) meets an object. Places compare in the order the walk meets them, so that systems that
// keep live lists of their components can sort them as a walk of the whole world would have found them.
class TreePlace {
public:
    // None when the walk does not meet the object: it is inactive, or its tree is in no scene of its world.
    static std::optional<TreePlace> Of(const GameObject& object);

    std::strong_ordering operator<=>(const TreePlace& other) const = default;
    bool operator==(const TreePlace& other) const = default;

private:
    // The scene's index, the root's, then each child's among its siblings, top down.
    std::vector<std::size_t> steps_;
};

} // namespace engine
