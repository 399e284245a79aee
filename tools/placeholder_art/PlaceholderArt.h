#pragma once

#include "tools/placeholder_art/ArtRunSummary.h"
#include "tools/placeholder_art/EmojiFont.h"
#include "tools/placeholder_art/OverlayManifest.h"
#include "tools/placeholder_art/StandInSounds.h"

#include <filesystem>

namespace zereziv::tools {

// Where the desktop's packages put what the stand-ins are made from.
struct ArtSources {
    std::filesystem::path emojiFont = EmojiFont::kFile;
    std::filesystem::path soundTheme = StandInSounds::kThemeFolder;
};

// Keeps a folder of stand-ins: a picture for every sprite path the game asks for that has no real
// picture among the resources, and a sound for every stand-in clip without a real one, at the same
// relative path. A run makes only what is missing or changed and removes what it made before that
// nothing needs any more; it never touches the resource folder or a file in the output folder that
// it did not make.
class PlaceholderArt {
public:
    PlaceholderArt(std::filesystem::path resources, std::filesystem::path out, ArtSources sources = {});

    ArtRunSummary Run();

private:
    void Pictures(const OverlayManifest& before, OverlayManifest& after, ArtRunSummary& summary) const;
    void Sounds(const OverlayManifest& before, OverlayManifest& after, ArtRunSummary& summary) const;
    void RemoveMade(const std::string& relative, ArtRunSummary& summary) const;

    std::filesystem::path resources_;
    std::filesystem::path out_;
    ArtSources sources_;
};

} // namespace zereziv::tools
