/*
 * Loads the cafe's model from food tables written on the spot and checks which rows come through.
 * ModelWithFoods puts each text into a temporary folder, sets that folder ahead of the game's own
 * resources in a new world, adds a Controller there and hands back its model. The reference comes
 * from a component of that world, so a test takes a fresh one after each call and drops it before
 * the world is reset.
 */
#include "app/GameComponents.h"
#include "cafe/Controller.h"
#include "cafe/Model.h"
#include "engine/io/files/File.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/TestWorld.h"
#include "tests/support/GameSession.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using zereziv::cafe::Controller;

// The cafe's root on its own, in a world whose food table is the row's text and whose other resources are
// the game's.
class CafeCatalogueTest : public ::testing::Test {
protected:
    void SetUp() override {
        zereziv::RegisterGameComponents(engine::ComponentRegistry::Global());
        zereziv::testing::DropManagers();
    }
    void TearDown() override {
        test_.reset();
        zereziv::testing::DropManagers();
    }

    zereziv::cafe::Model& ModelWithFoods(const std::string& text, bool withFile = true) {
        std::filesystem::create_directories(folder_.path() / "BarData");
        if (withFile) {
            engine::File::WriteAllText((folder_.path() / "BarData" / "food.txt").string(), text);
        }
        // The old world goes first: assigning alone would build the second one while the first
        // still stood.
        test_.reset();
        auto options = zereziv::testing::GameSession::GameOptions();
        // The default root has to be copied into the extra roots before it is overwritten. In the
        // other order the temporary folder would be listed twice and the game's other tables would
        // not be found.
        options.extraResourceRoots.insert(options.extraResourceRoots.begin(), options.resourceRoot);
        options.resourceRoot = folder_.path();
        test_ = std::make_unique<engine::testing::TestWorld>(options);
        auto& root = engine::GameObject::Create("Bar");
        return root.AddComponent<Controller>().model();
    }
    // The ids come in iteration order, so a comparison checks the order of the rows as well as
    // their presence.
    static std::vector<std::int32_t> Ids(const zereziv::cafe::Model& model) {
        std::vector<std::int32_t> ids;
        for (const auto& [id, food] : model.foodDic) {
            ids.push_back(id);
        }
        return ids;
    }

    engine::testing::TempFolder folder_{"cafe-tables"};
    std::unique_ptr<engine::testing::TestWorld> test_;
};

constexpr const char* Header = "id,nameTransId,picture,price,unlock,bonus,time,descTransId";
const std::string Milk = R"({"id":1,"picture":"food_milktea","time":5})";
const std::string Cookie = R"({"id":2,"picture":"food_fishcookie","time":8})";

TEST_F(CafeCatalogueTest, TheLastLineCountsOnlyWhenALineFeedEndsIt) {
    const struct {
        const char* name;
        std::string text;
        std::vector<std::int32_t> ids;
    } rows[] = {
        {"final line feed", std::string(Header) + "\n" + Milk + "\n" + Cookie + "\n", {1, 2}},
        {"no final line feed", std::string(Header) + "\n" + Milk + "\n" + Cookie, {1}},
        {"carriage returns", std::string(Header) + "\r\n" + Milk + "\r\n" + Cookie + "\r\n", {1, 2}},
        {"table order kept", std::string(Header) + "\n" + Cookie + "\n" + Milk + "\n", {2, 1}},
    };
    for (const auto& row : rows) {
        const auto& model = ModelWithFoods(row.text);
        EXPECT_EQ(Ids(model), row.ids) << row.name;
        // The first id expected picks the time: 5 for id 1, 8 for id 2. This shows that a row's
        // values stay with its key when the table order is turned round.
        EXPECT_EQ(model.foodDic.At(row.ids.front()).time, row.ids.front() == 1 ? 5 : 8) << row.name;
    }
}

TEST_F(CafeCatalogueTest, BrokenRowsAreReportedAndTheRestLoads) {
    const auto& model =
        ModelWithFoods(std::string(Header) + "\n" + Milk + "\nnot a row\n" + Milk + "\n" + Cookie + "\n");
    // Four lines follow the header, but the unreadable one is dropped and the second row with id 1
    // adds no entry, so two remain and the log names two.
    EXPECT_EQ(Ids(model), (std::vector<std::int32_t>{1, 2}));
    EXPECT_GE(test_->CountLog("Table \"BarData/food\" loaded: 2 rows"), 1u);
    EXPECT_EQ(model.facilityDic.Count(), 45u) << "the other tables are the game's";
    EXPECT_EQ(model.customerDic.Count(), 6u);
    ASSERT_EQ(model.spriteList.size(), 2u);
    EXPECT_NE(model.spriteList[0], nullptr);
    EXPECT_NE(model.spriteList[1], nullptr);
    // Loading the tables unlocks nothing; both id lists stay empty here.
    EXPECT_TRUE(model.foodIDs.empty());
    EXPECT_TRUE(model.customerIDs.empty());
}

} // namespace
