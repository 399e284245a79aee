#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

class RectTransform;
class World;

// Rebuilds layouts at the end of the frame, so that a position read in the frame of a change still gives the
// old value. Content size fitters run deepest first, then each layout group whose inputs (its padding and
// spacing, its size, its children and their sizes) changed since it last arranged them, top down.
class LayoutRebuilder {
public:
    void Rebuild(World& world);
    // Fits and arranges everything at and below the rectangle now.
    static void ForceRebuildLayoutImmediate(RectTransform& root);

private:
    std::unordered_map<std::uint64_t, std::vector<float>> arranged_;
};

} // namespace engine
