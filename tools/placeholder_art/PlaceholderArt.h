#pragma once

#include "tools/placeholder_art/ArtRunSummary.h"

#include <filesystem>

namespace zereziv::tools {

// Keeps a folder of stand-in pictures, one for every sprite path the game asks for that has no
// real picture among the resources, at the same relative path. A run draws only what is missing or
// changed and removes the pictures it made before that nothing needs any more; it never touches
// the resource folder or a file in the output folder that it did not make.
class PlaceholderArt {
public:
    PlaceholderArt(std::filesystem::path resources, std::filesystem::path out);

    ArtRunSummary Run();

private:
    void RemoveMade(const std::string& relative, ArtRunSummary& summary) const;

    std::filesystem::path resources_;
    std::filesystem::path out_;
};

} // namespace zereziv::tools
