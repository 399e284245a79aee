#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Whole-file operations on UTF-8 paths, used as given. A failure is one error line naming the
// path and a false or empty result; nothing is thrown.
class File {
public:
    // True for an existing regular file (not a folder).
    static bool Exists(std::string_view path);

    static std::optional<std::vector<std::uint8_t>> ReadAllBytes(std::string_view path);
    // The file's UTF-8 text; a leading byte order mark is dropped.
    static std::optional<std::string> ReadAllText(std::string_view path);

    // Creates or replaces the file as a whole: the bytes go to a temporary file in the same
    // folder, are synced, and the temporary file is renamed over the old one, so a crash leaves
    // either the old or the new content. The folder must exist.
    static bool WriteAllBytes(std::string_view path, std::span<const std::uint8_t> bytes);
    static bool WriteAllText(std::string_view path, std::string_view text);

    // True when no file is left at the path; a missing file is not an error.
    static bool Delete(std::string_view path);
};

} // namespace engine
