#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace zereziv::server {

// The game's configuration tables that the server answers by, read from the game's resource folder
// with the game's own formats. Loading checks every rule the replies rely on and refuses bad content.
class Content {
public:
    struct TableFile {
        std::string table;
        std::string file;
        std::string sha256;
    };

    // Throws StartupError for a missing or malformed table or a failed check.
    static Content Load(const std::filesystem::path& folder);

    // A key of the country table.
    bool IsCountry(std::string_view name) const;
    // Every table read, with the digest of its file (the game logs the same digests).
    const std::vector<TableFile>& Files() const { return files_; }

private:
    std::string ReadTable(const std::filesystem::path& folder, std::string_view table);
    void LoadCountries(const std::filesystem::path& folder);
    void CheckSaveSlots(const std::filesystem::path& folder);

    std::set<std::string, std::less<>> countries_;
    std::vector<TableFile> files_;
};

} // namespace zereziv::server
