/*
 * Answers lookups from cached folder listings, keyed by the folder's path as given. ListingOf
 * chooses between a cached listing and a new read: a watched one is used as it stands, while an
 * unwatched one is first checked against the folder's modification time. Refresh drops what the
 * watch reports as changed and moves the generation on. The entries handed out belong to the
 * cache, so they must not be kept past a Refresh or a new read of their folder.
 */
#include "engine/io/resources/FolderIndex.h"

#include <dirent.h>

#include <algorithm>
#include <system_error>

namespace engine {

std::string FolderIndex::Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
    return out;
}

void FolderIndex::Refresh() {
    // Starts over at true; ListingOf lowers it when a lookup depends on a folder without a watch.
    onlyWatched_ = true;
    auto changes = watch_.TakeChanged();
    // Set when events were lost, so there is no telling which folders changed and every listing
    // has to go.
    if (changes.all) {
        listings_.clear();
        ++generation_;
        return;
    }
    for (const auto& folder : changes.folders) {
        // A folder is named once per event: three new files name it three times, the later
        // erasures find nothing, and the generation still moves on by one.
        listings_.erase(folder);
    }
    if (!changes.folders.empty()) {
        ++generation_;
    }
}

const FolderIndex::Listing* FolderIndex::ListingOf(const std::filesystem::path& folder) {
    const std::string key = folder.string();
    if (const auto known = listings_.find(key); known != listings_.end() && known->second.watched) {
        return &known->second;
    }
    std::error_code ec;
    // Taken before the folder is read: if a change during the read moves the time on, the older
    // time stored here differs at the next lookup and the folder is read again.
    const auto modified = std::filesystem::last_write_time(folder, ec);
    if (ec) {
        listings_.erase(key);
        onlyWatched_ = false;
        return nullptr;
    }
    if (const auto known = listings_.find(key); known != listings_.end() && known->second.modified == modified) {
        onlyWatched_ = false;
        return &known->second;
    }
    // May be an outdated listing of the same folder, which is why its contents are cleared before
    // it is filled.
    Listing& listing = listings_[key];
    // Watched before it is read, so that a change made while it is read is not missed.
    listing.watched = watch_.Watch(key);
    onlyWatched_ = onlyWatched_ && listing.watched;
    listing.modified = modified;
    listing.entries.clear();
    listing.byName.clear();
    // Read with readdir rather than a directory iterator: no path is built for an entry that no lookup asks for.
    if (DIR* dir = opendir(key.c_str())) {
        while (const dirent* item = readdir(dir)) {
            const std::string_view name(item->d_name);
            if (name == "." || name == "..") {
                continue;
            }
            Entry entry;
            // Copied, since the next readdir may overwrite the name.
            entry.name = name;
            const std::filesystem::path file(entry.name);
            entry.lowerName = Lower(entry.name);
            // For "Hero.Idle.PNG" the stem is "hero.idle" and the extension ".PNG", with its dot.
            entry.lowerStem = Lower(file.stem().string());
            entry.extension = file.extension().string();
            if (item->d_type == DT_DIR || item->d_type == DT_REG) {
                entry.directory = item->d_type == DT_DIR;
                entry.regularFile = item->d_type == DT_REG;
            } else {
                // A link or a file system that does not tell the type: ask for what it leads to.
                const auto status = std::filesystem::status(folder / file, ec);
                // A link that leads nowhere gets neither flag but is still listed by name.
                entry.directory = std::filesystem::is_directory(status);
                entry.regularFile = std::filesystem::is_regular_file(status);
            }
            // An index is kept rather than a pointer, because the vector moves its entries as it
            // grows. It is taken before the push, when the size is still the new entry's place.
            listing.byName.emplace(entry.name, listing.entries.size());
            listing.entries.push_back(std::move(entry));
        }
        closedir(dir);
    }
    return &listing;
}

const std::vector<FolderIndex::Entry>& FolderIndex::EntriesOf(const std::filesystem::path& folder) {
    // Static, so that the reference returned for an unreadable folder stays valid.
    static const std::vector<Entry> none;
    const Listing* listing = ListingOf(folder);
    return listing == nullptr ? none : listing->entries;
}

const FolderIndex::Entry* FolderIndex::Find(const std::filesystem::path& folder, std::string_view name) {
    const Listing* listing = ListingOf(folder);
    if (listing == nullptr) {
        return nullptr;
    }
    const auto found = listing->byName.find(std::string(name));
    return found == listing->byName.end() ? nullptr : &listing->entries[found->second];
}

} // namespace engine
