#pragma once

#include "engine/io/resources/FolderWatch.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

// The entries of folders, listed once, so that looking a name up, exactly or regardless of its case, does not
// read the disk every time. A listing is dropped when its folder changes: the system tells which folders did
// (see Refresh), and a folder it cannot watch is listed again whenever its modification time moves on.
class FolderIndex {
public:
    struct Entry {
        // The file name as the folder lists it.
        std::string name;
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

    // Drops the listings of the folders that changed since the last call. Lookups answer as of the last call:
    // call it before each lookup that must see the disk as it is now.
    void Refresh();
    // Moves on whenever Refresh drops a listing.
    std::uint64_t generation() const { return generation_; }
    // Whether every folder read since the last Refresh is watched (and could be read): an answer made from
    // them then holds for as long as the generation stays.
    bool onlyWatched() const { return onlyWatched_; }
    // In the order the folder lists them; empty for a folder that cannot be read.
    const std::vector<Entry>& EntriesOf(const std::filesystem::path& folder);
    // The entry named exactly name; nullptr when the folder has none or cannot be read.
    const Entry* Find(const std::filesystem::path& folder, std::string_view name);

private:
    struct Listing {
        // Whether the watch reports the folder's changes; else its modification time tells.
        bool watched = false;
        std::filesystem::file_time_type modified;
        std::vector<Entry> entries;
        std::unordered_map<std::string, std::size_t> byName;
    };
    // nullptr for a folder that cannot be read.
    const Listing* ListingOf(const std::filesystem::path& folder);

    std::map<std::string, Listing> listings_;
    FolderWatch watch_;
    std::uint64_t generation_ = 0;
    bool onlyWatched_ = true;
};

} // namespace engine
