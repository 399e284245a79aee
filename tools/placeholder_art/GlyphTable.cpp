#include "tools/placeholder_art/GlyphTable.h"

#include "engine/text/TextTools.h"

#include <algorithm>
#include <array>
#include <map>
#include <string_view>
#include <utility>

namespace zereziv::tools {
namespace {

using Style = PieceStyle;

// The one outfit category that gets a glyph when worn, not a garment; it must agree with kCat in
// DollLayout.
constexpr int kCatCategory = 18;
// The merge game's balls, by their picture number.
constexpr std::string_view kMergeBallFolder = "ui/qam/ball/";
constexpr std::array<std::string_view, 10> kBallGlyphs = {"🧶", "🔔", "⚽", "🏀", "🎾", "🏐", "🎱", "🥎", "🏈", "🪀"};
constexpr int kRoomSuit = 1;

// The name without a trailing frame or variant number: "sideCat_02" and "diamond_1" look like their first.
std::string Stem(const std::string& name) {
    // "sidecat_02" loses its digits and the underscore and gives "sidecat"; "surprise12" gives
    // "surprise". A name of digits alone, such as "2021", stays whole instead of becoming empty,
    // and an underscore with no digits after it is kept.
    const auto end = name.find_last_not_of("0123456789");
    if (end == std::string::npos || end + 1 == name.size()) {
        return name;
    }
    return name[end] == '_' ? name.substr(0, end) : name.substr(0, end + 1);
}

// Outfit items by BigEquipTypeID.
const std::map<int, std::string>& OutfitGlyphs() {
    // Doubles as the list of known outfit categories: LookOf asks it for worn layers too, so a
    // category absent here, such as 4, gets no look as a thumbnail or as a layer.
    static const std::map<int, std::string> glyphs = {
        {0, "🧍"},  {1, "😊"},  {2, "💇"},  {3, "🌄"},  {5, "👗"},  {6, "👱"},  {7, "🕶"},
        {8, "👚"},  {9, "👖"},  {10, "🧥"}, {11, "🧦"}, {12, "👠"}, {13, "👜"}, {14, "👒"},
        {15, "👀"}, {16, "👄"}, {17, "☺"},  {18, "🐈"},
    };
    return glyphs;
}

// Room items by a word of their name, first match wins; then by RoomEquipTypeID.
constexpr std::pair<std::string_view, std::string_view> kRoomWords[] = {
    {"sofa", "🛋"},     {"cushion", "🛋"},  {"canopy bed", "🛏"}, {"bed", "🛏"},      {"chair", "🪑"},
    {"bench", "🪑"},    {"table", "🍽"},    {"wardrobe", "🚪"},   {"book", "📚"},     {"shelf", "📚"},
    {"window", "🪟"},   {"porthole", "🪟"}, {"door", "🚪"},       {"rug", "🧶"},      {"star lamp", "🌟"},
    {"lantern", "🏮"},  {"lamp", "💡"},     {"chandelier", "💡"}, {"painting", "🖼"}, {"picture", "🖼"},
    {"clock", "🕰"},    {"mirror", "🪞"},   {"plant", "🪴"},      {"teddy", "🧸"},    {"vase", "🏺"},
    {"globe", "🌍"},    {"anchor", "⚓"},   {"aquarium", "🐠"},   {"flower", "💐"},   {"wall", "🧱"},
    {"floor", "🟫"},
};

// RoomLook comes here when no word matches the item's name; a category absent here then gives no
// look.
const std::map<int, std::string>& RoomGlyphs() {
    static const std::map<int, std::string> glyphs = {
        {13, "🧱"}, {14, "🟫"}, {15, "🛋"}, {16, "🪟"}, {17, "🧶"}, {18, "💡"}, {19, "🖼"}, {20, "🧸"}, {100, "🖼"},
    };
    return glyphs;
}

// Currencies, store offers and the hub's own pictures, by lower-case name or stem.
const std::map<std::string, Look>& IconLooks() {
    // An entry with one value is a glyph in the default style; an empty glyph beside a style
    // leaves the shape to the style alone.
    static const std::map<std::string, Look> looks = {
        {"gold", {"🪙"}},        {"diamondicon", {"💎"}}, {"diamond", {"💎"}},         {"ticket", {"🎟"}},
        {"catcoin", {"🐱", Style::Coin}}, {"star", {"⭐"}}, {"wishbutton", {"🌠", Style::Button}},
        {"turnbutton", {"🎡", Style::Button}}, {"email", {"✉"}}, {"signin", {"📅"}}, {"removeads", {"🚫"}},
        {"video", {"🎬"}}, {"greenbutton", {"", Style::Button}}, {"yellowbutton", {"", Style::Button}},
        {"pinkbutton", {"", Style::Button}},
        // the merge game's flying coin
        {"2021", {"🪙"}},
    };
    return looks;
}

// Pictures of scenes and templates, by lower-case name, then by stem.
const std::map<std::string, Look>& PieceLooks() {
    // A key without digits serves the numbered frames of a name through Stem: "sidecat" covers
    // "sidecat_01" and "sidecat_02". A key with digits, such as "eyes_03", is found before the
    // stem and lets one frame differ from the rest. A key with slashes is a whole path:
    // "ui/set/bg" is a panel, while "bg" in another folder is a backdrop.
    static const std::map<std::string, Look> looks = {
        // the hub's ways out, by what they open
        {"dressbtn", {"👗", Style::Button}},
        {"roombtn", {"🏠", Style::Button}},
        {"storebtn", {"🛍", Style::Button}},
        {"cafebtn", {"☕", Style::Button}},
        {"mergebtn", {"🐱", Style::Button}},
        {"h5btn", {"🎮", Style::Button}},
        {"subbtn", {"👑", Style::Button}},
        {"greensignbtn", {"📅", Style::Button}},
        {"firstbg", {"🎁", Style::Button}},
        {"likebtn", {"💖", Style::Button}},
        {"listbtn", {"📜", Style::Button}},
        {"settingbtn", {"⚙", Style::Button}},
        {"backbtn", {"⬅", Style::Button}},
        {"closebtn", {"✖", Style::Button}},
        {"close", {"✖", Style::Button}},
        {"back", {"⬅", Style::Button}},
        // the suit shop: tabs, filters, the suit grid's cells and the detail rows
        {"tab", {"", Style::Button}},
        {"tabselect", {"", Style::Button}},
        {"filter", {"", Style::Button}},
        {"filterselect", {"", Style::Ring}},
        {"gridbg", {"", Style::Panel}},
        {"cellbg", {"", Style::Panel}},
        {"cellselect", {"", Style::Ring}},
        {"counter", {"", Style::Bar}},
        {"detail", {"📋", Style::Button}},
        {"storerow", {"", Style::Panel}},
        {"tag", {"", Style::Bar}},
        {"videobtn", {"🎬", Style::Button}},
        {"lock", {"🔒"}},
        {"new", {"🆕"}},
        // the hub's side list and small signs
        {"firstgift", {"🎁"}},
        {"signinicon", {"📅"}},
        {"ordericon", {"📋"}},
        {"mailicon", {"✉"}},
        {"boardicon", {"🏆"}},
        {"sidecat", {"🐈"}},
        {"tipbubble", {"💬"}},
        {"feather", {"🪶"}},
        {"plus", {"➕"}},
        {"star", {"⭐"}},
        {"levelbadge", {"", Style::Dot}},
        {"red", {"", Style::RedDot}},
        {"headframe", {"", Style::Ring}},
        {"sidebg", {"", Style::Panel}},
        {"sideitem", {"", Style::Panel}},
        {"bg", {"", Style::Backdrop}},
        {"ui/set/bg", {"", Style::Panel}},
        {"button", {"", Style::Button}},
        {"dialogbg", {"", Style::Panel}},
        {"tipbg", {"", Style::Panel}},
        {"countrybg", {"", Style::Panel}},
        {"switchbg", {"", Style::Bar}},
        {"listbg", {"", Style::Panel}},
        {"arrow", {"🔽"}},
        // the merge game's main screen and panels
        {"qampanelbg", {"", Style::Panel}},
        {"qamclosebtn", {"✖", Style::Button}},
        {"qamcounterbg", {"", Style::Bar}},
        {"qamcoinicon", {"🪙"}},
        {"qampowericon", {"⚡"}},
        {"qamgamebutton", {"👗", Style::Button}},
        {"qamblick", {"✨", Style::Sparkle}},
        // the merge game's heads-up display, its buttons and the tutorial
        {"qamboardbg", {"", Style::Panel}},
        {"qamdiamondicon", {"💎"}},
        {"qamdiamondadbutton", {"🎬", Style::Button}},
        {"qamexpbarbg", {"", Style::Bar}},
        {"qamexpbarfill", {"", Style::BarFill}},
        {"qamlevelbadge", {"", Style::Dot}},
        {"qamreddot", {"", Style::RedDot}},
        {"qamfreebadge", {"", Style::Bar}},
        {"qamgmbutton", {"🐞", Style::Button}},
        {"qamhomebutton", {"🏠", Style::Button}},
        {"qammodebutton", {"🎮", Style::Button}},
        {"qamlockicon", {"🔒"}},
        {"qamsigninbutton", {"📅", Style::Button}},
        {"qamturnbutton", {"🎡", Style::Button}},
        {"qamfreecoinbutton", {"🪙", Style::Button}},
        {"qammakebutton", {"", Style::Button}},
        {"qamyarnball", {"🧶"}},
        {"qammakespeed", {"⏩", Style::Button}},
        {"qamstorebutton", {"🛍", Style::Button}},
        {"qamskinbutton", {"🎨", Style::Button}},
        {"qammenubg", {"", Style::Panel}},
        {"qammenubutton", {"📂", Style::Button}},
        {"qamtaskbutton", {"📋", Style::Button}},
        {"qamtimeitembutton", {"⏳", Style::Button}},
        {"qamsetbutton", {"⚙", Style::Button}},
        {"qamcatair", {"🐈", Style::Sticker}},
        {"qamguidedialog", {"", Style::Panel}},
        {"qamfinger", {"👆", Style::Sticker}},
        {"qamskipbutton", {"", Style::Button}},
        {"qamtipsbg", {"", Style::Panel}},
        // the merge board: its cells, boxes and effects
        {"qamcellbg", {"", Style::Panel}},
        {"qamcellhighlight", {"", Style::Glow}},
        {"qamcelllock", {"🔒", Style::Button}},
        {"qamballshadow", {"", Style::Dot}},
        {"qamlvbadge", {"", Style::Bar}},
        {"qamdeleteicon", {"🗑", Style::Button}},
        {"qamcompoundeffect", {"✨", Style::Sparkle}},
        {"qamdeleteeffect", {"💰", Style::Sparkle}},
        {"surprise1", {"🛍"}},
        {"surprise2", {"🎁"}},
        {"surprise3", {"💎"}},
        {"surprise4", {"🎀"}},
        {"cellsprite", {"", Style::Panel}},
        {"cellsprite_enter", {"", Style::Ring}},
        // the award pop-up and the touch effect
        {"shine", {"✨", Style::Sparkle}},
        {"glow", {"", Style::Glow}},
        {"line", {"", Style::BarFill}},
        {"clickring", {"", Style::Ring}},
        {"clickstar", {"✨"}},
        // the loading screen: a cat that blinks
        {"eyes_01", {"😺"}},
        {"eyes_02", {"😺"}},
        {"eyes_03", {"😸"}},
        {"eyes_04", {"😺"}},
        {"barbg", {"", Style::Bar}},
        {"barfill", {"", Style::BarFill}},
        {"thumb", {"🐾"}},
        // the dress-up screen: tabs by category, cells, the strip, its buttons and the small-button list
        {"tab_shenti", {"🧍", Style::Button}},
        {"tab_wuguan", {"😊", Style::Button}},
        {"tab_liuhai", {"💇", Style::Button}},
        {"tab_beijing", {"🌄", Style::Button}},
        {"tab_banshenqun", {"👗", Style::Button}},
        {"tab_houtoufa", {"👱", Style::Button}},
        {"tab_lianshangzhuangshi", {"🕶", Style::Button}},
        {"tab_shangyi", {"👚", Style::Button}},
        {"tab_kuzi", {"👖", Style::Button}},
        {"tab_waitao", {"🧥", Style::Button}},
        {"tab_wazi", {"🧦", Style::Button}},
        {"tab_xiezi", {"👠", Style::Button}},
        {"tab_baobao", {"👜", Style::Button}},
        {"tab_zhuangban", {"👒", Style::Button}},
        {"tab_lian", {"👀", Style::Button}},
        {"tab_cat", {"🐈", Style::Button}},
        {"tab_selectsave", {"💾", Style::Button}},
        {"tabselected", {"", Style::Glow}},
        {"cellbg", {"", Style::Panel}},
        {"cellselected", {"", Style::Ring}},
        {"video", {"🎬"}},
        {"level", {"", Style::Dot}},
        {"stripbg", {"", Style::Bar}},
        {"pagebg", {"", Style::Panel}},
        {"shop", {"🛍", Style::Button}},
        {"games", {"🎮", Style::Button}},
        {"clear", {"🧹", Style::Button}},
        {"slidebg", {"", Style::Button}},
        {"arrowdown", {"🔽"}},
        {"arrowup", {"🔼"}},
        {"list", {"📜", Style::Button}},
        {"listitem", {"", Style::Panel}},
        {"save", {"💾"}},
        {"screenshot", {"📷"}},
        {"upload", {"📤"}},
        {"room", {"🏠", Style::Button}},
        // the hair palette
        {"colorframe", {"", Style::Ring}},
        {"colordot", {"", Style::WhiteDot}},
        {"nocolor", {"🚫"}},
        {"cloud", {"", Style::Cloud}},
        // the cafe's facilities, foods and customers
        {"floor", {"", Style::Backdrop}},
        {"wall", {"", Style::Backdrop}},
        {"door", {"🚪"}},
        {"exit", {"🚪"}},
        {"mat", {"🧶"}},
        {"cashdesk", {"🧾"}},
        {"cashregister", {"💰"}},
        {"barcounter", {"🍹"}},
        {"processingtable", {"🍳"}},
        {"table", {"🍽"}},
        {"flower", {"🌷"}},
        {"jewelry", {"💍"}},
        {"food_milktea", {"🧋"}},
        {"food_fishcookie", {"🍪"}},
        {"food_strawberrycake", {"🍰"}},
        {"food_salmonsushi", {"🍣"}},
        {"food_catniplatte", {"☕"}},
        {"food_tunasandwich", {"🥪"}},
        {"food_pancakes", {"🥞"}},
        {"food_shrimpramen", {"🍜"}},
        {"food_macarons", {"🧁"}},
        {"food_fishfeast", {"🐟"}},
        {"cat_tabby", {"🐈"}},
        {"cat_white", {"🐱"}},
        {"cat_black", {"😼"}},
        {"cat_ginger", {"😸"}},
        {"cat_siamese", {"😻"}},
        {"cat_calico", {"😽"}},
        // the cafe floor's own pieces: the coins of a pile, the order bubble with its bar, the earnings tip
        {"coin", {"🪙", Style::Coin}},
        {"pilehit", {"", Style::Panel}},
        {"bubble", {"", Style::Panel}},
        {"sliderbg", {"", Style::Bar}},
        {"sliderfill", {"", Style::BarFill}},
        {"earningstip", {"💰", Style::Panel}},
    };
    return looks;
}

// By the whole path first (where one name means different things in different folders), then by name and stem.
std::optional<Look> ByName(const std::map<std::string, Look>& looks, const ArtRequest& request) {
    const auto lower = engine::ToLowerInvariant(request.label);
    // Runs from narrow to wide, and the first hit wins. For the path "ui/set/bg" the path key
    // answers before "bg" is tried; for the label "sideCat_02" path and name miss, and the stem
    // "sidecat" answers. Stem gets the lower-cased label, so its result can match a key.
    for (const auto& key : {engine::ToLowerInvariant(request.path), lower, Stem(lower)}) {
        if (const auto it = looks.find(key); it != looks.end()) {
            return it->second;
        }
    }
    return std::nullopt;
}

// Wraps a glyph from a number table as a Look in the default style; a missing key, -1 included,
// gives no value instead of an exception.
std::optional<Look> Found(const std::map<int, std::string>& glyphs, int key) {
    const auto it = glyphs.find(key);
    return it != glyphs.end() ? std::optional<Look>(Look{it->second}) : std::nullopt;
}

std::optional<Look> RoomLook(const ArtRequest& request) {
    const auto name = engine::ToLowerInvariant(request.caption);
    // Words match anywhere in the name, and the list's order settles names that hold two: "star
    // lamp" stands before "lamp", and "wall" and "floor" come last, so "Wall Clock" is a clock and
    // "Floor Lamp" a lamp, whatever their category. A new phrase must stand before a shorter word
    // it contains if their glyphs differ. An empty caption matches nothing.
    for (const auto& [word, glyph] : kRoomWords) {
        if (name.find(word) != std::string::npos) {
            return Look{std::string(glyph)};
        }
    }
    return Found(RoomGlyphs(), request.category);
}

// The decimal value of an id's digits (other characters count as 0).
std::size_t NumberOf(const std::string& id) {
    // Each character moves the number one decimal place, digit or not: "cat_03" gives 3, since
    // leading letters add nothing, but "1b2" gives 102. An id without digits gives 0, and a very
    // long one wraps around in the unsigned type.
    std::size_t number = 0;
    for (const char c : id) {
        number = number * 10 + static_cast<std::size_t>(c >= '0' && c <= '9' ? c - '0' : 0);
    }
    return number;
}

// One of the ball glyphs, in turn by the picture number.
std::string BallGlyph(const std::string& id) {
    // Number 1 takes the first glyph, 10 the last and 11 the first again. Adding the size before
    // taking 1 away keeps number 0 from wrapping around to a huge unsigned value: it gives index
    // 9, the last glyph.
    return std::string(kBallGlyphs[(NumberOf(id) + kBallGlyphs.size() - 1) % kBallGlyphs.size()]);
}

} // namespace

// Tells cat thumbnails apart by id, with the same count as BallGlyph. With ten faces the last
// digit decides: 18007 gives (18007 + 9) % 10 = 6, the seventh face. Reordering the faces, or
// changing how many there are, gives existing cats other faces.
std::string GlyphTable::CatFace(const std::string& id) {
    static constexpr std::array<std::string_view, 10> faces = {"🐱", "😺", "😸", "😻", "😽", "😼", "😹", "🙀", "😿", "😾"};
    const std::size_t number = NumberOf(id);
    return std::string(faces[(number + faces.size() - 1) % faces.size()]);
}

// Gives the pair of regional indicators for a two-letter code, and an empty string for other text.
// It does not know which pairs are real flags: "zz" gives a pair as well, and EmojiFont::Render
// turns it away when it comes out as two letters side by side.
std::string GlyphTable::FlagOf(const std::string& code) {
    // The game's own fallback flag is the United Kingdom's, whose region code is GB.
    const std::string region = engine::ToLowerInvariant(code) == "uk" ? "gb" : engine::ToLowerInvariant(code);
    // Tested after lower-casing, so "FR" passes; digits and accented letters fail, which keeps the
    // byte computed below within the 26 indicators.
    if (region.size() != 2 || !std::all_of(region.begin(), region.end(), [](char c) { return c >= 'a' && c <= 'z'; })) {
        return {};
    }
    std::string pair;
    for (const char letter : region) {
        // U+1F1E6 REGIONAL INDICATOR SYMBOL LETTER A onwards, in UTF-8: F0 9F 87 A6 + letter.
        pair += "\xF0\x9F\x87";
        // For "fr": f lies 5 after a and gives AB, r lies 17 after it and gives B7. Even z gives
        // BF, the highest continuation byte, so the three bytes before it are the same for each
        // letter.
        pair += static_cast<char>(0xA6 + (letter - 'a'));
    }
    return pair;
}

// No value means that the tables do not know the request; a Look with an empty glyph is another
// answer: known, but without a glyph. The kinds return inside their cases, except a UiPiece that
// is no merge ball, which breaks out to the piece table; a kind without a case would end there
// too.
std::optional<Look> GlyphTable::LookOf(const ArtRequest& request) {
    switch (request.kind) {
    case ArtKind::OutfitThumb:
        // Comes before the table, whose single cat glyph would make all cat thumbnails alike.
        if (request.category == kCatCategory) {
            return Look{CatFace(request.label)};
        }
        return Found(OutfitGlyphs(), request.category);
    case ArtKind::OutfitWorn:
    case ArtKind::OutfitLine:
    case ArtKind::OutfitWhite:
        // Worn layers are garments; the cat alone is its glyph.
        if (OutfitGlyphs().count(request.category) == 0) {
            return std::nullopt;
        }
        // A garment gets an empty glyph, as DollLayout has its shapes. at() cannot throw here: the
        // count above has shown that the category is in the table.
        return Look{request.category == kCatCategory ? OutfitGlyphs().at(kCatCategory) : std::string()};
    case ArtKind::RoomThumb:
    case ArtKind::RoomItem:
        return RoomLook(request);
    case ArtKind::SuitThumb:
    case ArtKind::SuitPicture:
        // category holds the suit's dress type here: 1 gives the house, and anything else, -1
        // included, the dress.
        return Look{request.category == kRoomSuit ? "🏡" : "👗"};
    case ArtKind::Icon:
        return ByName(IconLooks(), request);
    case ArtKind::Flag: {
        auto flag = FlagOf(request.label);
        // An empty string must become no value, because a Look with an empty glyph would pass as
        // known.
        return flag.empty() ? std::nullopt : std::optional<Look>(Look{std::move(flag)});
    }
    case ArtKind::Avatar:
        return Look{"👧"};
    case ArtKind::UiPiece:
        // True just for paths that begin with the folder. It comes before the name table, which
        // has no entries for plain ball numbers: the label "3" gives index 2, the third ball
        // glyph.
        if (engine::ToLowerInvariant(request.path).rfind(kMergeBallFolder, 0) == 0) {
            return Look{BallGlyph(request.label)};
        }
        break;
    }
    return ByName(PieceLooks(), request);
}

} // namespace zereziv::tools
