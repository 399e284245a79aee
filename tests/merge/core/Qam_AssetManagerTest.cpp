/*
 * Runs sprite loading and the object pool against a temporary resource folder in place of the real
 * one. The fixture writes pictures and one template there, and the world takes the folder as its
 * resource root. Misses are judged by a null result together with the error count.
 */
#include "merge/core/Qam_AssetManager.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/TestWorld.h"
#include "merge/core/Qam_DataManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using zereziv::Qam_AssetManager;
using zereziv::Qam_DataManager;

// A resource folder with two sprites of one name under "UI" and one template.
class Qam_AssetManagerTest : public ::testing::Test {
protected:
    // The members are built before this body runs, so the world starts on an empty folder and the
    // files have to be found when they are asked for.
    Qam_AssetManagerTest() {
        const auto ui = folder.path() / "UI";
        std::filesystem::create_directories(ui / "balls");
        std::filesystem::create_directories(ui / "boxes");
        const auto picture = std::filesystem::path(ZZ_RESOURCES_DIR) / "UI/award/blank.png";
        std::filesystem::copy_file(picture, ui / "balls/1001.png");
        std::filesystem::copy_file(picture, ui / "boxes/surprise2.png");
        std::filesystem::copy_file(picture, ui / "boxes/1001.png");
        std::filesystem::create_directories(folder.path() / "Prefabs/Effects");
        std::ofstream(folder.path() / "Prefabs/Effects/CompoundEffect.json")
            << R"({"name": "CompoundEffect"})";
        Qam_AssetManager::SetInstance(nullptr);
        Qam_DataManager::SetInstance(nullptr);
    }
    // This body runs before the members are destroyed, so the singletons go while the world still
    // stands.
    ~Qam_AssetManagerTest() override {
        Qam_AssetManager::SetInstance(nullptr);
        Qam_DataManager::SetInstance(nullptr);
    }
    engine::testing::TestWorldOptions Options() const {
        engine::testing::TestWorldOptions options;
        options.resourceRoot = folder.path();
        return options;
    }

    // Must stay above the world: Options() reads its path, and it has to outlive the world.
    engine::testing::TempFolder folder;
    engine::testing::TestWorld test{Options()};
};

TEST_F(Qam_AssetManagerTest, SpritesAreKeptByNameAndASecondOfANameIsAWarning) {
    const auto assets = Qam_AssetManager::Instance();
    assets->KeepAllSprites("UI");
    // Three files but two names: the second 1001 adds no entry, only the warning counted below.
    EXPECT_EQ(assets->SpriteAssets.size(), 2u);
    ASSERT_NE(assets->Sprite("surprise2"), nullptr);
    ASSERT_NE(assets->Sprite("1001"), nullptr);
    EXPECT_EQ(test.WarningCount(), 1u);
    EXPECT_EQ(assets->Sprite("surprise9"), nullptr);
    EXPECT_EQ(assets->LoadSprite("UI/boxes/none"), nullptr);
    EXPECT_EQ(test.ErrorCount(), 2u);
}

TEST_F(Qam_AssetManagerTest, ThePoolMakesFromTheTemplateOnlyWhenNothingIsUsable) {
    auto& pool = Qam_DataManager::Instance()->GamePool();
    engine::GameObject* first = pool.CreateObject("CompoundEffect", "Effects/CompoundEffect");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name(), "CompoundEffect(Clone)");
    // Switching the object off makes it usable again, so the next request returns it, active,
    // instead of a new clone.
    first->SetActive(false);
    EXPECT_EQ(pool.CreateObject("CompoundEffect", "Effects/CompoundEffect"), first);
    EXPECT_TRUE(first->activeSelf());
    EXPECT_EQ(test.ErrorCount(), 0u);

    EXPECT_EQ(pool.CreateObject("BlickEffect", "Effects/BlickEffect"), nullptr);
    EXPECT_EQ(test.ErrorCount(), 1u);
}

} // namespace
