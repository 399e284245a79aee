#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zereziv::tools {

// The command line: placeholder-art --resources DIR --out DIR
struct ArtOptions {
    std::filesystem::path resources;
    std::filesystem::path out;

    static constexpr const char* kUsage = "usage: placeholder-art --resources DIR --out DIR";

    // The arguments after the program's name; nullopt with error set when they are not that line.
    static std::optional<ArtOptions> Parse(const std::vector<std::string>& arguments, std::string& error);
};

} // namespace zereziv::tools
