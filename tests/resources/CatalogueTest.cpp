/*
 * Checks that the packaged data tables agree with each other and with ids and limits spelled out
 * here. Each test reads the shared tables through PackagedTables::Get() and changes nothing, so
 * the tests do not depend on order. Typically a test walks one table, follows its ids into another
 * with Body, Room, Color, Suit or Find, and treats a null result as a broken reference. ASSERT
 * guards pointers that are dereferenced afterwards and ends the test at the first miss, while
 * EXPECT lets the remaining rows be reported.
 */
#include "tests/resources/PackagedTables.h"

#include "engine/text/EnumNames.h"
#include "zereziv/records/EquipTag.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace resourcestest;
using namespace zereziv;

// Suits with this dressType list ids of the room table; the tests look up the items of other suits
// among the bodies.
constexpr std::int16_t kRoomSuit = 1;

// Accepts exactly six hex digits in either case and no prefix: "FF00aa" passes, while "#FF00a" has
// the right length but fails on its first character.
bool IsHex6(const std::string& text) {
    if (text.size() != 6) {
        return false;
    }
    for (char c : text) {
        // Plain range comparisons also work for negative char values, which std::isxdigit does not
        // accept without a cast.
        bool hex = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
        if (!hex) {
            return false;
        }
    }
    return true;
}

// Each listed category needs at least two shown items, at least one of them free. Items outside
// the list are reported too, so a new category has to be added here as well.
TEST(CatalogueTest, EveryDollCategoryHasShownAndFreeItems) {
    const auto& tables = PackagedTables::Get();
    const BigEquipTypeID categories[] = {
        BigEquipTypeID::ShenTi,
        BigEquipTypeID::WuGuan,
        BigEquipTypeID::LiuHai,
        BigEquipTypeID::BeiJing,
        BigEquipTypeID::BanShenQun,
        BigEquipTypeID::HouTouFa,
        BigEquipTypeID::LianShangZhuangShi,
        BigEquipTypeID::ShangYi,
        BigEquipTypeID::KuZi,
        BigEquipTypeID::WaiTao,
        BigEquipTypeID::WaZi,
        BigEquipTypeID::XieZi,
        BigEquipTypeID::BaoBao,
        BigEquipTypeID::ZhuangBan,
        BigEquipTypeID::Lian1,
        BigEquipTypeID::Lian2,
        BigEquipTypeID::Lian3,
        BigEquipTypeID::Cat,
    };
    std::set<BigEquipTypeID> known(std::begin(categories), std::end(categories));
    std::map<BigEquipTypeID, int> shown;
    std::map<BigEquipTypeID, int> free;
    for (const auto& body : tables.bodies) {
        EXPECT_EQ(known.count(body.BigEquipTypeID), 1u)
            << "item " << body.zerezivID << " has category " << static_cast<int>(body.BigEquipTypeID);
        if (body.isShowStore == 1) {
            // Free items are counted only among shown ones, so a hidden item with isUnlock 1 does
            // not help its category.
            ++shown[body.BigEquipTypeID];
            free[body.BigEquipTypeID] += body.isUnlock == 1 ? 1 : 0;
        }
    }
    // Walking the fixed list rather than the maps matters: a category with no shown item has no
    // map entry, and operator[] then yields 0, which fails both checks instead of being skipped.
    for (auto category : categories) {
        EXPECT_GE(shown[category], 2) << "category " << static_cast<int>(category);
        EXPECT_GE(free[category], 1) << "category " << static_cast<int>(category);
    }
}

TEST(CatalogueTest, EveryStyleTagIsATag) {
    // The suit detail panel shows the tag's name as the display text of its number.
    for (const auto& body : PackagedTables::Get().bodies) {
        // The cast accepts numbers that match no enumerator; the name lookup is what detects them.
        // Hidden items are checked as well.
        EXPECT_TRUE(engine::EnumNameOf(static_cast<EquipTag>(body.tag)).has_value())
            << "item " << body.zerezivID << " has tag " << body.tag;
    }
}

// Works in two passes: first the slots used by each category, then the reverse, the categories
// that own each slot.
TEST(CatalogueTest, EachCategoryWearsInOneSlot) {
    const auto& tables = PackagedTables::Get();
    std::map<BigEquipTypeID, std::set<std::int16_t>> slots;
    for (const auto& body : tables.bodies) {
        // The set folds equal slots together, so a size of 1 below means that all items of the
        // category agree.
        slots[body.BigEquipTypeID].insert(body.SmallEquipType);
    }
    std::map<std::int16_t, std::set<BigEquipTypeID>> owners;
    for (const auto& [category, categorySlots] : slots) {
        EXPECT_EQ(categorySlots.size(), 1u) << "category " << static_cast<int>(category);
        // An entry exists only after an insert, so the set is not empty here. A category with
        // several slots, already reported above, is filed under its lowest one.
        owners[*categorySlots.begin()].insert(category);
    }
    // Body and coat take turns on the doll's clothes layer, so they replace each other; no other
    // category shares its slot.
    EXPECT_EQ(*slots[BigEquipTypeID::ShenTi].begin(), *slots[BigEquipTypeID::WaiTao].begin());
    const std::set<BigEquipTypeID> clothes{BigEquipTypeID::ShenTi, BigEquipTypeID::WaiTao};
    for (const auto& [slot, categories] : owners) {
        // A slot owned by KuZi alone passes, as does one owned by exactly ShenTi and WaiTao;
        // WaiTao together with KuZi fails.
        EXPECT_TRUE(categories.size() == 1 || categories == clothes) << "slot " << slot;
    }
}

