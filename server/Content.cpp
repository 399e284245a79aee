/*
 * Reads the tables of the content folder into members and answers lookups from them. Load fills
 * one Content step by step and throws StartupError at the first bad table, so a caller gets a
 * complete object or none. The steps build on each other: the languages choose the code tables,
 * the globals and catalogues are needed to check the suits, and items and suits to check the
 * calendars. Table text passes through ReadTable, which also records each file's path and hash.
 */
#include "server/Content.h"

#include "server/ReplyCode.h"
#include "server/Sha256.h"
#include "server/StartupError.h"
#include "server/TableText.h"

#include "engine/io/resources/Resources.h"
#include "net/messages/BackMsgCode.h"
#include "zereziv/records/ColorJsonObject.h"
#include "zereziv/records/SpecialSuit.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

namespace zereziv::server {

namespace {

// More save slots of one kind than the save panels can show.
constexpr int kMaxSlotsPerKind = 10;

// Outfit slots may cost diamonds, gold or an outfit video; room slots diamonds, gold or a room video.
// Tickets are left out: the client compares them against gold.
bool CostTypeAllowed(int kind, int costType) {
    // Kind 0 accepts cost types 0, 1 and 2; kind 1 accepts 0, 1 and 3.
    return costType == 0 || costType == 1 || costType == (kind == 0 ? 2 : 3);
}

// Serves maps that hold whole rows and maps that hold a row's position in a vector. emplace does
// not replace an entry, so a repeated id is noticed instead of silently winning over the first.
template <class Map, class Row> void AddUnique(Map& map, std::int32_t id, Row row, std::string_view table) {
    if (!map.emplace(id, std::move(row)).second) {
        throw StartupError(fmt::format("table \"{}\": id {} is listed twice", table, id));
    }
}

// Day rows 1 to 7, each once.
template <class Row, class Array>
void ReadWeek(const std::vector<Row>& rows, Array& days, std::string_view table) {
    // Rows may come in any order, as each is stored by its day: day 3 goes to index 2.
    std::array<bool, 7> seen{};
    for (const auto& row : rows) {
        // The range is tested before seen is indexed, so a day of 0 or 8 is refused without
        // touching the array.
        if (row.day < 1 || row.day > 7 || seen[static_cast<std::size_t>(row.day - 1)]) {
            throw StartupError(fmt::format("table \"{}\": day {} is not one of the days 1 to 7 listed once",
                                           table, row.day));
        }
        seen[static_cast<std::size_t>(row.day - 1)] = true;
        days[static_cast<std::size_t>(row.day - 1)] = row;
    }
    // The loop has already refused repeats and days out of range, so exactly seven rows must cover
    // the whole week. Fewer rows mean that some entry of days was not filled.
    if (rows.size() != 7) {
        throw StartupError(fmt::format("table \"{}\": needs days 1 to 7, has {} rows", table, rows.size()));
    }
}

} // namespace

Content Content::Load(const std::filesystem::path& folder) {
    // The overload with an error code does not throw its own filesystem exception, so a folder
    // that cannot be examined is also reported as a StartupError.
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        throw StartupError("content folder not found: " + folder.string());
    }
    Content content;
    content.LoadCountries(folder);
    content.LoadCodes(folder);
    content.LoadSaveSlots(folder);
    // Has to come before LoadSuits, which looks up two suit ids taken from these globals.
    content.globals_ = GlobalValues::From(content.LineTable<Global>(folder, "global"));
    content.LoadCatalogues(folder);
    content.LoadSuits(folder);
    content.LoadCalendars(folder);
    content.LoadStore(folder);
    content.LoadCafe(folder);
    content.LoadHeads(folder);
    return content;
}

bool Content::IsCountry(std::string_view name) const {
    return countries_.find(name) != countries_.end();
}

bool Content::IsHead(std::string_view name) const {
    return heads_.find(name) != heads_.end();
}

// The pointer refers to the row held in the map, so it must not outlive this Content. The other
// lookups that return pointers work the same way.
const BodyJsonObject* Content::Item(std::int32_t id) const {
    auto found = items_.find(id);
    return found == items_.end() ? nullptr : &found->second;
}

const RoomJsonObject* Content::RoomObject(std::int32_t id) const {
    auto found = roomItems_.find(id);
    return found == roomItems_.end() ? nullptr : &found->second;
}

bool Content::IsColor(std::int32_t id) const {
    return colors_.count(id) != 0;
}

// The index holds positions, not pointers, so it stays right when the Content is moved or copied,
// and suits_ can keep the order of its table.
const SuitJsonObject* Content::FindSuit(std::int32_t id) const {
    auto found = suitIndex_.find(id);
    return found == suitIndex_.end() ? nullptr : &suits_[found->second];
}

