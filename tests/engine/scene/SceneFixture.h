/*
 * Gives each scene test its own TestWorld, built in SetUp and dropped in TearDown, with shortcuts
 * for loading and spawning templates. The event list and the component registry outlive that
 * world, so SetUp clears the one and registers Probe again.
 */
#pragma once

#include "Probe.h"
#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

#include <memory>

class SceneFixture : public ::testing::Test {
public:
    void SetUp() override {
        probe::Register();
        probe::Events().clear();
        engine::testing::TestWorldOptions options;
        options.resourceRoot = ZZ_TEST_DATA_DIR;
        options.buildScenes = {"Boot", "Start", "Bar"};
        test_ = std::make_unique<engine::testing::TestWorld>(options);
    }
    void TearDown() override { test_.reset(); }

    engine::testing::TestWorld& test() { return *test_; }
    engine::World& world() { return test_->world(); }
    std::shared_ptr<engine::Template> Prefab(const std::string& path) {
        return world().resources().Load<engine::Template>(path);
    }
    engine::GameObject* Spawn(const std::string& path, engine::Transform* parent = nullptr) {
        return engine::Instantiate(std::string_view(path), parent);
    }
    std::vector<std::string>& events() { return probe::Events(); }

private:
    std::unique_ptr<engine::testing::TestWorld> test_;
};

// Names a parameterised case after its table row.
struct CaseName {
    // gtest accepts only letters, digits and underscores in these names and needs them unique
    // within a suite, which binds the names in the tables.
    template <class P> std::string operator()(const P& row) const { return row.param.name; }
};
