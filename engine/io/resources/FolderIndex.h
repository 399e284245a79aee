#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The entries of folders, listed once and listed again when a folder's modification time moves on, so that
// looking up a name regardless of its case does not read the folder every time.
class FolderIndex {
public:
    struct Entry {
        std::filesystem::path path;
        // The file name in lower case (ASCII).
        std::string lowerName;
        // The stem in lower case; the extension as written.
        std::string lowerStem;
        std::string extension;
        bool directory = false;
        bool regularFile = false;
    };

    // ASCII letters in lower case, the way resource paths compare.
    static std::string Lower(std::string_view text);

    // In the order the folder lists them; empty for a folder that cannot be read.
    const std::vector<Entry>& EntriesOf(const std::filesystem::path& folder);

private:
    struct Listing {
        std::filesystem::file_time_type modified;
        std::vector<Entry> entries;
    };
    std::map<std::string, Listing> listings_;
};

} // namespace engine
