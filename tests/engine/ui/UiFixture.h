/*
 * Gives each test a world of its own, made in SetUp and dropped in TearDown, with helpers to spawn
 * templates, find objects by path and build rectangles by hand. Time moves only when the test or
 * the pointer steps the world. Screen size, registered components and recorded events are shared
 * by the whole process, so SetUp puts them in a known state before it makes the world.
 */
#pragma once

#include "TestComponents.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/World.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerInjector.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenSize.h"
#include "engine/ui/UiRuntime.h"

#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <string>

// A headless game (whose runtime samples input and runs the user interface) with a pointer that taps through
// the real event system, on a 1080 x 1920 screen.
class UiFixture : public ::testing::Test {
public:
    void SetUp() override {
        engine::ScreenSize::Set(1080, 1920);
        uitest::RegisterTestComponents();
        // The list outlives a test, so entries left by the one before would spoil comparisons of
        // whole sequences.
        uitest::Events().clear();
        engine::testing::TestWorldOptions options;
        options.resourceRoot = ZZ_TEST_DATA_DIR;
        test_ = std::make_unique<engine::testing::TestWorld>(options);
        // The injector advances time through this callback, so pointer actions run complete frames
        // of the same world.
        pointer_ = std::make_unique<engine::PointerInjector>(input(), [this] { test_->Step(); });
    }
    void TearDown() override {
        // The journal is printed only after a failure, and before the world is taken down.
        if (HasFailure()) {
            for (const auto& entry : engine::Debug::Journal()) {
                std::cerr << "log: " << entry.text << '\n';
            }
        }
        // The pointer goes first: it was made with the world's input, and its callback uses test_.
        pointer_.reset();
        test_.reset();
        // The size is global, so a test that changed it must not pass it on to the next one.
        engine::ScreenSize::Set(1080, 1920);
    }

    engine::testing::TestWorld& test() { return *test_; }
    engine::World& world() { return test_->world(); }
    engine::InputSystem& input() { return test_->runtime().input(); }
    engine::UiRuntime& ui() { return test_->runtime().ui(); }
    engine::PointerInjector& pointer() { return *pointer_; }
    std::vector<std::string>& events() { return uitest::Events(); }

    engine::GameObject* Spawn(const std::string& path, engine::Transform* parent = nullptr) {
        return engine::Instantiate(std::string_view(path), parent);
    }
    // The object at a path below root; a test failure when it is missing.
    static engine::GameObject& At(engine::GameObject& root, const std::string& path) {
        engine::Transform* found = root.transform().Find(path);
        if (found == nullptr) {
            // Throws because gtest's ASSERT macros need a function returning void. The exception
            // ends the test before a null object is used.
            throw std::runtime_error("no object at " + path);
        }
        return found->gameObject();
    }
    static engine::RectTransform& RectOf(engine::GameObject& object) {
        // A cast to a reference throws std::bad_cast when the object has a plain transform instead
        // of a rectangle.
        return dynamic_cast<engine::RectTransform&>(object.transform());
    }
    // A user-interface object under parent, anchored at the parent's centre.
    engine::GameObject& MakeUi(const std::string& name, engine::Transform* parent,
                               const engine::Vector2& position, const engine::Vector2& size) {
        // The rectangle is handed over at creation in place of a default transform, which RectOf
        // relies on.
        auto& object = world().CreateObject(name, std::make_unique<engine::RectTransform>());
        if (parent != nullptr) {
            object.transform().SetParent(parent, false);
        }
        RectOf(object).SetSizeDelta(size);
        RectOf(object).SetAnchoredPosition(position);
        return object;
    }
    // With the default order canvases tie, and their place in the scene decides which is drawn
    // first.
    engine::GameObject& MakeCanvas(const std::string& name, int sortingOrder = 0) {
        auto& object = world().CreateObject(name, std::make_unique<engine::RectTransform>());
        object.AddComponent<engine::Canvas>().SetSortingOrder(sortingOrder);
        return object;
    }

private:
    // Declared before the pointer, so it is also destroyed after it if TearDown does not run.
    std::unique_ptr<engine::testing::TestWorld> test_;
    std::unique_ptr<engine::PointerInjector> pointer_;
};

// Names a parameterised case after its table row.
struct CaseName {
    // Works for a row of any type with a name member that converts to a string.
    template <class P> std::string operator()(const P& row) const { return row.param.name; }
};
