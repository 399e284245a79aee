#pragma once

#include "core/SingleTon.h"

#include <optional>
#include <string>

namespace zereziv {

// The tuning values the suit shop reads: the suit given for rating the game ("commentGet") and the special
// suit that is still sold ("guildsuitid"). Each is read once per game; a missing or non-numeric value is
// said once and reads as none.
class ShopGlobals : public SingleTon<ShopGlobals> {
public:
    std::optional<int> RateSuit();
    std::optional<int> GuildSuit();

private:
    static std::optional<int> Read(const std::string& key);

    std::optional<std::optional<int>> rateSuit_;
    std::optional<std::optional<int>> guildSuit_;
};

} // namespace zereziv
