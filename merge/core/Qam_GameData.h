#pragma once

namespace zereziv {

// The merge game's stored state as the dress-up game reads it.
class Qam_GameData {
public:
    static constexpr const char* CubeMaxLvKey = "Qam_CubeMaxLv";
    static constexpr int LowestLevel = 1;
    static constexpr int HighestLevel = 50;

    // The highest ball level reached, 1 to 50: read once from the stored preference, then cached.
    int CubeMaxLv();

private:
    int cubeMaxLv_ = -1;
};

} // namespace zereziv
