/*
 * Brings the output folder in line with what the resources lack, and does again only work whose
 * inputs changed. Run loads the old manifest, lets Pictures and Sounds build a new one, removes
 * every file that only the old one lists, and saves the new one last. An entry is carried over
 * when its recipe and the file's checksum both still match; otherwise the file is made again
 * through Store. Failures are counted in the summary and do not stop the other files.
 */
#include "tools/placeholder_art/PlaceholderArt.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Debug.h"
#include "engine/io/resources/Resources.h"
#include "engine/render/Font.h"
#include "engine/render/FontMap.h"
#include "engine/render/Texture.h"
#include "tools/placeholder_art/PlaceholderPainter.h"
#include "tools/placeholder_art/SpriteCatalog.h"

#include <zlib.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

namespace zereziv::tools {
namespace {

namespace fs = std::filesystem;

// Used for the bytes just made and for the bytes read back from disk, so the two values can be
// compared.
std::uint32_t Crc(const std::vector<std::uint8_t>& bytes) {
    return static_cast<std::uint32_t>(
        crc32(crc32(0L, Z_NULL, 0), bytes.data(), static_cast<uInt>(bytes.size())));
}

std::optional<std::uint32_t> CrcOfFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    // Reads the raw bytes through stream buffer iterators, which skip no white space.
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return Crc(bytes);
}

// Through a temporary file, so that an interrupted run leaves no half picture.
bool WriteFile(const fs::path& file, const std::vector<std::uint8_t>& bytes) {
    std::error_code error;
    // The result is not looked at here: a folder that cannot be made shows up below as a file that
    // cannot be opened.
    fs::create_directories(file.parent_path(), error);
    auto temporary = file;
    // The suffix follows the whole name, so "a.png" is first written as "a.png.new" in the same
    // folder, and the rename stays inside one folder.
    temporary += ".new";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            engine::Debug::LogError("placeholder-art: cannot write " + temporary.string());
            return false;
        }
    }
    // The stream is closed at the end of the block above, before the file takes its final name.
    fs::rename(temporary, file, error);
    if (error) {
        engine::Debug::LogError("placeholder-art: cannot replace " + file.string() + ": " + error.message());
        return false;
    }
    return true;
}

// Whether the file listed under relative was made from recipe and has not changed since.
bool IsFresh(const OverlayManifest& before, const fs::path& out, const std::string& relative, const std::string& recipe) {
    const auto old = before.files().find(relative);
    // The checksum comes last, so a file is read only when its recipe matches. A file that cannot
    // be opened gives nullopt, which equals no checksum, and so counts as stale.
    return old != before.files().end() && old->second.recipe == recipe && CrcOfFile(out / relative) == old->second.crc;
}

// Writes a made file and lists it; a file that cannot be written is counted as failed and stays
// listed as it was, still ours, so that a later run may replace or remove it.
bool Store(const OverlayManifest& before, OverlayManifest& after, const fs::path& out, const std::string& relative,
           const std::string& recipe, const std::vector<std::uint8_t>& bytes, ArtRunSummary& summary) {
    // Empty bytes mean that the maker failed; they are counted as a failure without touching the
    // file on disk.
    if (!bytes.empty() && WriteFile(out / relative, bytes)) {
        after.files()[relative] = {recipe, Crc(bytes)};
        return true;
    }
    ++summary.failed;
    if (const auto old = before.files().find(relative); old != before.files().end()) {
        after.files()[relative] = old->second;
    }
    return false;
}

// The fonts for labels and captions. Either may be null: without the first nothing is lettered,
// and the second only fills in for it.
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
    // Gives null for a role that the map does not name, so a font map without a "cjk" entry is
    // accepted.
    const auto open = [&](const char* role) -> std::shared_ptr<engine::Font> {
        const auto file = map->Find(role);
        return file ? engine::Font::Open(file->file, role, file->face) : nullptr;
    };
    lettering.font = open("default");
    lettering.fallback = open("cjk");
    if (lettering.font == nullptr) {
        engine::Debug::LogWarning("placeholder-art: the font map names no default font that opens; pictures are not lettered");
        // The key is still "none" here even if the fallback opened, because the painter writes
        // nothing without the main font.
        return lettering;
    }
    // File and face number of each font, such as "a.ttf#0+b.ttf#1"; another face of the same file
    // changes the recipes too.
    lettering.key = lettering.font->file().string() + "#" + std::to_string(lettering.font->face());
    if (lettering.fallback != nullptr) {
        lettering.key += "+" + lettering.fallback->file().string() + "#" + std::to_string(lettering.fallback->face());
    }
    return lettering;
}

} // namespace

PlaceholderArt::PlaceholderArt(fs::path resources, fs::path out, ArtSources sources)
    : resources_(std::move(resources)), out_(std::move(out)), sources_(std::move(sources)) {}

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
    const auto manifestFile = out_ / OverlayManifest::kFileName;
    const auto before = OverlayManifest::Load(manifestFile);
    OverlayManifest after;
    // Both steps must have filled the new manifest before the loop below, which takes every path
    // absent from it as no longer needed.
    Pictures(before, after, summary);
    Sounds(before, after, summary);
    for (const auto& [relative, entry] : before.files()) {
        if (after.files().count(relative) == 0) {
            RemoveMade(relative, summary);
        }
    }
    // An unchanged list is not written again, so a run with nothing to do leaves the manifest file
    // alone.
    if (after != before && !after.Save(manifestFile)) {
        ++summary.failed;
    }
    return summary;
}

