/*
 * Builds the list of picture requests by reading the resource folder's tables and templates and
 * adding some fixed paths. SpriteCatalog::Collect runs one Collector through its steps, and each
 * step turns rows, constants or template fields into an ArtRequest and hands it to Add. Add drops
 * unusable paths and paths already seen, so the first request for a path decides its kind, label,
 * category and size. The order of the steps in Collect is therefore part of the result: tables
 * come before fixed paths, and both come before templates. The helpers at the top read JSON fields
 * leniently, so an absent or mistyped field becomes an empty value instead of an exception.
 */
#include "tools/placeholder_art/SpriteCatalog.h"

#include "engine/core/Debug.h"
#include "engine/io/resources/Resources.h"
#include "engine/scene/Template.h"
#include "engine/text/TextTools.h"
#include "tools/placeholder_art/SpriteFieldRules.h"
#include "tools/placeholder_art/TableText.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

namespace zereziv::tools {
namespace {

using nlohmann::json;

constexpr const char* kStaticIcons[] = {"StaticImage/Gold",   "StaticImage/Diamondicon", "StaticImage/Diamond",
                                        "StaticImage/ticket", "StaticImage/catCoin",     "StaticImage/star"};
// The cafe tables whose rows name a picture of the cafe folder.
constexpr const char* kCafeTables[] = {"BarData/facility", "BarData/food", "BarData/customer"};
// Tint codes that name no colour of the item's own: no tint, and clear.
constexpr int kNoTint = 18;
// TintColours leaves out both codes, so an outfit row with colorId 18 or 19 ends up with an empty
// colour on its layers.
constexpr int kClearTint = 19;
// The pictures the hub loads by path: its wish and wheel buttons and the tip bubble's mail and sign-in signs.
constexpr const char* kHubPictures[] = {"StaticImage/WishButton", "StaticImage/TurnButton", "StaticImage/email",
                                        "StaticImage/signin"};
// The merge game's flying coins and diamonds.
constexpr const char* kMergeFlyInIcons[] = {"UI/Static/2021", "UI/Static/diamond"};
// The buy dialog's video icon and button colours, which other screens borrow by path.
constexpr const char* kBuyDialogPictures[] = {"StaticImage/video", "StaticImage/greenButton",
                                              "StaticImage/yellowButton", "StaticImage/pinkButton"};

// The merge board's boxes and cell pictures, which the board takes by name.
constexpr const char* kMergeBoardPictures[] = {"UI/qam/surprise1", "UI/qam/surprise2",  "UI/qam/surprise3",
                                               "UI/qam/surprise4", "UI/qam/cellSprite", "UI/qam/cellSprite_Enter"};

// "UI/Static/2021" gives "2021"; a path without a slash comes back whole.
std::string LastSegment(std::string_view path) {
    const auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// A resource path the overlay can hold: relative, "/" separated, inside the folder.
bool Usable(std::string_view path) {
    // The empty check must stay first, because front() and back() are undefined on an empty view.
    // Two dots are refused anywhere, even inside a name such as "a..b", and not just as a folder
    // step.
    return !path.empty() && path.front() != '/' && path.back() != '/' && path.find("..") == std::string_view::npos &&
           path.find('\\') == std::string_view::npos && path.find("//") == std::string_view::npos;
}

// An id field as the game writes it into paths: decimal, no leading zeros.
std::optional<std::string> IdOf(const json& row, const char* field) {
    // On a row that is not an object, find returns end(), so such a row is treated like one
    // without the field. A number in quotes or with a fraction is refused too: 12 gives "12", but
    // "12" and 12.0 give nullopt.
    const auto it = row.find(field);
    if (it == row.end() || !it->is_number_integer()) {
        return std::nullopt;
    }
    return std::to_string(it->get<std::int64_t>());
}

// A missing field and one of another type both give an empty string, which callers take as "no
// picture" or replace with a default.
std::string TextOf(const json& row, const char* field) {
    const auto it = row.find(field);
    return it != row.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Fills the fields that the request kinds share. Colour, size and the labelled flag keep
// ArtRequest's defaults, and callers that know them set them on the result before passing it to
// Add.
ArtRequest Request(std::string path, ArtKind kind, std::string label, std::string caption, int category) {
    ArtRequest request;
    request.path = std::move(path);
    request.kind = kind;
    request.label = std::move(label);
    request.caption = std::move(caption);
    request.category = category;
    return request;
}

// Gives -1 when the field is missing or not an integer, the same value that requests without a
// category pass.
int IntOf(const json& row, const char* field) {
    const auto it = row.find(field);
    return it != row.end() && it->is_number_integer() ? it->get<int>() : -1;
}

// The size of an object's rectangle: its own when it does not stretch, its parent's and its own
// difference when it stretches over all of its parent; nullopt when the template does not fix it.
using RectSize = std::optional<std::pair<double, double>>;
RectSize SizeOf(const json& object, const RectSize& parent) {
    const auto transform = object.find("transform");
    if (transform == object.end() || !transform->is_object()) {
        return std::nullopt;
    }
    // Returns null for a missing field, so the checks below can test and compare it without
    // looking it up again.
    const auto field = [&](const char* name) {
        const auto it = transform->find(name);
        return it != transform->end() ? *it : json();
    };
    const auto size = field("sizeDelta");
    if (!size.is_array() || size.size() != 2 || !size[0].is_number() || !size[1].is_number()) {
        return std::nullopt;
    }
    const double width = size[0].get<double>();
    const double height = size[1].get<double>();
    const auto anchorMin = field("anchorMin");
    const auto anchorMax = field("anchorMax");
    // Equal anchors mean the rectangle does not stretch, so sizeDelta is the size itself. Two
    // missing anchors are both null, compare equal and take this branch as well. A zero or
    // negative side counts as unknown.
    if (anchorMin == anchorMax) {
        return width > 0 && height > 0 ? RectSize({width, height}) : std::nullopt;
    }
    // With anchors at the parent's opposite corners, sizeDelta is the difference from the parent:
    // a 200 by 100 parent and a sizeDelta of (-20, -10) give 180 by 90. JSON numbers compare by
    // value, so 0.0 and 1.0 match here too. Stretching along one axis or over part of the parent
    // falls through to nullopt, as does full stretching in a parent of unknown size.
    if (parent && anchorMin == json::array({0, 0}) && anchorMax == json::array({1, 1}) &&
        parent->first + width > 0 && parent->second + height > 0) {
        return RectSize({parent->first + width, parent->second + height});
    }
    return std::nullopt;
}

// Whether the object or one below it shows a text.
bool HasText(const json& object) {
    if (const auto components = object.find("components"); components != object.end() && components->is_array()) {
        for (const auto& component : *components) {
            // value() throws on anything but an object, so is_object() has to be tested before it.
            if (component.is_object() && component.value("type", json()).is_string() &&
                component["type"].get<std::string>() == "Text") {
                return true;
            }
        }
    }
    if (const auto children = object.find("children"); children != object.end() && children->is_array()) {
        for (const auto& child : *children) {
            if (child.is_object() && HasText(child)) {
                return true;
            }
        }
    }
    return false;
}

// Gathers requests across several passes over one resource folder. The passes share requests_ and
// seen_, so a later pass cannot replace what an earlier one added for the same path.
class Collector {
public:
    explicit Collector(const std::filesystem::path& resources) : resources_(resources) {}

    // Moves the list out, so this is the last call on a collector. seen_ stays filled, and a path
    // added afterwards would still count as a duplicate.
    std::vector<ArtRequest> Take() { return std::move(requests_); }

    // Each row with an id yields four requests: a grid picture and three layers. Id 12 gives
    // "12thumb", "12img", "12line" and "12white" in the outfit folder. The tint colours are read
    // once up front, as every row looks its code up in them.
    void Outfits() {
        const auto colours = TintColours();
        for (const auto& row : LineTable("total_zereziv")) {
            const auto id = RowId(row, "total_zereziv", "zerezivID");
            if (!id) {
                continue;
            }
            const int category = IntOf(row, "BigEquipTypeID");
            const int tint = IntOf(row, "colorId");
            const auto found = colours.find(tint);
            const std::string colour = found != colours.end() ? found->second : std::string();
            auto thumb = Request(SpriteCatalog::kOutfitFolder + *id + "thumb", ArtKind::OutfitThumb, *id, "thumb", category);
            // The path has to change before Add, which records it as seen. For id 12 the grid
            // picture becomes "UI/Source/skin/12", while the three layers below stay in the outfit
            // folder.
            if (category == SpriteCatalog::kCatCategory) {
                thumb.path = SpriteCatalog::kCatFolder + *id;
                thumb.caption = "skin";
            }
            Add(std::move(thumb), "total_zereziv");
            const std::pair<const char*, ArtKind> layers[] = {
                {"img", ArtKind::OutfitWorn}, {"line", ArtKind::OutfitLine}, {"white", ArtKind::OutfitWhite}};
            for (const auto& [suffix, kind] : layers) {
                auto layer = Request(SpriteCatalog::kOutfitFolder + *id + suffix, kind, *id, suffix, category);
                layer.colour = colour;
                Add(std::move(layer), "total_zereziv");
            }
        }
    }

    // The room table, then the room items of the first room save (which the table should list too).
    void Rooms() {
        // The table goes first so that its name and category win for an item that both sources
        // list. The save then adds just the items the table lacks.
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
                const int dressType = IntOf(row, "dressType");
                // The suit's dressType travels in the request's category field; it is -1 when the
                // row has none.
                Add(Request(SpriteCatalog::kSuitFolder + *id + "thumb", ArtKind::SuitThumb, *id, "suit", dressType), "total_suit");
                Add(Request(SpriteCatalog::kSuitFolder + *id + "img", ArtKind::SuitPicture, *id, "suit", dressType), "total_suit");
            }
        }
    }

    void PayIcons() {
        for (const auto& row : LineTable("total_pay")) {
            const auto icon = TextOf(row, "icon");
            // A row without an icon is skipped silently, unlike a row without an id, which RowId
            // warns about.
            if (!icon.empty()) {
                Add(Request(SpriteCatalog::kPayIconFolder + icon, ArtKind::Icon, icon, "", -1), "total_pay");
            }
        }
    }

    void CafePictures() {
        for (const char* table : kCafeTables) {
            for (const auto& row : LineTable(table)) {
                const auto picture = TextOf(row, "picture");
                if (!picture.empty()) {
                    Add(Request(SpriteCatalog::kCafeFolder + picture, ArtKind::UiPiece, picture, "", -1), table);
                }
            }
        }
    }

    void Flags() {
        for (const auto& row : LineTable("language")) {
            const auto flag = TextOf(row, "Nationalflag");
            if (!flag.empty()) {
                Add(Request(SpriteCatalog::kFlagFolder + flag, ArtKind::Flag, flag, "", -1), "language");
            }
        }
        // Added outside the loop, so the fallback is requested even when the table is absent or
        // does not list it. If a row has already named it, Add drops this one.
        Add(Request(std::string(SpriteCatalog::kFlagFolder) + SpriteCatalog::kFallbackFlag, ArtKind::Flag,
             SpriteCatalog::kFallbackFlag, "", -1),
            "the fallback flag");
    }

    // Needs no table, so these requests are made whatever the folder holds. It has to run after
    // Outfits, or the plain cat entries below would take the place of the table's own.
    void Fixed() {
        Add(Request(std::string(SpriteCatalog::kAvatarFolder) + SpriteCatalog::kDefaultAvatar, ArtKind::Avatar,
             SpriteCatalog::kDefaultAvatar, "", -1),
            "the default avatar");
        for (const char* icon : kStaticIcons) {
            Add(Request(icon, ArtKind::Icon, LastSegment(icon), "", -1), "the currency icons");
        }
        for (const char* picture : kHubPictures) {
            Add(Request(picture, ArtKind::Icon, LastSegment(picture), "", -1), "the hub");
        }
        for (const char* icon : kMergeFlyInIcons) {
            Add(Request(icon, ArtKind::Icon, LastSegment(icon), "", -1), "the merge fly-ins");
        }
        for (const char* picture : kBuyDialogPictures) {
            Add(Request(picture, ArtKind::Icon, LastSegment(picture), "", -1), "the buy dialog");
        }
        // The hub's cat shows the skin of the merge game's highest ball level; skins the outfit table
        // lists already keep their look.
        for (int level = 1; level <= SpriteCatalog::kCatLevels; ++level) {
            // Levels count from 1 and include the last, giving "UI/Source/skin/1" to
            // "UI/Source/skin/50".
            const std::string id = std::to_string(level);
            Add(Request(SpriteCatalog::kCatFolder + id, ArtKind::OutfitThumb, id, "skin", SpriteCatalog::kCatCategory),
                "the cat levels");
        }
    }

    // The merge game's balls, each named by its ball-table row's picture number, and the board's pictures,
    // wherever the merge game's tables are.
    void MergeBoard() {
        constexpr const char* table = "Table/Wox_ballBase";
        const auto rows = LineTable(table);
        // An absent table and one without rows look the same here, and both leave out the fixed
        // board pictures as well as the balls.
        if (rows.empty()) {
            return;
        }
        for (const auto& row : rows) {
            if (const auto id = RowId(row, table, "plan")) {
                Add(Request(SpriteCatalog::kMergeBallFolder + *id, ArtKind::UiPiece, *id, "", -1), table);
            }
        }
        for (const char* picture : kMergeBoardPictures) {
            Add(Request(picture, ArtKind::UiPiece, LastSegment(picture), "", -1), "the merge board");
        }
    }

    void Templates(std::string_view folder) {
        for (const auto& file : resources_.LoadAll<engine::Template>(folder)) {
            // The name is used in Add's warnings; the template's own source() stands in when the
            // resources know no path for it.
            const std::string* path = resources_.PathOf(file.get());
            const std::string source = path != nullptr ? *path : file->source();
            // Roots are walked without a parent size, so a root that stretches has no known size,
            // and neither do children that stretch over it.
            for (const json* root : file->roots()) {
                Walk(*root, source);
            }
        }
    }

private:
    // A table that does not load gives no rows, so the callers' loops simply do nothing. The name
    // is also passed to the parser along with the text.
    std::vector<json> LineTable(const char* name) {
        const auto text = resources_.Load<engine::TextAsset>(name);
        return text ? TableText::LineRows(text->text(), name) : std::vector<json>{};
    }

    std::vector<json> ArrayTable(const char* name) {
        const auto text = resources_.Load<engine::TextAsset>(name);
        return text ? TableText::ArrayRows(text->text(), name) : std::vector<json>{};
    }

    // The tint table's colours by code, without the codes that name no colour.
    std::map<int, std::string> TintColours() {
        std::map<int, std::string> colours;
        for (const auto& row : LineTable("total_color")) {
            const int code = IntOf(row, "rowId");
            const auto label = TextOf(row, "colorLabel");
            // Labels that are not exactly six characters long are left out, and items with such a
            // code get an empty colour. When a code occurs twice, the later row wins, the opposite
            // of how Add treats paths.
            if (code != kNoTint && code != kClearTint && label.size() == 6) {
                colours[code] = label;
            }
        }
        return colours;
    }

    // Wraps IdOf with a warning that names the table and field. Callers skip the row on nullopt,
    // so one bad row does not stop the rest of the table.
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
        // The name becomes the caption of both pictures, so a nameless item gets the word "room"
        // instead of a blank.
        if (name.empty()) {
            name = "room";
        }
        const int category = IntOf(row, "categoryId");
        Add(Request(SpriteCatalog::kRoomFolder + *id + "thumb", ArtKind::RoomThumb, *id, name, category), table);
        Add(Request(SpriteCatalog::kRoomFolder + *id + "img", ArtKind::RoomItem, *id, name, category), table);
    }

