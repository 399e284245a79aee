// Every template and scene the game ships builds without an error line: the only things missing are the
// features not built yet, which say so as info lines.
#include "app/GameComponents.h"
#include "core/Unbuilt.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/World.h"
#include "tests/support/GameSession.h"
#include "tests/support/PanelHolders.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The resource paths of the files under a folder of resources/, without ".json".
std::vector<std::string> ResourcePaths(const std::string& folder) {
    std::vector<std::string> paths;
    const fs::path root(ZZ_RESOURCES_DIR);
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") {
            paths.push_back(fs::relative(entry.path(), root).replace_extension().generic_string());
        }
    }
    return paths;
}

class TemplatesAndScenesTest : public ::testing::Test {
protected:
    void SetUp() override {
        zereziv::RegisterGameComponents(engine::ComponentRegistry::Global());
        zereziv::testing::DropManagers();
    }
    void TearDown() override { zereziv::testing::DropManagers(); }

    static void ExpectNoErrors(zereziv::testing::GameSession& session, const std::string& what) {
        EXPECT_EQ(session.test().ErrorCount(), 0u) << what;
        if (session.test().ErrorCount() != 0) {
            for (const auto& entry : engine::Debug::Journal()) {
                std::cerr << "log: " << entry.text << '\n';
            }
        }
    }
};

TEST_F(TemplatesAndScenesTest, EveryTemplateBuildsAndRunsItsFirstFrame) {
    auto templates = ResourcePaths("Prefabs");
    const auto effects = ResourcePaths("Effect");
    templates.insert(templates.end(), effects.begin(), effects.end());
    ASSERT_FALSE(templates.empty());
    for (const auto& path : templates) {
        zereziv::testing::GameSession session;
        zereziv::testing::MakePanelHolders(session.test().world());
        EXPECT_NE(engine::Instantiate(std::string_view(path)), nullptr) << path;
        session.test().Step(2);
        ExpectNoErrors(session, path);
        // A template that ships belongs to a feature that is built.
        EXPECT_FALSE(zereziv::UnbuiltOwnerOfTemplate(path).has_value()) << path;
        zereziv::testing::DropManagers();
    }
}

TEST_F(TemplatesAndScenesTest, EveryBuildSceneLoadsAndRunsItsFirstFrames) {
    for (const auto& scene : zereziv::testing::BuildScenes()) {
        zereziv::testing::GameSession session;
        session.test().world().LoadScene(scene);
        session.test().Step(3);
        ExpectNoErrors(session, scene);
        zereziv::testing::DropManagers();
    }
}

} // namespace