// Pins ids together with their category, since an id that exists but has moved to another category
// would be just as wrong for its role.
TEST(CatalogueTest, TheDefaultsTheGameNamesExist) {
    const auto& tables = PackagedTables::Get();
    struct BodyCase {
        const char* what;
        std::int32_t id;
        BigEquipTypeID category;
    };
    const BodyCase bodies[] = {
        {"default back hair", 990, BigEquipTypeID::HouTouFa},
        {"default fringe", 899, BigEquipTypeID::LiuHai},
        {"transparent coat of a cleared doll", 991, BigEquipTypeID::WaiTao},
        {"default doll background", 1701, BigEquipTypeID::BeiJing},
    };
    for (const auto& c : bodies) {
        const auto* body = tables.Body(c.id);
        // Fatal because the next line dereferences the row; the cases after a missing id are then
        // not checked.
        ASSERT_NE(body, nullptr) << c.what;
        EXPECT_EQ(body->BigEquipTypeID, c.category) << c.what;
    }
    struct RoomCase {
        const char* what;
        std::int32_t id;
        RoomEquipTypeID category;
    };
    const RoomCase rooms[] = {
        {"default wall", 1005, RoomEquipTypeID::QiangMian},
        {"default floor", 1057, RoomEquipTypeID::DiBan},
    };
    for (const auto& c : rooms) {
        const auto* room = tables.Room(c.id);
        ASSERT_NE(room, nullptr) << c.what;
        EXPECT_EQ(room->categoryId, c.category) << c.what;
    }
}

TEST(CatalogueTest, TintCodesAreColourRows) {
    const auto& tables = PackagedTables::Get();
    // 18 means no tint and 19 clear; the colour of 19 is still applied, so both rows must be there.
    for (std::int32_t code : {18, 19}) {
        EXPECT_NE(tables.Color(code), nullptr) << "colour row " << code;
    }
    for (const auto& color : tables.colors) {
        EXPECT_TRUE(IsHex6(color.colorLabel))
            << "colour " << color.rowId << " \"" << color.colorLabel << "\"";
    }
    // The palette's last swatch is clicked after login; with "no tint" last the hair keeps its own colours.
    const ColorJsonObject* lastSwatch = nullptr;
    // There is no break, so this ends on the last row of type 0 in table order. Appending another
    // type 0 row after row 18 would fail the check below, even if the new row is valid in itself.
    for (const auto& color : tables.colors) {
        if (color.type == 0) {
            lastSwatch = &color;
        }
    }
    ASSERT_NE(lastSwatch, nullptr);
    EXPECT_EQ(lastSwatch->rowId, 18);

    const std::set<BigEquipTypeID> tinted{BigEquipTypeID::ShenTi, BigEquipTypeID::LiuHai,
                                          BigEquipTypeID::HouTouFa, BigEquipTypeID::WaiTao};
    for (const auto& body : tables.bodies) {
        SCOPED_TRACE("item " + std::to_string(body.zerezivID));
        // Tinted categories need a colour row for whatever code they carry, 0 included. For the
        // others 0 is accepted without a row: colorId 0 on a BaoBao item passes even if no row 0
        // exists.
        if (tinted.count(body.BigEquipTypeID) != 0) {
            // Wearing the item applies its code.
            EXPECT_NE(tables.Color(body.colorId), nullptr) << "colorId " << body.colorId;
        } else {
            EXPECT_TRUE(body.colorId == 0 || tables.Color(body.colorId) != nullptr)
                << "colorId " << body.colorId;
        }
        // Code 19 on a coat swaps it for the transparent coat.
        if (body.BigEquipTypeID == BigEquipTypeID::WaiTao) {
            EXPECT_NE(body.colorId, 19);
        }
    }
}

