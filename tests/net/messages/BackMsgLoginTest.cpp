/*
 * Checks how the login reply, the largest of the replies, is read from JSON into nested records
 * and written back. One test walks through the whole sample account from GoldenReplies.h, and the
 * others use short texts for refusals, empty slots, wrong types and writing. Two rules run through
 * them: absent or null data is a null pointer and not an error, and an error names the full path
 * to the value that caused it.
 */
#include "net/messages/BackMsgLogin.h"

#include "engine/io/json/Json.h"
#include "tests/net/messages/GoldenReplies.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace zereziv {
namespace {

using BackMsg::Login;
using testing::kAccount;

TEST(BackMsgLogin, ReadsAWholeAccount) {
    const auto reply = engine::json::FromJson<Login>(kAccount);
    // The asserts stop the test where going on would call Value() on a failed read, follow a null
    // pointer or index past the end of a list.
    ASSERT_TRUE(reply) << reply.Error();
    EXPECT_EQ(reply.Value().code, 0);
    ASSERT_NE(reply.Value().data, nullptr);
    const Login::Data& data = *reply.Value().data;

    EXPECT_EQ(data.name, "Mia");
    EXPECT_EQ(data.token, "tok-81f2");
    EXPECT_EQ(data.country, "France");
    EXPECT_EQ(data.diamond, 120);
    EXPECT_EQ(data.gold, 5400);
    EXPECT_EQ(data.pid, 100234);
    EXPECT_EQ(data.piece, "1001#1010#2002");
    EXPECT_EQ(data.signTime, 5400);
    EXPECT_EQ(data.suit, "12#40");
    EXPECT_EQ(data.modifyName, 1);
    EXPECT_EQ(data.ticket, 8);
    EXPECT_EQ(data.lookAdCount, 2);
    EXPECT_TRUE(data.bind);
    EXPECT_TRUE(data.wish);

    ASSERT_EQ(data.role.size(), 2U);
    EXPECT_EQ(data.role[0].id, 1);
    // A slot that was never saved keeps its place in the list with its id and has null data. Code
    // that walks the slots must test data before using it.
    EXPECT_EQ(data.role[0].data, nullptr);
    EXPECT_EQ(data.role[1].id, 2);
    ASSERT_NE(data.role[1].data, nullptr);
    const auto& outfit = data.role[1].data->param1;
    ASSERT_EQ(outfit.size(), 2U);
    EXPECT_EQ(outfit[0].zerezivID, 1010);
    // The sample stores plain numbers, which are read into the enum: 10 becomes WaiTao here and 2
    // becomes LiuHai in the next entry.
    EXPECT_EQ(outfit[0].BigEquipTypeID, BigEquipTypeID::WaiTao);
    EXPECT_EQ(outfit[0].layerIndex01, 60);
    EXPECT_EQ(outfit[0].SmallEquipType, 4);
    EXPECT_EQ(outfit[0].tag, 10014);
    EXPECT_EQ(outfit[0].colorId, 7);
    EXPECT_EQ(outfit[1].BigEquipTypeID, BigEquipTypeID::LiuHai);
    EXPECT_EQ(outfit[1].colorId, 18);
    // The second outfit entry in the sample leaves this key out, so 0 is the default and not a
    // value that was read.
    EXPECT_EQ(outfit[1].isUnlock, 0);
    // A null param2 becomes an optional without a value, while a null param3 stays a JSON null. In
    // the room slots below, the members of the same names are simply empty.
    EXPECT_FALSE(data.role[1].data->param2.has_value());
    EXPECT_TRUE(data.role[1].data->param3.is_null());

    ASSERT_EQ(data.room.size(), 2U);
    ASSERT_NE(data.room[0].data, nullptr);
    const auto& room = data.room[0].data->param1;
    ASSERT_EQ(room.size(), 2U);
    EXPECT_EQ(room[0].zerezivId, 301);
    EXPECT_EQ(room[0].categoryId, RoomEquipTypeID::JiaJu);
    EXPECT_FLOAT_EQ(room[0].myScale, 0.75F);
    EXPECT_FLOAT_EQ(room[0].xPos, -120.5F);
    // The sample writes this as 33 without a decimal point, so a whole number has to be accepted
    // for a float member.
    EXPECT_FLOAT_EQ(room[0].yPos, 33.0F);
    EXPECT_EQ(room[0].FlipDir, 1);
    EXPECT_EQ(room[0].repeatLimit, 5);
    EXPECT_EQ(room[1].categoryId, RoomEquipTypeID::Body);
    EXPECT_EQ(room[1].ratio, 2);
    EXPECT_TRUE(data.room[0].data->param2.empty());
    EXPECT_TRUE(data.room[0].data->param3.empty());
    EXPECT_EQ(data.room[1].data, nullptr);
}

struct ShortReplyCase {
    const char* text;
    std::int32_t code;
    bool hasData;
    // Counts the slots in the list, whether or not they hold data: the last case has three, with
    // data absent, null and an empty object, and expects 3.
    std::size_t roleSlots;
};

// A missing data key and a null one both count as no data, but an empty object counts as data with
// its members at their defaults.
TEST(BackMsgLogin, ReadsRefusedAndEmptyReplies) {
    const ShortReplyCase cases[] = {
        {R"({"code":100})", 100, false, 0},
        {R"({"code":7,"data":null})", 7, false, 0},
        {R"({"code":0,"data":{}})", 0, true, 0},
        {R"({"code":0,"data":{"role":[],"room":[]}})", 0, true, 0},
        {R"({"code":0,"data":{"role":[{"id":1},{"data":null,"id":2},{"data":{},"id":3}]}})", 0, true, 3},
    };
    for (const ShortReplyCase& c : cases) {
        const auto reply = engine::json::FromJson<Login>(c.text);
        ASSERT_TRUE(reply) << c.text << ": " << reply.Error();
        EXPECT_EQ(reply.Value().code, c.code) << c.text;
        EXPECT_EQ(reply.Value().data != nullptr, c.hasData) << c.text;
        // Refused replies have no data to look into, so for them the check of hasData above is the
        // last one.
        if (reply.Value().data) {
            EXPECT_EQ(reply.Value().data->role.size(), c.roleSlots) << c.text;
            EXPECT_TRUE(reply.Value().data->room.empty()) << c.text;
            EXPECT_EQ(reply.Value().data->gold, 0) << c.text;
        }
    }
}

// Reads one slot and writes it again. The two texts are compared character by character, so kSlot
// has to be compact and keep data ahead of id.
TEST(BackMsgLogin, SlotParametersKeepWhatWasStored) {
    constexpr const char* kSlot =
        R"({"data":{"param1":[],"param2":[0,17,255],"param3":{"pose":"sit","items":[1,2]}},"id":4})";
    const auto reply = engine::json::FromJson<Login::Role>(kSlot);
    ASSERT_TRUE(reply) << reply.Error();
    ASSERT_NE(reply.Value().data, nullptr);
    EXPECT_TRUE(reply.Value().data->param1.empty());
    // Both ends of the byte range are used, 0 and 255. The next value up, 256, is one of the
    // errors in the test below.
    EXPECT_EQ(reply.Value().data->param2, (std::vector<std::uint8_t>{0, 17, 255}));
    // param3 holds arbitrary JSON and keeps its keys in the order they came in: "pose" stays ahead
    // of "items", where sorting would swap them.
    EXPECT_EQ(reply.Value().data->param3.dump(), R"({"pose":"sit","items":[1,2]})");
    EXPECT_EQ(engine::json::ToJson(reply.Value()), kSlot);
}

struct WrongCase {
    const char* text;
    const char* error;
};

// Members in a path are joined by dots and list positions count from 0, so role[1] is the second
// slot. Slots before the bad one may be fine; one wrong value still fails the whole reply.
TEST(BackMsgLogin, WrongTypedValuesAreErrorsWithTheirPath) {
    const WrongCase cases[] = {
        {R"({"code":"0"})", "code: expected int32"},
        {R"({"code":0,"data":[]})", "data: expected object"},
        {R"({"code":0,"data":{"bind":1}})", "data.bind: expected bool"},
        {R"({"code":0,"data":{"role":{}}})", "data.role: expected array"},
        {R"({"code":0,"data":{"role":[{"id":1},{"data":{"param1":[{"BigEquipTypeID":"10"}]}}]}})",
         "data.role[1].data.param1[0].BigEquipTypeID: expected int32"},
        {R"({"code":0,"data":{"role":[{"data":{"param2":[256]}}]}})",
         "data.role[0].data.param2[0]: expected uint8"},
        {R"({"code":0,"data":{"room":[{"data":{"param1":[{"xPos":"1"}]}}]}})",
         "data.room[0].data.param1[0].xPos: expected float"},
    };
    for (const WrongCase& c : cases) {
        EXPECT_EQ(engine::json::FromJson<Login>(c.text).Error(), c.error) << c.text;
    }
}

// When writing, null data is not left out: the key appears with the value null. Reading accepts
// both forms, as the refused replies above show.
TEST(BackMsgLogin, AnEmptyReplyWritesDataAsNull) {
    Login refused;
    refused.code = 998;
    EXPECT_EQ(engine::json::ToJson(refused), R"({"code":998,"data":null})");
}

} // namespace
} // namespace zereziv
