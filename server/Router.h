#pragma once

#include "server/Route.h"

#include <span>
#include <string>
#include <string_view>

namespace zereziv::server {

// The game's request paths, spelled and cased exactly as the game sends them.
class Router {
public:
    static std::span<const Route> All();
    // nullptr for a path the game does not have.
    static const Route* Find(std::string_view path);
    // The part of a request target after "/game", with runs of slashes collapsed to one: the game
    // always sends "/game//player/login".
    static std::string Normalise(std::string_view pathAfterGame);
};

} // namespace zereziv::server
