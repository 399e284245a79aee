#pragma once

#include "app/GameComponents.h"
#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/LoadInternetState.h"
#include "core/PanelController.h"
#include "engine/core/Debug.h"
#include "engine/io/files/File.h"
#include "engine/io/resources/Resources.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/testing/TestWorld.h"
#include "tests/support/GameSession.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace boottest {

// The game's own resource folder.
inline std::filesystem::path GameResources() {
    return std::filesystem::weakly_canonical(std::filesystem::path(__FILE__).parent_path() /
                                             "../../resources");
}

// The scenes by build index, as the game reads them.
inline std::vector<std::string> BuildScenes() {
    auto text = engine::File::ReadAllText((GameResources() / "Settings" / "build.json").string());
    std::vector<std::string> scenes;
    if (text) {
        const auto document = nlohmann::json::parse(*text);
        for (const auto& name : document["scenes"]) {
            scenes.push_back(name.get<std::string>());
        }
    }
    return scenes;
}

// The generated stand-in pictures, searched after the real resources.
inline void AddPlaceholderArt(engine::Resources& resources) {
#ifdef ZZ_ART_OVERLAY_DIR
    resources.AddRoot(ZZ_ART_OVERLAY_DIR);
#else
    (void)resources;
#endif
}

// A headless game on the real resources with the game's components declared. Each test starts with
// fresh managers and a fresh data folder.
class BootFixture : public ::testing::Test {
protected:
    void SetUp() override {
        zereziv::RegisterGameComponents(engine::ComponentRegistry::Global());
        DropManagers();
    }
    void TearDown() override {
        if (HasFailure()) {
            for (const auto& entry : engine::Debug::Journal()) {
                std::cerr << "log: " << entry.text << '\n';
            }
        }
        test_.reset();
        DropManagers();
    }

    engine::testing::TestWorld& MakeWorld(engine::ApplicationSettings application = {},
                                          float frameSeconds = 1.0f / 60.0f) {
        // One runtime at a time: the old world goes before the managers it used.
        test_.reset();
        DropManagers();
        engine::testing::TestWorldOptions options;
        options.resourceRoot = GameResources();
        options.buildScenes = BuildScenes();
        options.application = application;
        options.frameSeconds = frameSeconds;
        test_ = std::make_unique<engine::testing::TestWorld>(options);
        AddPlaceholderArt(test_->world().resources());
        return *test_;
    }

    engine::testing::TestWorld& test() { return *test_; }
    engine::World& world() { return test_->world(); }

    // Loads a scene by name in the next frame and runs that frame.
    void LoadScene(const std::string& name) {
        world().LoadScene(name);
        test_->Step();
    }

    std::string ActiveScene() {
        return world().activeScene() != nullptr ? world().activeScene()->name() : "";
    }

    std::size_t Logged(const std::string& text) const { return test_->CountLog(text); }

    static void DropManagers() { zereziv::testing::DropManagers(); }

private:
    std::unique_ptr<engine::testing::TestWorld> test_;
};

// Names a parameterised case after its table row.
struct CaseName {
    template <class P> std::string operator()(const P& row) const { return row.param.name; }
};

} // namespace boottest