    // An object description: its components' picture fields, then its children.
    void Walk(const json& object, const std::string& source, const RectSize& parent = std::nullopt) {
        if (!object.is_object()) {
            return;
        }
        // Worked out before the children are visited, since a stretching child needs it. An
        // unknown size passes down as nullopt, but a descendant with a fixed size starts afresh
        // with its own.
        const auto size = SizeOf(object, parent);
        if (const auto components = object.find("components"); components != object.end() && components->is_array()) {
            for (const auto& component : *components) {
                // get<std::string>() throws on another type, so malformed components are skipped
                // here and the rest of the object is still read.
                if (!component.is_object() || !component.contains("type") || !component["type"].is_string() ||
                    !component.contains("fields") || !component["fields"].is_object()) {
                    continue;
                }
                const auto type = component["type"].get<std::string>();
                for (const auto& [field, value] : component["fields"].items()) {
                    if (SpriteFieldRules::HoldsPictures(type, field)) {
                        Pictures(value, object, size, source);
                    }
                }
            }
        }
        if (const auto children = object.find("children"); children != object.end() && children->is_array()) {
            for (const auto& child : *children) {
                Walk(child, source, size);
            }
        }
    }

    // Takes a single path or an array of them, nested arrays included. Empty strings, nulls and
    // other types are ignored without a warning, since a picture field may be unset. Every path in
    // an array gets the size and text flag of the same object.
    void Pictures(const json& value, const json& object, const RectSize& size, const std::string& source) {
        if (value.is_string() && !value.get<std::string>().empty()) {
            const auto path = value.get<std::string>();
            auto request = Request(path, ArtKind::UiPiece, LastSegment(path), "", -1);
            if (size) {
                // Fractions are cut off, so a width of 99.6 becomes 99. Without a known size, both
                // fields keep their defaults.
                request.width = static_cast<int>(size->first);
                request.height = static_cast<int>(size->second);
            }
            request.labelled = HasText(object);
            Add(std::move(request), source);
        } else if (value.is_array()) {
            for (const auto& item : value) {
                Pictures(item, object, size, source);
            }
        }
    }

