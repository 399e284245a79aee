#include "core/Check.h"

#include "engine/io/prefs/PlayerPrefs.h"
#include "engine/math/Random.h"
#include "engine/scene/World.h"

namespace zereziv {
namespace {
constexpr int GoesToMenu = 1;
constexpr int GoesToStart = 2;
} // namespace

void Check::Start() { world().LoadScene(ChooseScene()); }

std::string Check::ChooseScene() {
    switch (engine::PlayerPrefs::GetInt(HasGameKey, 0)) {
    case GoesToStart:
        return "Start";
    case GoesToMenu:
        return "Menu";
    default:
        break;
    }
    // Half of the new installs see the dress-up game first, the other half the mini-game menu.
    if (engine::Random::Range(1, 101) > 50) {
        engine::PlayerPrefs::SetInt(HasGameKey, GoesToStart);
        return "Start";
    }
    engine::PlayerPrefs::SetInt(HasGameKey, GoesToMenu);
    return "Menu";
}

} // namespace zereziv
