/*
 * Reads a JSON list of sprites into an atlas that finds them by name. LoadFromFile parses the file
 * and passes each entry to a single AtlasReader, which loads the image, checks the rectangle and
 * builds the sprite. Loading is all or nothing: the first bad entry ends it with nullptr.
 */
#include "engine/render/SpriteAtlas.h"

#include "engine/core/Debug.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace engine {
namespace {

using Json = nlohmann::json;

// Reads an array of n numbers; false when the value is anything else.
bool ReadNumbers(const Json& value, std::size_t n, float* out) {
    if (!value.is_array() || value.size() != n) {
        return false;
    }
    // Numbers ahead of a bad item are already written when this fails, so out is not to be used
    // after false.
    for (std::size_t i = 0; i < n; ++i) {
        if (!value[i].is_number()) {
            return false;
        }
        out[i] = value[i].get<float>();
    }
    return true;
}

// Builds the sprites of one atlas load and remembers the images loaded so far, so that sprites cut
// from the same file share one texture.
class AtlasReader {
public:
    explicit AtlasReader(std::filesystem::path folder) : folder_(std::move(folder)) {}

    // One sprite entry; the error names what is wrong with it, and stays empty for an image that does
    // not load, which has logged its own line.
    std::shared_ptr<Sprite> Read(const Json& entry, std::string& error) {
        // The order matters: reading a missing key of a const Json object is undefined, so
        // contains is asked first.
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string() ||
            !entry.contains("file") || !entry["file"].is_string()) {
            error = "a sprite needs a \"name\" and a \"file\" text";
            return nullptr;
        }
        const auto name = entry["name"].get<std::string>();
        auto texture = TextureOf(entry["file"].get<std::string>());
        if (!texture) {
            return nullptr;
        }
        // The whole image is the default; ReadNumbers overwrites it when the entry has a \"rect\".
        float rect[4] = {0.0f, 0.0f, static_cast<float>(texture->width()),
                         static_cast<float>(texture->height())};
        if (entry.contains("rect") && !ReadNumbers(entry["rect"], 4, rect)) {
            error = "sprite \"" + name + "\": \"rect\" is not four numbers";
            return nullptr;
        }
        // Touching the far edge is allowed: in a 64 x 64 image {32, 0, 32, 64} passes, as 32 + 32
        // is not above 64, while {33, 0, 32, 64} is refused.
        if (rect[0] < 0.0f || rect[1] < 0.0f || rect[2] <= 0.0f || rect[3] <= 0.0f ||
            rect[0] + rect[2] > static_cast<float>(texture->width()) ||
            rect[1] + rect[3] > static_cast<float>(texture->height())) {
            error = "sprite \"" + name + "\": \"rect\" leaves its image";
            return nullptr;
        }
        float pivot[2] = {0.5f, 0.5f};
        // Only the form is checked; a pivot outside 0 to 1 is accepted.
        if (entry.contains("pivot") && !ReadNumbers(entry["pivot"], 2, pivot)) {
            error = "sprite \"" + name + "\": \"pivot\" is not two numbers";
            return nullptr;
        }
        return std::make_shared<Sprite>(name, std::move(texture), Rect(rect[0], rect[1], rect[2], rect[3]),
                                        Vector2(pivot[0], pivot[1]));
    }

private:
    std::shared_ptr<Texture> TextureOf(const std::string& file) {
        // The key is the text as written in the atlas, so two spellings of one path load two
        // textures.
        if (auto it = textures_.find(file); it != textures_.end()) {
            return it->second;
        }
        const auto path = folder_ / file;
        // The texture is named after its file without folder or extension: \"ui/icons.png\" gives
        // \"icons\".
        auto texture = Texture::LoadFromFile(path, path.stem().string());
        if (texture) {
            textures_[file] = texture;
        }
        return texture;
    }

    std::filesystem::path folder_;
    std::map<std::string, std::shared_ptr<Texture>> textures_;
};

} // namespace

SpriteAtlas::SpriteAtlas(std::string name, std::vector<std::shared_ptr<Sprite>> sprites)
    : name_(std::move(name)), sprites_(std::move(sprites)) {}

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(std::string_view name) const {
    // Searches in list order and returns the first match; the list must hold no null sprites.
    for (const auto& sprite : sprites_) {
        if (sprite->name() == name) {
            return sprite;
        }
    }
    return nullptr;
}

const std::vector<std::string>& SpriteAtlas::Extensions() {
    static const std::vector<std::string> extensions{".spriteatlas"};
    return extensions;
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::LoadFromFile(const std::filesystem::path& file,
                                                       const std::string& name) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // The last argument turns exceptions off, so malformed text gives a discarded value, which is
    // tested below.
    const auto tree = Json::parse(text.str(), nullptr, false);
    // Logs the reason with the file's path and yields nullptr, so a caller can write return
    // fail(...).
    const auto fail = [&](const std::string& why) {
        Debug::LogError("sprite atlas " + file.string() + ": " + why);
        return nullptr;
    };
    if (!in || tree.is_discarded()) {
        return fail("not readable JSON");
    }
    if (!tree.is_object() || !tree.contains("sprites") || !tree["sprites"].is_array()) {
        return fail("no \"sprites\" list");
    }
    // One reader serves the whole list, and file names in it are taken relative to the atlas's own
    // folder.
    AtlasReader reader(file.parent_path());
    std::vector<std::shared_ptr<Sprite>> sprites;
    std::set<std::string> names;
    for (const auto& entry : tree["sprites"]) {
        std::string error;
        auto sprite = reader.Read(entry, error);
        if (!sprite) {
            if (!error.empty()) {
                fail(error);
            }
            return nullptr;
        }
        // insert reports false for a name already seen. A second sprite of that name could not be
        // reached, as GetSprite stops at the first.
        if (!names.insert(sprite->name()).second) {
            return fail("sprite \"" + sprite->name() + "\" is listed twice");
        }
        sprites.push_back(std::move(sprite));
    }
    return std::make_shared<SpriteAtlas>(name, std::move(sprites));
}

} // namespace engine
