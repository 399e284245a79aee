/*
 * Checks that RoomJsonObject::Clone gives a new object with equal fields, and that changing the
 * clone leaves the row it came from untouched.
 */
#include "zereziv/records/RoomJsonObject.h"

#include "engine/io/json/Json.h"

#include <gtest/gtest.h>

#include <memory>

namespace zereziv {
namespace {

TEST(RoomJsonObject, CloneIsASeparateCopyOfTheRow) {
    auto row = std::make_shared<RoomJsonObject>();
    row->zerezivId = 215;
    row->categoryId = RoomEquipTypeID::DiTan;
    row->name = "圆形地毯";
    row->myScale = 0.8F;
    row->isShow = 1;
    row->layerIndex = 3;
    row->xPos = 12.5F;
    row->yPos = -40.0F;
    row->ratio = 2;
    row->FlipDir = 0;
    row->repeatLimit = 1;
    // Taken before cloning, this text serves twice: the clone must match it at first, and the row
    // must still match it after the clone has changed.
    const std::string rowText = engine::json::ToJson(*row);

    const std::shared_ptr<RoomJsonObject> placed = row->Clone();
    ASSERT_NE(placed, nullptr);
    ASSERT_NE(placed.get(), row.get());
    EXPECT_EQ(engine::json::ToJson(*placed), rowText);

    placed->xPos = 300.0F;
    placed->yPos = 150.0F;
    placed->myScale = 1.25F;
    placed->FlipDir = 1;
    placed->layerIndex = 9;
    placed->ratio = 4;
    // Appending in place would alter the row as well if the two shared their string.
    placed->name += " (moved)";
    placed->categoryId = RoomEquipTypeID::Body;

    EXPECT_EQ(engine::json::ToJson(*row), rowText);
    EXPECT_EQ(placed->zerezivId, 215);
    EXPECT_EQ(placed->repeatLimit, 1);
}

} // namespace
} // namespace zereziv
