#include "merge/core/Qam_GameData.h"

#include "engine/io/prefs/PlayerPrefs.h"

#include <algorithm>

namespace zereziv {

int Qam_GameData::CubeMaxLv() {
    if (cubeMaxLv_ < 0) {
        // A damaged or hand-edited store may hold 0 or less; the level is never below the first ball.
        const int stored = engine::PlayerPrefs::GetInt(CubeMaxLvKey, LowestLevel);
        cubeMaxLv_ = std::clamp(stored, LowestLevel, HighestLevel);
    }
    return cubeMaxLv_;
}

} // namespace zereziv
