#include "tools/placeholder_art/PlaceholderArt.h"

#include "engine/core/Debug.h"
#include "engine/io/resources/Resources.h"
#include "engine/render/Font.h"
#include "engine/render/FontMap.h"
#include "engine/render/Texture.h"
#include "tools/placeholder_art/OverlayManifest.h"
#include "tools/placeholder_art/PlaceholderPainter.h"
#include "tools/placeholder_art/SpriteCatalog.h"

#include <zlib.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <system_error>

namespace zereziv::tools {
namespace {

namespace fs = std::filesystem;

std::uint32_t Crc(const std::vector<std::uint8_t>& bytes) {
    return static_cast<std::uint32_t>(
        crc32(crc32(0L, Z_NULL, 0), bytes.data(), static_cast<uInt>(bytes.size())));
}

std::optional<std::uint32_t> CrcOfFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return Crc(bytes);
}

// Through a temporary file, so that an interrupted run leaves no half picture.
bool WriteFile(const fs::path& file, const std::vector<std::uint8_t>& bytes) {
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    auto temporary = file;
    temporary += ".new";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            engine::Debug::LogError("placeholder-art: cannot write " + temporary.string());
            return false;
        }
    }
    fs::rename(temporary, file, error);
    if (error) {
        engine::Debug::LogError("placeholder-art: cannot replace " + file.string() + ": " + error.message());
        return false;
    }
    return true;
}

struct Lettering {
    std::shared_ptr<engine::Font> font;
    std::shared_ptr<engine::Font> fallback;
    // Names the font in the recipes, so that another font draws every picture again.
    std::string key = "none";
};

// The fonts the game itself maps for texts without a font and for the glyphs that one lacks.
Lettering LoadLettering(const fs::path& resources) {
    Lettering lettering;
    const auto mapFile = resources / "Settings" / "fonts.json";
    std::error_code error;
    if (!fs::is_regular_file(mapFile, error)) {
        engine::Debug::LogWarning("placeholder-art: no font map at " + mapFile.string() + "; pictures are not lettered");
        return lettering;
    }
    const auto map = engine::FontMap::Load(mapFile);
    if (!map) {
        return lettering;
    }
    const auto open = [&](const char* role) -> std::shared_ptr<engine::Font> {
        const auto file = map->Find(role);
        return file ? engine::Font::Open(file->file, role, file->face) : nullptr;
    };
    lettering.font = open("default");
    lettering.fallback = open("cjk");
    if (lettering.font == nullptr) {
        engine::Debug::LogWarning("placeholder-art: the font map names no default font that opens; pictures are not lettered");
        return lettering;
    }
    lettering.key = lettering.font->file().string() + "#" + std::to_string(lettering.font->face());
    if (lettering.fallback != nullptr) {
        lettering.key += "+" + lettering.fallback->file().string() + "#" + std::to_string(lettering.fallback->face());
    }
    return lettering;
}

} // namespace

PlaceholderArt::PlaceholderArt(fs::path resources, fs::path out) : resources_(std::move(resources)), out_(std::move(out)) {}

ArtRunSummary PlaceholderArt::Run() {
    ArtRunSummary summary;
    std::error_code error;
    if (!fs::is_directory(resources_, error)) {
        engine::Debug::LogError("placeholder-art: no resource folder at " + resources_.string());
        summary.failed = 1;
        return summary;
    }
    fs::create_directories(out_, error);
    if (error) {
        engine::Debug::LogError("placeholder-art: cannot make " + out_.string() + ": " + error.message());
        summary.failed = 1;
        return summary;
    }
    const auto requests = SpriteCatalog::Collect(resources_);
    summary.paths = requests.size();
    const auto manifestFile = out_ / OverlayManifest::kFileName;
    const auto before = OverlayManifest::Load(manifestFile);
    OverlayManifest after;
    const engine::Resources authored(resources_);
    const auto lettering = LoadLettering(resources_);
    // Made on the first picture to draw: a run with nothing to draw starts no drawing.
    std::unique_ptr<PlaceholderPainter> painter;

    for (const auto& request : requests) {
        if (authored.Resolve(request.path, engine::Texture::Extensions())) {
            ++summary.real;
            continue;
        }
        const std::string relative = request.path + ".png";
        const auto file = out_ / relative;
        const auto recipe = request.Recipe(lettering.key);
        const auto old = before.files().find(relative);
        if (old != before.files().end() && old->second.recipe == recipe && CrcOfFile(file) == old->second.crc) {
            after.files()[relative] = old->second;
            ++summary.unchanged;
            continue;
        }
        if (!painter) {
            painter = std::make_unique<PlaceholderPainter>(lettering.font, lettering.fallback);
        }
        const auto bytes = painter->Paint(request);
        if (bytes.empty() || !WriteFile(file, bytes)) {
            ++summary.failed;
            // Still ours: a later run may replace or remove it.
            if (old != before.files().end()) {
                after.files()[relative] = old->second;
            }
            continue;
        }
        after.files()[relative] = {recipe, Crc(bytes)};
        ++summary.drawn;
    }
    for (const auto& [relative, entry] : before.files()) {
        if (after.files().count(relative) == 0) {
            RemoveMade(relative, summary);
        }
    }
    if (after != before && !after.Save(manifestFile)) {
        ++summary.failed;
    }
    return summary;
}

void PlaceholderArt::RemoveMade(const std::string& relative, ArtRunSummary& summary) const {
    std::error_code error;
    const auto file = out_ / relative;
    if (!fs::remove(file, error)) {
        if (error) {
            engine::Debug::LogWarning("placeholder-art: cannot remove " + file.string() + ": " + error.message());
        }
        return;
    }
    ++summary.removed;
    // Folders emptied by the removal go as well, up to the output folder.
    for (auto folder = fs::path(relative).parent_path(); !folder.empty(); folder = folder.parent_path()) {
        if (!fs::is_empty(out_ / folder, error) || error || !fs::remove(out_ / folder, error)) {
            break;
        }
    }
}

} // namespace zereziv::tools