void PlaceholderArt::Pictures(const OverlayManifest& before, OverlayManifest& after, ArtRunSummary& summary) const {
    const auto requests = SpriteCatalog::Collect(resources_);
    summary.paths = requests.size();
    const engine::Resources authored(resources_);
    const auto lettering = LoadLettering(resources_);
    // Opened with the first picture to draw: a run with nothing to draw opens no font.
    std::unique_ptr<EmojiFont> emoji;
    // Declared after the emoji font, whose raw pointer it holds, so that it is destroyed first.
    std::unique_ptr<PlaceholderPainter> painter;
    std::error_code error;
    // The emoji font is part of every recipe, so that installing or removing it draws everything again.
    const std::string fonts =
        lettering.key + "+" + (fs::is_regular_file(sources_.emojiFont, error) ? sources_.emojiFont.string() : "no-emoji") +
        "@" + std::to_string(EmojiFont::kBitmapSize);

    // The pictures to draw, grouped by size, so that the renderer keeps one frame for each run of them.
    std::vector<const ArtRequest*> toDraw;
    for (const auto& request : requests) {
        if (authored.Resolve(request.path, engine::Texture::Extensions())) {
            ++summary.real;
            continue;
        }
        const std::string relative = request.path + ".png";
        if (IsFresh(before, out_, relative, request.Recipe(fonts))) {
            // The entry must be carried over, or the fresh file would be removed as unneeded.
            after.files()[relative] = before.files().at(relative);
            ++summary.unchanged;
            continue;
        }
        toDraw.push_back(&request);
    }
    // Orders by width, then height: 120 by 80 flags come before 128 by 128 pieces. The stable sort
    // keeps the catalog's order within one size. The pointers lead into requests, which must not
    // change until the drawing is done.
    std::stable_sort(toDraw.begin(), toDraw.end(), [](const ArtRequest* a, const ArtRequest* b) {
        const auto sizeA = PlaceholderPainter::SizeOf(*a);
        const auto sizeB = PlaceholderPainter::SizeOf(*b);
        return std::pair(sizeA.width, sizeA.height) < std::pair(sizeB.width, sizeB.height);
    });
    for (const ArtRequest* request : toDraw) {
        if (!painter) {
            emoji = EmojiFont::Open(sources_.emojiFont);
            painter = std::make_unique<PlaceholderPainter>(lettering.font, lettering.fallback, emoji.get());
        }
        const auto picture = painter->Paint(*request);
        // A picture that could not be drawn has an empty png, which Store counts as failed.
        if (Store(before, after, out_, request->path + ".png", request->Recipe(fonts), picture.png, summary)) {
            ++summary.drawn;
            ++(picture.fromTable ? summary.fromTable : summary.fellBack);
        }
    }
}

// Follows the same three-way choice as Pictures, for a fixed list of clips. The recorded and
// generated counts include clips that are already up to date; soundsWritten counts only files
// written now.
void PlaceholderArt::Sounds(const OverlayManifest& before, OverlayManifest& after, ArtRunSummary& summary) const {
    const engine::Resources authored(resources_);
    bool themeMissing = false;
    for (const auto& clip : StandInSounds::Clips()) {
        if (authored.Resolve(clip.path, engine::AudioClip::Extensions())) {
            continue;
        }
        const auto sound = StandInSounds::Plan(clip, sources_.soundTheme);
        ++(sound.recorded ? summary.recorded : summary.generated);
        // Set only for a clip that names a recording but was planned without one; a clip that is
        // meant to be a tone raises no warning.
        themeMissing = themeMissing || (!clip.recorded.empty() && !sound.recorded);
        if (IsFresh(before, out_, sound.relative, sound.recipe)) {
            after.files()[sound.relative] = before.files().at(sound.relative);
            continue;
        }
        // The sound's bytes are made only here, after the freshness test.
        if (Store(before, after, out_, sound.relative, sound.recipe, StandInSounds::Bytes(sound, clip), summary)) {
            ++summary.soundsWritten;
        }
    }
    // One warning after the loop instead of one for each clip.
    if (themeMissing) {
        engine::Debug::LogWarning("placeholder-art: no recorded sounds at " + sources_.soundTheme.string() +
                                  " (install the package " + StandInSounds::kThemePackage +
                                  "); those clips are generated tones");
    }
}

void PlaceholderArt::RemoveMade(const std::string& relative, ArtRunSummary& summary) const {
    std::error_code error;
    const auto file = out_ / relative;
    // Removing a file that is already gone returns false without an error, so it is neither warned
    // about nor counted.
    if (!fs::remove(file, error)) {
        if (error) {
            engine::Debug::LogWarning("placeholder-art: cannot remove " + file.string() + ": " + error.message());
        }
        return;
    }
    ++summary.removed;
    // Folders emptied by the removal go as well, up to the output folder.
    for (auto folder = fs::path(relative).parent_path(); !folder.empty(); folder = folder.parent_path()) {
        // For "a/b/c.png" this tries "a/b", then "a"; the next parent is empty, which ends the
        // loop before the output folder itself. The first folder that still holds something, or
        // that cannot be read or removed, stops the climb.
        if (!fs::is_empty(out_ / folder, error) || error || !fs::remove(out_ / folder, error)) {
            break;
        }
    }
}

} // namespace zereziv::tools