bool Content::IsSpecialSuit(std::int32_t id) const {
    return specialSuits_.count(id) != 0;
}

const Pay* Content::FindPay(std::int32_t id) const {
    auto found = pays_.find(id);
    return found == pays_.end() ? nullptr : &found->second;
}

// An unknown kind has no slots, which lets Slot refuse it with the same range test that refuses a
// bad id.
std::int32_t Content::SlotCount(std::int32_t kind) const {
    return kind == 0 || kind == 1 ? static_cast<std::int32_t>(slots_[static_cast<std::size_t>(kind)].size())
                                  : 0;
}

const UnlockGrid* Content::Slot(std::int32_t kind, std::int32_t id) const {
    if (id < 1 || id > SlotCount(kind)) {
        return nullptr;
    }
    // LoadSaveSlots admits ids only as 1, 2, 3 and so on, so an id is its position plus one: slot
    // 3 of kind 0 is slots_[0][2].
    return &slots_[static_cast<std::size_t>(kind)][static_cast<std::size_t>(id - 1)];
}

const Sign& Content::SignDay(std::int32_t day) const {
    // Days count from 1. A day of 0 becomes a huge unsigned index, and at() throws
    // std::out_of_range for it as it does for one past the end.
    return signDays_.at(static_cast<std::size_t>(day - 1));
}

const GreenSign& Content::FirstWeekDay(std::int32_t day) const {
    return firstWeekDays_.at(static_cast<std::size_t>(day - 1));
}

const Facility* Content::FindFacility(std::int32_t id) const {
    auto found = facilityIndex_.find(id);
    return found == facilityIndex_.end() ? nullptr : &facilities_[found->second];
}

const Food* Content::FindFood(std::int32_t id) const {
    auto found = foodIndex_.find(id);
    return found == foodIndex_.end() ? nullptr : &foods_[found->second];
}

bool Content::IsCustomer(std::int32_t id) const {
    return customers_.count(id) != 0;
}

