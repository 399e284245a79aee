#pragma once

#include "tools/placeholder_art/ArtRequest.h"

#include <filesystem>
#include <vector>

namespace zereziv::tools {

// Every sprite path the game will ask for, read from the resource folder:
// - the item tables: an outfit item's grid picture, worn picture, line art and white tint layer; a room
//   item's grid and placed pictures; a suit's grid and large pictures; the store offers' icons;
// - the country table's flags and the fallback flag; the default avatar; the currency icons; the hub's
//   button and tip pictures and its cat skins, one per ball level; the cafe's facilities, foods and customers;
// - every picture field of the scene and template files (see SpriteFieldRules).
class SpriteCatalog {
public:
    static constexpr const char* kOutfitFolder = "SoureImage/store_zereziv_thumb/";
    static constexpr const char* kCatFolder = "UI/Source/skin/";
    static constexpr const char* kRoomFolder = "SoureImage/store_room_thumb/";
    static constexpr const char* kSuitFolder = "SoureImage/tao/";
    static constexpr const char* kPayIconFolder = "SoureImage/payIcon/";
    static constexpr const char* kFlagFolder = "SoureImage/likePanel/flag/";
    static constexpr const char* kAvatarFolder = "SoureImage/head/";
    static constexpr const char* kCafeFolder = "SoureImage/bar/";
    static constexpr const char* kMergeBallFolder = "UI/qam/ball/";
    static constexpr const char* kFallbackFlag = "uk";
    static constexpr const char* kDefaultAvatar = "head_01";
    // The folders of scene and template files.
    static constexpr const char* kTemplateFolders[] = {"Prefabs", "Scenes", "Effect"};
    // The outfit category whose grid picture lives in kCatFolder.
    static constexpr int kCatCategory = 18;
    // The merge game's ball levels, 1 to this, each with a cat skin in kCatFolder.
    static constexpr int kCatLevels = 50;

    // Each path once (paths that differ only in case are one), tables first, in the order found.
    // Rows and fields that name no usable path are left out after a warning.
    static std::vector<ArtRequest> Collect(const std::filesystem::path& resources);
};

} // namespace zereziv::tools
