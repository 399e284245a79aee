#pragma once

#include <SDL_ttf.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A TrueType or OpenType face from a file, opened once on first use; each size is set on that one face when
// asked for, as a face open at every size a game draws would hold its tables and glyph cache many times.
class Font {
public:
    // face picks one face of a collection (.ttc).
    Font(std::string name, std::filesystem::path file, long face = 0);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& name() const { return name_; }
    const std::filesystem::path& file() const { return file_; }
    long face() const { return face_; }
    // Unique in the process; text caches key on it.
    std::uint64_t id() const { return id_; }

    // The face at that size in pixels (at least 1), until the next call asks for another size; nullptr when
    // the file cannot be opened, which is logged once per font.
    TTF_Font* AtSize(int pixels) const;
    // False also when the face cannot be opened.
    bool HasGlyph(char32_t codePoint) const;

    // nullptr when the face does not open.
    static std::shared_ptr<Font> Open(const std::filesystem::path& file, std::string name, long face);

    static const std::vector<std::string>& Extensions();
    static std::shared_ptr<Font> LoadFromFile(const std::filesystem::path& file, const std::string& name);

private:
    std::string name_;
    std::filesystem::path file_;
    long face_;
    std::uint64_t id_;
    mutable TTF_Font* opened_ = nullptr;
    mutable int size_ = 0;
    mutable bool failed_ = false;
};

} // namespace engine
