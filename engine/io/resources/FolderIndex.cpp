#include "engine/io/resources/FolderIndex.h"

#include <algorithm>
#include <system_error>

namespace engine {

std::string FolderIndex::Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
    return out;
}

const std::vector<FolderIndex::Entry>& FolderIndex::EntriesOf(const std::filesystem::path& folder) {
    std::error_code ec;
    const auto modified = std::filesystem::last_write_time(folder, ec);
    if (ec) {
        static const std::vector<Entry> none;
        listings_.erase(folder.string());
        return none;
    }
    Listing& listing = listings_[folder.string()];
    if (listing.modified == modified && !listing.entries.empty()) {
        return listing.entries;
    }
    listing.modified = modified;
    listing.entries.clear();
    for (const auto& item : std::filesystem::directory_iterator(folder, ec)) {
        Entry entry;
        entry.path = item.path();
        entry.lowerName = Lower(entry.path.filename().string());
        entry.lowerStem = Lower(entry.path.stem().string());
        entry.extension = entry.path.extension().string();
        entry.directory = item.is_directory(ec);
        entry.regularFile = item.is_regular_file(ec);
        listing.entries.push_back(std::move(entry));
    }
    return listing.entries;
}

} // namespace engine
