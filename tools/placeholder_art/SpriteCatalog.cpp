#include "tools/placeholder_art/SpriteCatalog.h"

#include "engine/core/Debug.h"
#include "engine/io/resources/Resources.h"
#include "engine/scene/Template.h"
#include "tools/placeholder_art/SpriteFieldRules.h"
#include "tools/placeholder_art/TableText.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace zereziv::tools {
namespace {

using nlohmann::json;

constexpr const char* kStaticIcons[] = {"StaticImage/Gold", "StaticImage/Diamondicon", "StaticImage/Diamond",
                                        "StaticImage/ticket"};
// The pictures the hub loads by path: its wish and wheel buttons and the tip bubble's mail and sign-in signs.
constexpr const char* kHubPictures[] = {"StaticImage/WishButton", "StaticImage/TurnButton", "StaticImage/email",
                                        "StaticImage/signin"};

std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
    return out;
}

std::string LastSegment(std::string_view path) {
    const auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// A resource path the overlay can hold: relative, "/" separated, inside the folder.
bool Usable(std::string_view path) {
    return !path.empty() && path.front() != '/' && path.back() != '/' && path.find("..") == std::string_view::npos &&
           path.find('\\') == std::string_view::npos && path.find("//") == std::string_view::npos;
}

// An id field as the game writes it into paths: decimal, no leading zeros.
std::optional<std::string> IdOf(const json& row, const char* field) {
    const auto it = row.find(field);
    if (it == row.end() || !it->is_number_integer()) {
        return std::nullopt;
    }
    return std::to_string(it->get<std::int64_t>());
}

std::string TextOf(const json& row, const char* field) {
    const auto it = row.find(field);
    return it != row.end() && it->is_string() ? it->get<std::string>() : std::string();
}

class Collector {
public:
    explicit Collector(const std::filesystem::path& resources) : resources_(resources) {}

    std::vector<ArtRequest> Take() { return std::move(requests_); }

    void Outfits() {
        for (const auto& row : LineTable("total_zereziv")) {
            const auto id = RowId(row, "total_zereziv", "zerezivID");
            if (!id) {
                continue;
            }
            const auto category = row.find("BigEquipTypeID");
            const int slot = category != row.end() && category->is_number_integer() ? category->get<int>() : -1;
            if (slot == SpriteCatalog::kCatCategory) {
                Add({SpriteCatalog::kCatFolder + *id, ArtKind::OutfitThumb, *id, "skin", -1}, "total_zereziv");
            } else {
                Add({SpriteCatalog::kOutfitFolder + *id + "thumb", ArtKind::OutfitThumb, *id, "thumb", -1},
                    "total_zereziv");
            }
            Add({SpriteCatalog::kOutfitFolder + *id + "img", ArtKind::OutfitWorn, *id, "img", slot}, "total_zereziv");
            Add({SpriteCatalog::kOutfitFolder + *id + "line", ArtKind::OutfitLine, *id, "line", slot}, "total_zereziv");
            Add({SpriteCatalog::kOutfitFolder + *id + "white", ArtKind::OutfitWhite, *id, "white", slot},
                "total_zereziv");
        }
    }

    // The room table, then the room items of the first room save (which the table should list too).
    void Rooms() {
        for (const auto& row : LineTable("total_room")) {
            Room(row, "total_room");
        }
        for (const auto& row : ArrayTable("RoomSaveInit")) {
            Room(row, "RoomSaveInit");
        }
    }

    void Suits() {
        for (const auto& row : ArrayTable("total_suit")) {
            if (const auto id = RowId(row, "total_suit", "packageId")) {
                Add({SpriteCatalog::kSuitFolder + *id + "thumb", ArtKind::SuitThumb, *id, "suit", -1}, "total_suit");
                Add({SpriteCatalog::kSuitFolder + *id + "img", ArtKind::SuitPicture, *id, "suit", -1}, "total_suit");
            }
        }
    }

    void PayIcons() {
        for (const auto& row : LineTable("total_pay")) {
            const auto icon = TextOf(row, "icon");
            if (!icon.empty()) {
                Add({SpriteCatalog::kPayIconFolder + icon, ArtKind::Icon, icon, "", -1}, "total_pay");
            }
        }
    }

    void Flags() {
        for (const auto& row : LineTable("language")) {
            const auto flag = TextOf(row, "Nationalflag");
            if (!flag.empty()) {
                Add({SpriteCatalog::kFlagFolder + flag, ArtKind::Flag, flag, "", -1}, "language");
            }
        }
        Add({std::string(SpriteCatalog::kFlagFolder) + SpriteCatalog::kFallbackFlag, ArtKind::Flag,
             SpriteCatalog::kFallbackFlag, "", -1},
            "the fallback flag");
    }

    void Fixed() {
        Add({std::string(SpriteCatalog::kAvatarFolder) + SpriteCatalog::kDefaultAvatar, ArtKind::Avatar,
             SpriteCatalog::kDefaultAvatar, "", -1},
            "the default avatar");
        for (const char* icon : kStaticIcons) {
            Add({icon, ArtKind::Icon, LastSegment(icon), "", -1}, "the currency icons");
        }
        for (const char* picture : kHubPictures) {
            Add({picture, ArtKind::Icon, LastSegment(picture), "", -1}, "the hub");
        }
        // The hub's cat shows the skin of the merge game's highest ball level; skins the outfit table
        // lists already keep their look.
        for (int level = 1; level <= SpriteCatalog::kCatLevels; ++level) {
            const std::string id = std::to_string(level);
            Add({SpriteCatalog::kCatFolder + id, ArtKind::OutfitThumb, id, "skin", -1}, "the cat levels");
        }
    }

    void Templates(std::string_view folder) {
        for (const auto& file : resources_.LoadAll<engine::Template>(folder)) {
            const std::string* path = resources_.PathOf(file.get());
            const std::string source = path != nullptr ? *path : file->source();
            for (const json* root : file->roots()) {
                Walk(*root, source);
            }
        }
    }

private:
    std::vector<json> LineTable(const char* name) {
        const auto text = resources_.Load<engine::TextAsset>(name);
        return text ? TableText::LineRows(text->text(), name) : std::vector<json>{};
    }

    std::vector<json> ArrayTable(const char* name) {
        const auto text = resources_.Load<engine::TextAsset>(name);
        return text ? TableText::ArrayRows(text->text(), name) : std::vector<json>{};
    }

    static std::optional<std::string> RowId(const json& row, const char* table, const char* field) {
        auto id = IdOf(row, field);
        if (!id) {
            engine::Debug::LogWarning(fmt::format(
                "placeholder-art: table \"{}\": a row without an integer \"{}\" names no picture", table, field));
        }
        return id;
    }

    void Room(const json& row, const char* table) {
        const auto id = RowId(row, table, "zerezivId");
        if (!id) {
            return;
        }
        auto name = TextOf(row, "name");
        if (name.empty()) {
            name = "room";
        }
        Add({SpriteCatalog::kRoomFolder + *id + "thumb", ArtKind::RoomThumb, *id, name, -1}, table);
        Add({SpriteCatalog::kRoomFolder + *id + "img", ArtKind::RoomItem, *id, name, -1}, table);
    }

    // An object description: its components' picture fields, then its children.
    void Walk(const json& object, const std::string& source) {
        if (!object.is_object()) {
            return;
        }
        if (const auto components = object.find("components"); components != object.end() && components->is_array()) {
            for (const auto& component : *components) {
                if (!component.is_object() || !component.contains("type") || !component["type"].is_string() ||
                    !component.contains("fields") || !component["fields"].is_object()) {
                    continue;
                }
                const auto type = component["type"].get<std::string>();
                for (const auto& [field, value] : component["fields"].items()) {
                    if (SpriteFieldRules::HoldsPictures(type, field)) {
                        Pictures(value, source);
                    }
                }
            }
        }
        if (const auto children = object.find("children"); children != object.end() && children->is_array()) {
            for (const auto& child : *children) {
                Walk(child, source);
            }
        }
    }

    void Pictures(const json& value, const std::string& source) {
        if (value.is_string() && !value.get<std::string>().empty()) {
            const auto path = value.get<std::string>();
            Add({path, ArtKind::UiPiece, LastSegment(path), "", -1}, source);
        } else if (value.is_array()) {
            for (const auto& item : value) {
                Pictures(item, source);
            }
        }
    }

    void Add(ArtRequest request, const std::string& source) {
        if (!Usable(request.path)) {
            engine::Debug::LogWarning(
                fmt::format("placeholder-art: {} names the picture \"{}\", which is no resource path", source, request.path));
            return;
        }
        if (seen_.insert(Lower(request.path)).second) {
            requests_.push_back(std::move(request));
        }
    }

    engine::Resources resources_;
    std::vector<ArtRequest> requests_;
    std::set<std::string> seen_;
};

} // namespace

std::vector<ArtRequest> SpriteCatalog::Collect(const std::filesystem::path& resources) {
    Collector collector(resources);
    collector.Outfits();
    collector.Rooms();
    collector.Suits();
    collector.PayIcons();
    collector.Flags();
    collector.Fixed();
    for (const char* folder : kTemplateFolders) {
        collector.Templates(folder);
    }
    return collector.Take();
}

} // namespace zereziv::tools
