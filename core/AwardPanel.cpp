#include "core/AwardPanel.h"

#include "engine/core/Debug.h"

namespace zereziv {

void AwardPanel::ShowAward(const std::string& sprite, int num, bool /*showLine*/, bool /*Scale*/,
                           float /*scalex*/, float /*scaley*/) {
    engine::Debug::LogWarning("AwardPanel.ShowAward: not available yet (" + sprite + ", " +
                              std::to_string(num) + ")");
}

} // namespace zereziv
