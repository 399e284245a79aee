#pragma once

#include "server/ContentRows.h"
#include "server/GlobalValues.h"

#include "zereziv/records/BigEquipTypeID.h"
#include "zereziv/records/BodyJsonObject.h"
#include "zereziv/records/RoomJsonObject.h"
#include "zereziv/records/SuitJsonObject.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace zereziv::server {

// The game's configuration tables that the server answers by, read from the game's resource folder
// with the game's own formats. Loading checks every rule the replies rely on and refuses bad content.
class Content {
public:
    struct TableFile {
        std::string table;
        std::string file;
        std::string sha256;
    };

    // Suit ids the client treats specially: the subscriber's suit, the first purchase's suit and the suit
    // a subscriber gets for nothing.
    static constexpr std::int32_t kSubscriberSuit = 3;
    static constexpr std::int32_t kFirstPurchaseSuit = 4;
    static constexpr std::int32_t kFreeSuit = 6;
    // The outfit category of cat skins, unlocked by the merge game and never by the server.
    static constexpr BigEquipTypeID kCatSkinCategory = BigEquipTypeID::Cat;
    // The suit kind whose items are room items.
    static constexpr std::int32_t kRoomSuit = 1;
    // The default head picture of a new account.
    static constexpr std::string_view kDefaultAvatar = "head_01";

    // Throws StartupError for a missing or malformed table or a failed check.
    static Content Load(const std::filesystem::path& folder);

    // A key of the country table.
    bool IsCountry(std::string_view name) const;
    // The name of a head picture under "SoureImage/head/".
    bool IsHead(std::string_view name) const;
    // Every table read, with the digest of its file (the game logs the same digests).
    const std::vector<TableFile>& Files() const { return files_; }

    const GlobalValues& globals() const { return globals_; }

    const BodyJsonObject* Item(std::int32_t id) const;
    const RoomJsonObject* RoomObject(std::int32_t id) const;
    bool IsColor(std::int32_t id) const;
    const SuitJsonObject* FindSuit(std::int32_t id) const;
    // In table order.
    const std::vector<SuitJsonObject>& Suits() const { return suits_; }
    bool IsSpecialSuit(std::int32_t id) const;
    const Pay* FindPay(std::int32_t id) const;

    // Save slots of a kind (0 outfit, 1 room) in "bag_unlock"; the row of slot id, or nullptr.
    std::int32_t SlotCount(std::int32_t kind) const;
    const UnlockGrid* Slot(std::int32_t kind, std::int32_t id) const;

    // Days 1 to 7 of the two sign-in calendars.
    const Sign& SignDay(std::int32_t day) const;
    const GreenSign& FirstWeekDay(std::int32_t day) const;
    const std::vector<LikeReward>& LikeRewards() const { return likeRewards_; }

    const Facility* FindFacility(std::int32_t id) const;
    // In table order, which is the order of the cafe market.
    const std::vector<Facility>& Facilities() const { return facilities_; }
    const Food* FindFood(std::int32_t id) const;
    const std::vector<Food>& Foods() const { return foods_; }
    bool IsCustomer(std::int32_t id) const;

private:
    std::string ReadTable(const std::filesystem::path& folder, std::string_view table);
    template <class Row>
    std::vector<Row> LineTable(const std::filesystem::path& folder, std::string_view table);
    template <class Row>
    std::vector<Row> ArrayTable(const std::filesystem::path& folder, std::string_view table);

    void LoadCountries(const std::filesystem::path& folder);
    void LoadCodes(const std::filesystem::path& folder);
    void LoadSaveSlots(const std::filesystem::path& folder);
    void LoadCatalogues(const std::filesystem::path& folder);
    void LoadSuits(const std::filesystem::path& folder);
    void LoadCalendars(const std::filesystem::path& folder);
    void LoadStore(const std::filesystem::path& folder);
    void LoadCafe(const std::filesystem::path& folder);
    void LoadHeads(const std::filesystem::path& folder);

    std::set<std::string, std::less<>> countries_;
    std::set<std::string, std::less<>> languages_;
    std::set<std::string, std::less<>> heads_;
    std::vector<TableFile> files_;
    GlobalValues globals_;
    std::map<std::int32_t, BodyJsonObject> items_;
    std::map<std::int32_t, RoomJsonObject> roomItems_;
    std::set<std::int32_t> colors_;
    std::vector<SuitJsonObject> suits_;
    std::map<std::int32_t, std::size_t> suitIndex_;
    std::set<std::int32_t> specialSuits_;
    std::map<std::int32_t, Pay> pays_;
    std::array<std::vector<UnlockGrid>, 2> slots_;
    std::array<Sign, 7> signDays_{};
    std::array<GreenSign, 7> firstWeekDays_{};
    std::vector<LikeReward> likeRewards_;
    std::vector<Facility> facilities_;
    std::map<std::int32_t, std::size_t> facilityIndex_;
    std::vector<Food> foods_;
    std::map<std::int32_t, std::size_t> foodIndex_;
    std::set<std::int32_t> customers_;
};

} // namespace zereziv::server
