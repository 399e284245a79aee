#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct FontFile {
    std::filesystem::path file;
    long face = 0;
};

// Font names the game asks for that are not among the resources ("Arial.ttf", "Matrix/Fonts/HYE0GJM"),
// and the roles "default" (texts without a font) and "cjk" (glyphs the chosen font lacks), mapped to
// font files on the system. A JSON object of name to either a file or {"file": ..., "face": N};
// a relative file is relative to the map file's folder.
class FontMap {
public:
    // nullopt, after one error line, for an unreadable or malformed file.
    static std::optional<FontMap> Load(const std::filesystem::path& file);

    void Set(std::string name, FontFile file) { entries_[std::move(name)] = std::move(file); }
    // Exact name first, then ignoring ASCII case.
    std::optional<FontFile> Find(std::string_view name) const;
    std::size_t size() const { return entries_.size(); }

private:
    std::map<std::string, FontFile, std::less<>> entries_;
};

} // namespace engine