// The item ids of a suit mean nothing without its dressType, which decides the table they are
// looked up in. Items reached this way must be hidden from the shop by themselves.
TEST(CatalogueTest, SuitsHoldItemsOfTheirOwnCatalogue) {
    const auto& tables = PackagedTables::Get();
    for (const auto& suit : tables.suits) {
        SCOPED_TRACE("suit " + std::to_string(suit.packageId));
        // Another dressType is reported here, but its items are still checked as outfit items.
        EXPECT_TRUE(suit.dressType == 0 || suit.dressType == kRoomSuit || suit.dressType == 3)
            << suit.dressType;
        // Without this check an empty suit would pass, because the loop below would have nothing
        // to look at.
        EXPECT_FALSE(suit.group.itemId.empty());
        for (auto id : suit.group.itemId) {
            if (suit.dressType == kRoomSuit) {
                const auto* room = tables.Room(id);
                ASSERT_NE(room, nullptr) << "room item " << id;
                // The suit grants its own cell; a shop cell as well would be a second cell of one item.
                EXPECT_EQ(room->isShow, 0) << "room item " << id;
            } else {
                const auto* body = tables.Body(id);
                ASSERT_NE(body, nullptr) << "outfit item " << id;
                EXPECT_EQ(body->isShowStore, 0) << "outfit item " << id;
                // A granted cell shows locked unless its item is free.
                EXPECT_EQ(body->isUnlock, 1) << "outfit item " << id;
            }
        }
    }
}

// Gathers suit ids from fixed numbers, global settings, the first-week days, the special suits and
// the newspaper list, then looks them all up in one loop. The label kept with each id tells where
// a missing one came from.
TEST(CatalogueTest, EverySuitTheGameNamesExists) {
    const auto& tables = PackagedTables::Get();
    struct Case {
        std::string what;
        std::int32_t id;
    };
    std::vector<Case> cases = {
        {"subscription suit", 3}, {"first-purchase suit", 4}, {"free suit of subscribers", 6},
        {"rate-us suit", 13},     {"first-week suit", 25},
    };
    // Both keys are required, unlike newspaperID further down, whose cases are simply left out
    // when the row is absent.
    for (const char* key : {"commentGet", "guildsuitid"}) {
        const auto* row = tables.Find(key);
        ASSERT_NE(row, nullptr) << key;
        cases.push_back({std::string("global ") + key, std::stoi(row->param1)});
    }
    for (const auto& day : tables.greenSigns) {
        // Days whose suitId is 0 or negative name no suit and are skipped.
        if (day.suitId > 0) {
            cases.push_back({"first-week day " + std::to_string(day.day), day.suitId});
        }
    }
    for (const auto& row : tables.specialSuits) {
        cases.push_back({"special suit", row.id});
    }
    if (const auto* newspaper = tables.Find("newspaperID")) {
        std::string text = newspaper->param1;
        // Splits a list separated by '#'. For "3#25" the first pass finds the mark at 1, adds 3
        // and moves start to 2; the second finds no mark, adds 25 and leaves. Each piece has to
        // begin with a number, since std::stoi throws on an empty one, for instance after a
        // trailing '#'.
        for (std::size_t start = 0; start <= text.size();) {
            auto hash = text.find('#', start);
            auto piece = text.substr(start, hash == std::string::npos ? std::string::npos : hash - start);
            cases.push_back({"newspaper page", std::stoi(piece)});
            if (hash == std::string::npos) {
                break;
            }
            start = hash + 1;
        }
    }
    // Runs after all sources are collected and does not stop at a miss, so one run lists every
    // missing suit.
    for (const auto& c : cases) {
        EXPECT_NE(tables.Suit(c.id), nullptr) << c.what << " " << c.id;
    }
}

TEST(CatalogueTest, TheShopOpensOnTheTutorialSuit) {
    const auto& tables = PackagedTables::Get();
    // The first doll suit is selected at start, and the tutorial buys the selected suit and waits for suit 6.
    const SuitJsonObject* first = nullptr;
    // Takes the first suit in table order that is not a room suit, so the order of rows matters: a
    // doll suit placed before suit 6 fails the test.
    for (const auto& suit : tables.suits) {
        if (suit.dressType != kRoomSuit) {
            first = &suit;
            break;
        }
    }
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->packageId, 6);
    EXPECT_TRUE(first->iswish) << "a hidden cell cannot be bought";
    const auto* guild = tables.Find("guildsuitid");
    ASSERT_NE(guild, nullptr);
    // Compared as text, so the setting has to be written as exactly "6"; "06" would not match.
    EXPECT_EQ(guild->param1, "6") << "a special suit other than the guild suit is never sold";
}