// Takes the table's name without its extension; Resolve finds the file among the extensions of a
// text asset.
std::string Content::ReadTable(const std::filesystem::path& folder, std::string_view table) {
    engine::Resources resources(folder);
    auto file = resources.Resolve(table, engine::TextAsset::Extensions());
    if (!file) {
        throw StartupError(fmt::format("table \"{}\" is missing from {}", table, folder.string()));
    }
    // Binary mode keeps line endings as they are, so the hash below is that of the file's exact
    // bytes.
    std::ifstream in(*file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // A file that could not be opened is caught here. An empty one passes this test and goes on to
    // the parser as empty text.
    if (!in) {
        throw StartupError(fmt::format("table \"{}\": cannot read {}", table, file->string()));
    }
    std::string bytes = text.str();
    // Recorded before parsing, in the order in which the tables are loaded.
    files_.push_back({std::string(table), file->string(), Sha256::Hex(Sha256::Of(bytes))});
    return bytes;
}

template <class Row>
std::vector<Row> Content::LineTable(const std::filesystem::path& folder, std::string_view table) {
    return TableText::ReadLineTable<Row>(table, ReadTable(folder, table));
}

template <class Row>
std::vector<Row> Content::ArrayTable(const std::filesystem::path& folder, std::string_view table) {
    return TableText::ReadArrayTable<Row>(table, ReadTable(folder, table));
}

void Content::LoadCountries(const std::filesystem::path& folder) {
    for (auto& row : LineTable<Country>(folder, "language")) {
        if (!countries_.insert(row.country).second) {
            throw StartupError(
                fmt::format("table \"language\": country \"{}\" is listed twice", row.country));
        }
        // Several countries may share a language, so a repeat is normal here, while a repeated
        // country is refused above.
        languages_.insert(row.language);
    }
}

// The game falls back to English only when a language has no code table at all, so every code table
// that exists must hold every code the server sends.
void Content::LoadCodes(const std::filesystem::path& folder) {
    engine::Resources resources(folder);
    // English is in the set whether or not a country uses it, so ReadTable throws if its table is
    // missing. The other languages join only when their file is found.
    std::set<std::string, std::less<>> tables{"code_English"};
    for (const auto& language : languages_) {
        std::string table = "code_" + language;
        if (resources.Resolve(table, engine::TextAsset::Extensions())) {
            tables.insert(table);
        }
    }
    for (const auto& table : tables) {
        std::set<std::int32_t> numbers;
        for (const auto& row : LineTable<BackMsg::Code>(folder, table)) {
            numbers.insert(row.Number);
        }
        // Only missing codes are refused; a table may hold more codes than the server sends, or
        // list one twice.
        for (auto code : ReplyCode::Shown()) {
            if (numbers.count(code) == 0) {
                throw StartupError(fmt::format("table \"{}\": code {} has no text", table, code));
            }
        }
    }
}

void Content::LoadSaveSlots(const std::filesystem::path& folder) {
    for (const auto& row : ArrayTable<UnlockGrid>(folder, "bag_unlock")) {
        const int type = static_cast<int>(row.type);
        const int costType = static_cast<int>(row.costType);
        // Must come before slots_ is indexed by type, as the array has a place for each of the two
        // kinds only.
        if (type != 0 && type != 1) {
            throw StartupError(
                fmt::format("table \"bag_unlock\": slot {} has type {}, not 0 or 1", row.id, type));
        }
        auto& slots = slots_[static_cast<std::size_t>(type)];
        // Each kind is numbered on its own, so the rows of both may be mixed: type 0 id 1, type 1
        // id 1, type 0 id 2 is accepted. With two slots stored, the next id of that kind must be
        // 3, which rules out gaps and repeats.
        if (row.id != static_cast<std::int32_t>(slots.size()) + 1) {
            throw StartupError(fmt::format(
                "table \"bag_unlock\": slot {} of type {} breaks the order 1, 2, 3, ...", row.id, type));
        }
        if (!CostTypeAllowed(type, costType)) {
            throw StartupError(fmt::format("table \"bag_unlock\": slot {} of type {} has cost type {}", row.id,
                                           type, costType));
        }
        slots.push_back(row);
    }
    for (int kind = 0; kind < 2; ++kind) {
        auto count = slots_[static_cast<std::size_t>(kind)].size();
        // Slot 1 of each kind is open from the start, so it must exist.
        if (count < 1 || count > kMaxSlotsPerKind) {
            throw StartupError(fmt::format("table \"bag_unlock\": type {} has {} slots, not 1 to {}", kind,
                                           count, kMaxSlotsPerKind));
        }
    }
}

void Content::LoadCatalogues(const std::filesystem::path& folder) {
    for (auto& row : LineTable<BodyJsonObject>(folder, "total_zereziv")) {
        // Outfit items and room objects live in separate maps, so the same id may stand in both
        // tables.
        AddUnique(items_, row.zerezivID, row, "total_zereziv");
    }
    for (auto& row : LineTable<RoomJsonObject>(folder, "total_room")) {
        AddUnique(roomItems_, row.zerezivId, row, "total_room");
    }
    for (const auto& row : LineTable<ColorJsonObject>(folder, "total_color")) {
        if (!colors_.insert(row.rowId).second) {
            throw StartupError(fmt::format("table \"total_color\": id {} is listed twice", row.rowId));
        }
    }
}

void Content::LoadSuits(const std::filesystem::path& folder) {
    suits_ = ArrayTable<SuitJsonObject>(folder, "total_suit");
    for (std::size_t index = 0; index < suits_.size(); ++index) {
        const SuitJsonObject& suit = suits_[index];
        // The first suit with an id takes the index entry; a second one stops the load.
        if (!suitIndex_.emplace(suit.packageId, index).second) {
            throw StartupError(fmt::format("table \"total_suit\": id {} is listed twice", suit.packageId));
        }
        for (auto item : suit.group.itemId) {
            // A room suit is made of room objects and any other suit of outfit items, so the id is
            // looked up in one catalogue only. Both must be loaded by now, or every suit that
            // holds something would be refused.
            bool known = suit.dressType == kRoomSuit ? RoomObject(item) != nullptr : Item(item) != nullptr;
            if (!known) {
                throw StartupError(fmt::format(
                    "table \"total_suit\": suit {} holds item {}, which is not in \"{}\"", suit.packageId,
                    item, suit.dressType == kRoomSuit ? "total_room" : "total_zereziv"));
            }
        }
    }
    // These suits are named by constants or by globals rather than by a table row, so their
    // presence is checked once here. The text of each pair serves only the message.
    for (auto [id, what] : {std::pair{kSubscriberSuit, "the subscriber's suit"},
                            std::pair{kFirstPurchaseSuit, "the first purchase's suit"},
                            std::pair{kFreeSuit, "the subscriber's free suit"},
                            std::pair{globals_.commentGet, "the suit of global \"commentGet\""},
                            std::pair{globals_.guildsuitid, "the suit of global \"guildsuitid\""}}) {
        if (FindSuit(id) == nullptr) {
            throw StartupError(fmt::format("table \"total_suit\": suit {}, {}, is missing", id, what));
        }
    }
    for (const auto& row : ArrayTable<SpecialSuit>(folder, "specialsuit")) {
        specialSuits_.insert(row.id);
    }
}

void Content::LoadCalendars(const std::filesystem::path& folder) {
    // ReadWeek has filled all seven days when the loop starts, so the checks run in day order
    // whatever the order of the rows.
    ReadWeek(LineTable<Sign>(folder, "sign_in"), signDays_, "sign_in");
    for (const auto& day : signDays_) {
        // The sign-in reply has no form for tickets: its type 2 means an item.
        if (day.rewardType != 0 && day.rewardType != 1) {
            throw StartupError(fmt::format("table \"sign_in\": day {} has reward type {}, not 0 or 1",
                                           day.day, day.rewardType));
        }
        // Refuses negative amounts as well as zero.
        if (day.rewardNum <= 0) {
            throw StartupError(fmt::format("table \"sign_in\": day {} rewards nothing", day.day));
        }
    }
    ReadWeek(LineTable<GreenSign>(folder, "firstsign_in"), firstWeekDays_, "firstsign_in");
    for (const auto& day : firstWeekDays_) {
        // Both item rewards must exist on every day, while the suit below is optional.
        for (auto item : {day.signreward01, day.signreward02}) {
            if (Item(item) == nullptr) {
                throw StartupError(fmt::format(
                    "table \"firstsign_in\": day {} gives item {}, which is not in \"total_zereziv\"",
                    day.day, item));
            }
        }
        // A suitId of 0 or less is not looked up and counts as a day without a suit.
        if (day.suitId > 0 && FindSuit(day.suitId) == nullptr) {
            throw StartupError(fmt::format("table \"firstsign_in\": day {} gives suit {}, which is not in "
                                           "\"total_suit\"",
                                           day.day, day.suitId));
        }
    }
    // The number of rows matters beyond this table: ConfigCheck requires exactly as many like
    // tiers in the tuning.
    likeRewards_ = LineTable<LikeReward>(folder, "likedrewad");
    for (const auto& row : likeRewards_) {
        for (auto type : {row.likedType0, row.likedType1, row.likedType2}) {
            if (type < 0 || type > 2) {
                throw StartupError(fmt::format("table \"likedrewad\": row {} has reward type {}, not 0 to 2",
                                               row.languageid, type));
            }
        }
    }
}

void Content::LoadStore(const std::filesystem::path& folder) {
    for (auto& row : LineTable<Pay>(folder, "total_pay")) {
        // The type is tested first, so an offer of another type is refused before it enters the
        // map.
        if (row.type != 0 && row.type != 1) {
            throw StartupError(
                fmt::format("table \"total_pay\": offer {} has type {}, not 0 or 1", row.id, row.type));
        }
        AddUnique(pays_, row.id, row, "total_pay");
    }
}

void Content::LoadCafe(const std::filesystem::path& folder) {
    // The rows keep their table order, which ConfigCheck relies on: it finds the tutorial's
    // facility by runs of equal type and its food by position.
    facilities_ = LineTable<Facility>(folder, "BarData/facility");
    for (std::size_t index = 0; index < facilities_.size(); ++index) {
        const auto& row = facilities_[index];
        if (row.type < 1 || row.type > 17 || row.bonusType < 1 || row.bonusType > 3) {
            throw StartupError(fmt::format("table \"BarData/facility\": facility {} has type {} and bonus "
                                           "type {}, not 1 to 17 and 1 to 3",
                                           row.id, row.type, row.bonusType));
        }
        // Stores the position, not the row, so FindFacility can return the element of facilities_
        // itself.
        AddUnique(facilityIndex_, row.id, index, "BarData/facility");
    }
    foods_ = LineTable<Food>(folder, "BarData/food");
    for (std::size_t index = 0; index < foods_.size(); ++index) {
        AddUnique(foodIndex_, foods_[index].id, index, "BarData/food");
    }
    for (const auto& row : LineTable<Customer>(folder, "BarData/customer")) {
        // Only the ids are kept, as IsCustomer asks no more than whether one exists.
        if (!customers_.insert(row.id).second) {
            throw StartupError(fmt::format("table \"BarData/customer\": id {} is listed twice", row.id));
        }
    }
}

void Content::LoadHeads(const std::filesystem::path& folder) {
    engine::Resources resources(folder);
    for (const auto& file : resources.ListFolder("SoureImage/head", {".png"})) {
        // The stem drops the folder and the extension: a file "a.png" is known to IsHead as "a".
        heads_.insert(file.stem().string());
    }
    // Runs after the listing, so an empty or missing set of pictures also ends here, at the
    // default avatar.
    if (!IsHead(kDefaultAvatar)) {
        throw StartupError(
            fmt::format("sprite \"SoureImage/head/{}\", the default avatar, is missing", kDefaultAvatar));
    }
}

} // namespace zereziv::server
