#include "tests/fuzz/FuzzRun.h"

#include "app/GameComponents.h"
#include "engine/core/Debug.h"
#include "engine/io/files/File.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"
#include "engine/scene/TemplateInstantiator.h"
#include "engine/scene/Transform.h"
#include "engine/testing/TestWorld.h"
#include "tests/support/GameSession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace zereziv::fuzz {
namespace {

// Inputs between two frames, whose end takes the built objects away.
constexpr int kInputsPerFrame = 25;

// Every shipped template and scene file.
std::vector<Golden> TemplateFiles() {
    std::vector<Golden> goldens;
    for (const char* folder : {"Prefabs", "Scenes"}) {
        const auto root = std::filesystem::path(ZZ_RESOURCES_DIR) / folder;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            if (entry.path().extension() == ".json") {
                const auto text = engine::File::ReadAllText(entry.path().string());
                goldens.push_back({std::filesystem::relative(entry.path(), ZZ_RESOURCES_DIR).string(),
                                   text.value_or("")});
            }
        }
    }
    std::sort(goldens.begin(), goldens.end(), [](const Golden& a, const Golden& b) { return a.name < b.name; });
    return goldens;
}

// A template or scene file's text read by the loader's own check and built with the game's components,
// under an inactive holder: the objects and the fields are made as the game makes them, and no creation
// hook runs, so that one world serves every input. A value when the text reads and builds without an
// error line.
class TemplateBuilds {
public:
    TemplateBuilds() : holder_(test_.world().CreateObject("FuzzHolder")) {
        holder_.SetActive(false);
    }

    Ending Read(const std::string& text) {
        const std::size_t errors = engine::Debug::Count(engine::LogLevel::Error);
        const auto source = engine::Template::FromText(text, "FuzzInput.json", "FuzzInput");
        if (source && source->isScene()) {
            engine::TemplateInstantiator instantiator(test_.world(), source->source(), true);
            for (const auto* root : source->roots()) {
                instantiator.Build(*root, &holder_.transform(), nullptr);
            }
            instantiator.ApplyFields();
            instantiator.Activate();
        } else if (source) {
            engine::Instantiate(source.get(), &holder_.transform());
        }
        const bool value = source && engine::Debug::Count(engine::LogLevel::Error) == errors;
        if (!source && engine::Debug::Count(engine::LogLevel::Error) == errors) {
            return {false, "refused without an error line"};
        }
        if (++inputs_ % kInputsPerFrame == 0) {
            Clear();
        }
        return {value, ""};
    }

    void Clear() {
        for (std::size_t i = 0; i < holder_.transform().childCount(); ++i) {
            test_.world().Destroy(holder_.transform().GetChild(i).gameObject());
        }
        test_.Step();
    }

private:
    engine::testing::TestWorld test_{zereziv::testing::GameSession::GameOptions()};
    engine::GameObject& holder_;
    int inputs_ = 0;
};

class TemplateFuzzTest : public ::testing::TestWithParam<int> {};

TEST_P(TemplateFuzzTest, EveryTemplateAndSceneEndsBuiltOrReportedOnMutatedFiles) {
    zereziv::testing::DropManagers();
    RegisterGameComponents(engine::ComponentRegistry::Global());
    const std::vector<Golden> goldens = TemplateFiles();
    ASSERT_GE(goldens.size(), 15u);
    {
        TemplateBuilds builds;
        for (const Golden& golden : goldens) {
            EXPECT_TRUE(builds.Read(golden.text).value) << golden.name << " builds as shipped";
        }
        RunShard(
            "templates and scenes", 16003, GetParam(), goldens,
            [](Mutator& mutator, const std::string& text) { return mutator.Hostile(text); },
            [&](std::size_t, const std::string& text) { return builds.Read(text); });
        builds.Clear();
    }
    zereziv::testing::DropManagers();
}

INSTANTIATE_TEST_SUITE_P(Shards, TemplateFuzzTest, ::testing::Range(0, kShards));

} // namespace
} // namespace zereziv::fuzz
