#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

namespace zereziv::tools {

// The pictures the tool made in its output folder: which it may replace or remove, and what each
// was drawn from. Files it did not make are never touched.
class OverlayManifest {
public:
    struct Entry {
        // The drawing's recipe (ArtRequest::Recipe).
        std::string recipe;
        // CRC-32 of the file as written, to notice a picture changed by hand.
        std::uint32_t crc = 0;

        bool operator==(const Entry&) const = default;
    };

    // The file's name in the output folder; no resource kind reads it.
    static constexpr const char* kFileName = "placeholder-art.manifest";

    // Empty when the file is missing; empty after a warning when it is malformed.
    static OverlayManifest Load(const std::filesystem::path& file);
    // Replaces the file whole; false after an error line.
    bool Save(const std::filesystem::path& file) const;

    // Keyed by the picture's path relative to the output folder, "/" separated, with extension.
    std::map<std::string, Entry>& files() { return files_; }
    const std::map<std::string, Entry>& files() const { return files_; }

    bool operator==(const OverlayManifest&) const = default;

private:
    std::map<std::string, Entry> files_;
};

} // namespace zereziv::tools