// Joins three sources: the special suit rows, the global settings that name a suit by id, and the
// suit table. The map serves as a set of special ids; its pointers refer to rows in the shared
// tables.
TEST(CatalogueTest, SpecialSuitsLeadSomewhere) {
    const auto& tables = PackagedTables::Get();
    std::map<std::int32_t, const SpecialSuit*> special;
    for (const auto& row : tables.specialSuits) {
        special[row.id] = &row;
        // Panel types 8 and 14 have no panel; 5 is the hub at the bottom of the stack.
        EXPECT_TRUE(row.isOpen == -1 || (row.isOpen >= 0 && row.isOpen <= 33 && row.isOpen != 5 &&
                                         row.isOpen != 8 && row.isOpen != 14))
            << "suit " << row.id << " opens " << row.isOpen;
    }
    const auto* rate = tables.Find("commentGet");
    ASSERT_NE(rate, nullptr);
    // The setting holds the id as text, so it is converted before the lookup, and the suit found
    // is then matched against the special ids by packageId.
    const auto* rateSuit = tables.Suit(std::stoi(rate->param1));
    ASSERT_NE(rateSuit, nullptr);
    // The price area shows text 10101 only for a special suit, and that text sends the player to rate the
    // game.
    EXPECT_EQ(special.count(rateSuit->packageId), 1u);
    EXPECT_EQ(rateSuit->discountPrice, 10101);
    const auto* guild = tables.Find("guildsuitid");
    ASSERT_NE(guild, nullptr);
    EXPECT_EQ(special.count(std::stoi(guild->param1)), 1u)
        << "the guild suit is the special suit that is sold";
}

TEST(CatalogueTest, WishesHaveASuitToGrant) {
    const auto& tables = PackagedTables::Get();
    int wishOnly = 0;
    for (const auto& suit : tables.suits) {
        // The && binds tighter than the conditional, so this adds 1 for a suit that is neither
        // marked iswish nor a room suit. A room suit without iswish does not count.
        wishOnly += !suit.iswish && suit.dressType != kRoomSuit ? 1 : 0;
    }
    EXPECT_GE(wishOnly, 1);
}

// The doll has a row in the room table too, under category Body. It is allowed here but kept out
// of the placeable set, so the minimum of two shown items does not apply to it.
TEST(CatalogueTest, RoomItemsFitTheRoom) {
    const auto& tables = PackagedTables::Get();
    const std::set<RoomEquipTypeID> placeable{RoomEquipTypeID::QiangMian, RoomEquipTypeID::DiBan,
                                              RoomEquipTypeID::JiaJu,     RoomEquipTypeID::MenChuang,
                                              RoomEquipTypeID::DiTan,     RoomEquipTypeID::DengShi,
                                              RoomEquipTypeID::GuaJian,   RoomEquipTypeID::WuPin};
    std::map<RoomEquipTypeID, int> shown;
    for (const auto& room : tables.rooms) {
        SCOPED_TRACE("room item " + std::to_string(room.zerezivId));
        bool doll = room.categoryId == RoomEquipTypeID::Body;
        EXPECT_TRUE(doll || placeable.count(room.categoryId) == 1) << static_cast<int>(room.categoryId);
        // Placed scales are clamped to these ranges every frame.
        EXPECT_GE(room.myScale, doll ? 0.4f : 0.3f);
        EXPECT_LE(room.myScale, doll ? 0.7f : 1.0f);
        // Objects further than 5 from the holder's middle drop out of a saved room.
        EXPECT_LE(std::fabs(room.yPos), 5.0f);
        EXPECT_GE(room.repeatLimit, 1);
        EXPECT_TRUE(room.FlipDir == 0 || room.FlipDir == 1);
        shown[room.categoryId] += room.isShow == 1 ? 1 : 0;
    }
    // Iterates the expected categories, so one without any row reads as 0 and fails.
    for (auto category : placeable) {
        EXPECT_GE(shown[category], 2) << "room category " << static_cast<int>(category);
    }
}

// Placed rows repeat the category of the item they refer to, so that copy is compared with the
// catalogue row and must be updated along with it.
TEST(CatalogueTest, TheDefaultRoomUsesCatalogueItems) {
    const auto& tables = PackagedTables::Get();
    std::set<RoomEquipTypeID> categories;
    for (const auto& placed : tables.defaultRoom) {
        SCOPED_TRACE("placed item " + std::to_string(placed.zerezivId));
        const auto* room = tables.Room(placed.zerezivId);
        ASSERT_NE(room, nullptr);
        EXPECT_EQ(placed.categoryId, room->categoryId);
        EXPECT_LE(std::fabs(placed.yPos), 5.0f);
        EXPECT_GE(placed.myScale, 0.3f);
        EXPECT_LE(placed.myScale, 1.0f);
        categories.insert(placed.categoryId);
    }
    // The set holds each category once, however many items are placed. With one QiangMian and one
    // DiBan required, the minimum of four asks for at least two further categories; an empty
    // default room fails all three checks.
    EXPECT_EQ(categories.count(RoomEquipTypeID::QiangMian), 1u);
    EXPECT_EQ(categories.count(RoomEquipTypeID::DiBan), 1u);
    EXPECT_GE(categories.size(), 4u);
}

} // namespace
