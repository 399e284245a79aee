/*
 * Checks item lists against the catalogue and rebuilds them from typed records. Outfit and Room
 * differ only in their row type, size limit and check; Read does the rest. The first bad element
 * refuses the whole list, with its index in the reason, so a caller gets either a complete list or
 * nullopt, not a shortened one.
 */
#include "server/ItemLists.h"

#include "server/StrictRequest.h"

#include <fmt/format.h>

#include <cmath>

namespace zereziv::server {

namespace {

// Bounds on the absolute value, both ends included: a scale of -50 passes and 50.5 does not.
constexpr float kMaxScale = 50.0f;
constexpr float kMaxPosition = 20000.0f;
constexpr int kMaxRatio = 10;

// check must fill why whenever it returns false, as that text becomes the reason. An empty array
// passes and comes back as an empty array, which is not the same as nullopt.
template <class Row, class Check>
std::optional<nlohmann::ordered_json> Read(const nlohmann::ordered_json& list, std::size_t most,
                                           std::string& reason, Check check) {
    if (!list.is_array()) {
        reason = "the item list is not an array";
        return std::nullopt;
    }
    // Tested before any element is read, so an oversized list costs no parsing.
    if (list.size() > most) {
        reason = fmt::format("the item list has {} items, more than {}", list.size(), most);
        return std::nullopt;
    }
    nlohmann::ordered_json written = nlohmann::ordered_json::array();
    for (std::size_t index = 0; index < list.size(); ++index) {
        std::string why;
        auto row = StrictRequest::Read<Row>(list[index], why);
        if (!row || !check(*row, why)) {
            reason = fmt::format("item {}: {}", index, why);
            return std::nullopt;
        }
        // Written from the parsed record rather than copied from the input, so the output has the
        // record's own fields in the record's order.
        written.push_back(engine::json::ToJsonValue(*row));
    }
    return written;
}

} // namespace

std::optional<nlohmann::ordered_json> ItemLists::Outfit(const nlohmann::ordered_json& list,
                                                        const Content& content, std::string& reason) {
    return Read<BodyJsonObject>(
        list, kMaxOutfitItems, reason, [&](const BodyJsonObject& item, std::string& why) {
            const BodyJsonObject* row = content.Item(item.zerezivID);
            // A known id is not enough: the category sent along must be the catalogue's, or an
            // item could be passed off as one of another category.
            if (row == nullptr || row->BigEquipTypeID != item.BigEquipTypeID) {
                why = fmt::format("{} is not an outfit item of category {}", item.zerezivID,
                                  static_cast<std::int32_t>(item.BigEquipTypeID));
                return false;
            }
            // Colour 0 passes without a lookup; other values must be known to the content.
            if (item.colorId != 0 && !content.IsColor(item.colorId)) {
                why = fmt::format("colour {} is not a tint", item.colorId);
                return false;
            }
            return true;
        });
}

std::optional<nlohmann::ordered_json> ItemLists::Room(const nlohmann::ordered_json& list,
                                                      const Content& content, std::string& reason) {
    return Read<RoomJsonObject>(
        list, kMaxRoomItems, reason, [&](const RoomJsonObject& item, std::string& why) {
            const RoomJsonObject* row = content.RoomObject(item.zerezivId);
            if (row == nullptr || row->categoryId != item.categoryId) {
                why = fmt::format("{} is not a room item of category {}", item.zerezivId,
                                  static_cast<std::int32_t>(item.categoryId));
                return false;
            }
            // The sign of the scale may carry a mirror image.
            if (!std::isfinite(item.myScale) || item.myScale == 0.0f || std::fabs(item.myScale) > kMaxScale) {
                why = "myScale is out of range";
                return false;
            }
            // The finite test is needed besides the bounds: NaN compares false with any limit and
            // would pass the fabs tests alone.
            if (!std::isfinite(item.xPos) || !std::isfinite(item.yPos) ||
                std::fabs(item.xPos) > kMaxPosition || std::fabs(item.yPos) > kMaxPosition) {
                why = "the position is out of range";
                return false;
            }
            // FlipDir is 0 or 1, and ratio runs from 0 to kMaxRatio inclusive.
            if ((item.FlipDir != 0 && item.FlipDir != 1) || item.ratio < 0 || item.ratio > kMaxRatio) {
                why = "FlipDir or ratio is out of range";
                return false;
            }
            return true;
        });
}

} // namespace zereziv::server
