/*
 * Turns the command line into the two folders, accepting the options in either order but requiring
 * each exactly once.
 */
#include "tools/placeholder_art/ArtOptions.h"

namespace zereziv::tools {

std::optional<ArtOptions> ArtOptions::Parse(const std::vector<std::string>& arguments, std::string& error) {
    ArtOptions options;
    bool haveResources = false;
    bool haveOut = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const auto& name = arguments[i];
        // Points at the flag of the matching option, so one path handles both; null means the name
        // is unknown.
        bool* seen = name == "--resources" ? &haveResources : name == "--out" ? &haveOut : nullptr;
        if (seen == nullptr) {
            error = "unknown argument \"" + name + "\"";
            return std::nullopt;
        }
        if (*seen) {
            error = name + " is given twice";
            return std::nullopt;
        }
        // The end test comes first, so arguments[i + 1] is read only when it exists.
        if (i + 1 == arguments.size() || arguments[i + 1].empty()) {
            error = name + " needs a folder";
            return std::nullopt;
        }
        *seen = true;
        (name == "--resources" ? options.resources : options.out) = arguments[++i];
    }
    if (!haveResources || !haveOut) {
        // When both are missing, the message names --resources.
        error = haveResources ? "--out is missing" : "--resources is missing";
        return std::nullopt;
    }
    return options;
}

} // namespace zereziv::tools
