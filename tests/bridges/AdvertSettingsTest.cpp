/*
 * Checks how the advert settings are read from Settings/adverts.json under the resource root,
 * first from the shipped resources and then from small files written for each case. Read takes no
 * argument, so a test world with the wanted root has to exist before it is called. A field of the
 * wrong form comes back empty and logs an error, while a good field beside it keeps its value.
 */
#include "bridges/AdvertSettings.h"

#include "engine/io/files/File.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

namespace {

using zereziv::AdvertSettings;

TEST(AdvertSettingsTest, TheShippedKeysHaveTheirForms) {
    engine::testing::TestWorldOptions options;
    options.resourceRoot = ZZ_RESOURCES_DIR;
    engine::testing::TestWorld test(options);
    const AdvertSettings settings = AdvertSettings::Read();
    EXPECT_EQ(settings.applicationKey.size(), 8u);
    EXPECT_FALSE(settings.networkApplicationId.empty());
    EXPECT_EQ(test.ErrorCount(), 0u);
}

TEST(AdvertSettingsTest, AKeyOfTheWrongFormIsLeftEmptyWithOneErrorLine) {
    const struct {
        const char* name;
        std::optional<std::string> file;
        const char* key;
        const char* id;
        // A missing or unreadable file costs one line for both fields, but two bad fields cost one
        // line each, so the last row expects 2.
        std::size_t errors;
    } cases[] = {
        {"both good", R"({"applicationKey": "00ff0A9b", "networkApplicationId": "12"})", "00ff0A9b", "12", 0},
        {"missing file", std::nullopt, "", "", 1},
        {"not JSON", "{", "", "", 1},
        {"key too short", R"({"applicationKey": "abc", "networkApplicationId": "12"})", "", "12", 1},
        {"key not hex", R"({"applicationKey": "0123456g", "networkApplicationId": "12"})", "", "12", 1},
        {"id not a number", R"({"applicationKey": "01234567", "networkApplicationId": "12a"})", "01234567", "", 1},
        {"both wrong", R"({"applicationKey": "", "networkApplicationId": ""})", "", "", 2},
    };
    for (const auto& c : cases) {
        // Declared before the test world, so the folder outlives the world that reads from it.
        engine::testing::TempFolder root;
        if (c.file) {
            std::filesystem::create_directories(root.path() / "Settings");
            ASSERT_TRUE(engine::File::WriteAllText((root.path() / "Settings" / "adverts.json").string(), *c.file));
        }
        engine::testing::TestWorldOptions options;
        options.resourceRoot = root.path();
        engine::testing::TestWorld test(options);
        const AdvertSettings settings = AdvertSettings::Read();
        EXPECT_EQ(settings.applicationKey, c.key) << c.name;
        EXPECT_EQ(settings.networkApplicationId, c.id) << c.name;
        EXPECT_EQ(test.ErrorCount(), c.errors) << c.name;
    }
}

} // namespace
