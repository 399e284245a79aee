// Draws the stand-in pictures of the sprite paths that have no real art; see PlaceholderArt.h.
#include "engine/core/Debug.h"
#include "tools/placeholder_art/ArtOptions.h"
#include "tools/placeholder_art/PlaceholderArt.h"

#include <string>
#include <vector>

int main(int argc, char** argv) {
    using zereziv::tools::ArtOptions;
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    std::string error;
    const auto options = ArtOptions::Parse(arguments, error);
    if (!options) {
        engine::Debug::LogError("placeholder-art: " + error);
        engine::Debug::Log(ArtOptions::kUsage);
        return 2;
    }
    const auto summary = zereziv::tools::PlaceholderArt(options->resources, options->out).Run();
    engine::Debug::Log(summary.Line());
    return summary.failed == 0 ? 0 : 1;
}
