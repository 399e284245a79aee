#pragma once

#include "server/Content.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace zereziv::server {

// Item lists that players send: saved and uploaded outfits, saved rooms. Uploaded outfits are drawn on
// other players' devices, so each element must be a record of the game's catalogue. A list that passes is
// returned written again in the records' field order, which is how the game writes it, so a list the game
// sent comes back unchanged.
class ItemLists {
public:
    static constexpr std::size_t kMaxOutfitItems = 64;
    static constexpr std::size_t kMaxRoomItems = 256;

    static std::optional<nlohmann::ordered_json> Outfit(const nlohmann::ordered_json& list,
                                                        const Content& content, std::string& reason);
    static std::optional<nlohmann::ordered_json> Room(const nlohmann::ordered_json& list,
                                                      const Content& content, std::string& reason);
};

} // namespace zereziv::server
