/*
 * These tests save outfit lists (type 0) and room lists (type 1) through /player/save and check
 * which ones the server takes. The refusal cases mostly start from a valid record and change one
 * thing, so the expected code can be traced to that change. For an accepted list the test logs in
 * again and looks for the same JSON text in the reply. A separate test checks the greatest length
 * of both kinds of list.
 */
#include "ServerHarness.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>

namespace zereziv::server::test {
namespace {

// A valid outfit record that the refusal cases alter one field at a time. Here colorId is 0;
// kFringe covers a record with a tint other than 0.
const std::string kTop =
    R"({"zerezivID":1001,"BigEquipTypeID":8,"isShowStore":1,"layerIndex01":10,"layerIndex02":0,)"
    R"("SmallEquipType":8,"isNew":0,"isUnlock":0,"productPrice":10,"tag":10011,"tagValue":0,"colorId":0})";
const std::string kFringe =
    R"({"zerezivID":1008,"BigEquipTypeID":2,"isShowStore":1,"layerIndex01":10,"layerIndex02":0,)"
    R"("SmallEquipType":2,"isNew":0,"isUnlock":0,"productPrice":10,"tag":10011,"tagValue":0,"colorId":2})";
// A valid room record. Its negative myScale and xPos show that the sign alone is no reason for
// refusal.
const std::string kSofa =
    R"({"zerezivId":201,"categoryId":15,"name":"room201","myScale":-1.5,"isShow":1,"layerIndex":3,)"
    R"("xPos":-120.5,"yPos":40.25,"ratio":0,"FlipDir":1,"repeatLimit":5})";

// Replaces the first occurrence only. In kTop, "1001" is found in zerezivID before the tag 10011,
// so the item changes and the tag stays. If the text isn't found the record comes back unaltered,
// and a case expecting code 1 then fails because the save is accepted.
std::string Edited(std::string record, const std::string& from, const std::string& to) {
    auto at = record.find(from);
    return at == std::string::npos ? record : record.replace(at, from.size(), to);
}

// Puts list and param2 into the body as raw JSON text, so a case can pass "{}" or "null" where an
// array belongs. Doubled braces are fmt's escape for literal ones.
std::string SaveBody(int type, int id, const std::string& list, const std::string& param2 = "null") {
    return fmt::format(R"({{"type":{},"id":{},"data":{{"param1":{},"param2":{},"param3":null}}}})", type, id,
                       list, param2);
}

struct SaveCase {
    const char* name;
    std::string body;
    std::string reply;
};

class SaveSlot : public ::testing::TestWithParam<SaveCase> {};

TEST_P(SaveSlot, StoresValidListsAsSentAndEchoesTheSlot) {
    ServerHarness harness;
    auto session = harness.Login();
    const auto& c = GetParam();
    // The whole body is compared, so an extra field or a different field order in the reply fails
    // too.
    EXPECT_EQ(harness.Game("/player/save", c.body, session).body, c.reply);
    // A refusal carries a code and no data, so there is no stored list to look for.
    if (c.reply.find("\"data\"") == std::string::npos) {
        return;
    }
    // The stored list comes back in the login byte for byte.
    auto sent = nlohmann::ordered_json::parse(c.body);
    // Logging in with the session's pid returns the same player; a pid of 0 would create a new one
    // with none of the saved data.
    auto login = harness.Game("/player/login", fmt::format(R"({{"country":"","pid":{},"platform":"android",)"
                                                           R"("channel":"Foreign_Google_Android"}})",
                                                           session.pid));
    // The id is fixed at 1 because each accepted case saves to slot 1. The ordered parse keeps the
    // keys in the order sent, which dump needs to give back the same text.
    std::string slot = fmt::format(R"({{"data":{{"param1":{},"param2":null,"param3":null}},"id":1}})",
                                   sent["data"]["param1"].dump());
    EXPECT_NE(login.body.find(slot), std::string::npos) << login.body;
}

// Code 22 is expected when the slot number isn't open to the player, and code 1 when the type, the
// parameters or a record are invalid.
INSTANTIATE_TEST_SUITE_P(
    Bodies, SaveSlot,
    ::testing::Values(
        SaveCase{"outfit", SaveBody(0, 1, "[" + kTop + "," + kFringe + "]"),
                 R"({"code":0,"data":{"type":0,"id":1}})"},
        SaveCase{"empty_outfit", SaveBody(0, 1, "[]"), R"({"code":0,"data":{"type":0,"id":1}})"},
        SaveCase{"room", SaveBody(1, 1, "[" + kSofa + "]"), R"({"code":0,"data":{"type":1,"id":1}})"},
        SaveCase{"slot_not_open", SaveBody(0, 2, "[" + kTop + "]"), R"({"code":22})"},
        SaveCase{"slot_zero", SaveBody(0, 0, "[" + kTop + "]"), R"({"code":22})"},
        SaveCase{"third_kind", SaveBody(2, 1, "[]"), R"({"code":1})"},
        SaveCase{"param2_not_null", SaveBody(0, 1, "[]", "[]"), R"({"code":1})"},
        SaveCase{"list_not_an_array", SaveBody(0, 1, "{}"), R"({"code":1})"},
        SaveCase{"list_null", SaveBody(0, 1, "null"), R"({"code":1})"},
        SaveCase{"room_item_in_an_outfit", SaveBody(0, 1, "[" + kSofa + "]"), R"({"code":1})"},
        SaveCase{"outfit_item_in_a_room", SaveBody(1, 1, "[" + kTop + "]"), R"({"code":1})"},
        SaveCase{"item_unknown", SaveBody(0, 1, "[" + Edited(kTop, "1001", "4242") + "]"), R"({"code":1})"},
        SaveCase{"item_of_another_category",
                 SaveBody(0, 1, "[" + Edited(kTop, "\"BigEquipTypeID\":8", "\"BigEquipTypeID\":9") + "]"),
                 R"({"code":1})"},
        SaveCase{"tint_unknown",
                 SaveBody(0, 1, "[" + Edited(kFringe, "\"colorId\":2", "\"colorId\":7") + "]"),
                 R"({"code":1})"},
        SaveCase{"field_missing", SaveBody(0, 1, "[" + Edited(kTop, ",\"tagValue\":0", "") + "]"),
                 R"({"code":1})"},
        SaveCase{"short_out_of_range",
                 SaveBody(0, 1, "[" + Edited(kTop, "\"isNew\":0", "\"isNew\":40000") + "]"), R"({"code":1})"},
        SaveCase{"scale_zero", SaveBody(1, 1, "[" + Edited(kSofa, "-1.5", "0") + "]"), R"({"code":1})"},
        SaveCase{"scale_too_large", SaveBody(1, 1, "[" + Edited(kSofa, "-1.5", "50.5") + "]"),
                 R"({"code":1})"},
        SaveCase{"position_too_far", SaveBody(1, 1, "[" + Edited(kSofa, "-120.5", "20000.5") + "]"),
                 R"({"code":1})"},
        SaveCase{"flip_of_two", SaveBody(1, 1, "[" + Edited(kSofa, "\"FlipDir\":1", "\"FlipDir\":2") + "]"),
                 R"({"code":1})"},
        SaveCase{"ratio_of_eleven", SaveBody(1, 1, "[" + Edited(kSofa, "\"ratio\":0", "\"ratio\":11") + "]"),
                 R"({"code":1})"},
        SaveCase{"room_category_mismatch",
                 SaveBody(1, 1, "[" + Edited(kSofa, "\"categoryId\":15", "\"categoryId\":16") + "]"),
                 R"({"code":1})"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(SaveTest, ListsAreBoundedInLength) {
    ServerHarness harness;
    auto session = harness.Login();
    std::string outfit = "[" + kTop;
    // The string already holds one record, so counting from 1 to 63 brings it to 64. The closing
    // bracket is left off so that the same text serves for the list at the limit and for the one
    // with 65.
    for (int i = 1; i < 64; ++i) {
        outfit += "," + kTop;
    }
    EXPECT_EQ(harness.Code("/player/save", SaveBody(0, 1, outfit + "]"), session), 0);
    EXPECT_EQ(harness.Code("/player/save", SaveBody(0, 1, outfit + "," + kTop + "]"), session), 1);
    std::string room = "[" + kSofa;
    // The same scheme for rooms: 1 + 255 records make 256, which is accepted, and the next save
    // sends 257.
    for (int i = 1; i < 256; ++i) {
        room += "," + kSofa;
    }
    EXPECT_EQ(harness.Code("/player/save", SaveBody(1, 1, room + "]"), session), 0);
    EXPECT_EQ(harness.Code("/player/save", SaveBody(1, 1, room + "," + kSofa + "]"), session), 1);
}

} // namespace
} // namespace zereziv::server::test