    // All requests pass through here, which keeps requests_ limited to usable paths without
    // repeats. The source serves only the warning. A refused path is not remembered, so each place
    // that names it gets a warning of its own.
    void Add(ArtRequest request, const std::string& source) {
        if (!Usable(request.path)) {
            engine::Debug::LogWarning(
                fmt::format("placeholder-art: {} names the picture \"{}\", which is no resource path", source, request.path));
            return;
        }
        // insert reports true only for a new key. The key is lower-cased but the request keeps its
        // spelling: after "StaticImage/star", a request for "StaticImage/Star" is dropped. The key
        // is built before the request is moved from.
        if (seen_.insert(engine::ToLowerInvariant(request.path)).second) {
            requests_.push_back(std::move(request));
        }
    }

    engine::Resources resources_;
    std::vector<ArtRequest> requests_;
    // Lower-cased paths of everything in requests_, used only to spot repeats.
    std::set<std::string> seen_;
};

} // namespace

std::vector<ArtRequest> SpriteCatalog::Collect(const std::filesystem::path& resources) {
    Collector collector(resources);
    collector.Outfits();
    collector.Rooms();
    collector.Suits();
    collector.PayIcons();
    collector.CafePictures();
    collector.Flags();
    collector.Fixed();
    collector.MergeBoard();
    // Templates come last, so a picture that a table or a fixed list has already requested keeps
    // that kind and caption, and a template's size for it is not used. Among templates, the first
    // object found sets the size.
    for (const char* folder : kTemplateFolders) {
        collector.Templates(folder);
    }
    return collector.Take();
}

} // namespace zereziv::tools
