#pragma once

#include <memory>

namespace engine {
class Sprite;
}

namespace zereziv {

// One reward waiting on the award pop-up: its icon and its count (0: no count is shown).
struct AwardItem {
    std::shared_ptr<engine::Sprite> sprite;
    int sum = 0;
};

} // namespace zereziv
