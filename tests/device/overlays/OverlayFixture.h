#pragma once

#include "device/DeviceServices.h"
#include "device/RuntimeDeviceSettings.h"
#include "device/overlays/Overlays.h"
#include "engine/core/Debug.h"
#include "engine/io/files/DataFolders.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/PointerInjector.h"
#include "engine/ui/ScreenSize.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <string>

// A headless game on a 1080 x 1920 screen with the stand-ins delivering in the input phase, as the game
// process has them, the overlays drawn over it, and a pointer that taps through the real event system.
class OverlayFixture : public ::testing::Test {
public:
    void SetUp() override {
        engine::ScreenSize::Set(1080, 1920);
        engine::testing::TestWorldOptions options;
        options.resourceRoot = ZZ_TEST_DATA_DIR;
        test_ = std::make_unique<engine::testing::TestWorld>(options);
        engine::device::DeviceSettings settings = engine::device::RuntimeDeviceSettings(test_->runtime());
        settings.folders = &test_->runtime().folders();
        devices_ = std::make_unique<engine::device::DeviceServices>(std::move(settings));
        world().AddPhaseHook(engine::FramePhase::Input, [this] { devices_->Deliver(); });
        overlays_ = std::make_unique<engine::device::Overlays>(world(), *devices_);
        pointer_ =
            std::make_unique<engine::PointerInjector>(test_->runtime().input(), [this] { test_->Step(); });
    }
    void TearDown() override {
        if (HasFailure()) {
            std::cerr << test_->DumpTree();
            for (const auto& entry : engine::Debug::Journal()) {
                std::cerr << "log: " << entry.text << '\n';
            }
        }
        pointer_.reset();
        overlays_.reset();
        devices_.reset();
        test_.reset();
    }

    engine::testing::TestWorld& test() { return *test_; }
    engine::World& world() { return test_->world(); }
    engine::device::DeviceServices& devices() { return *devices_; }
    engine::PointerInjector& pointer() { return *pointer_; }
    void CloseOverlays() { overlays_.reset(); }

    // The text of the active object at path, or a line saying it is not there.
    static std::string TextAt(const std::string& path) {
        engine::GameObject* object = engine::GameObject::Find(path);
        if (object == nullptr) {
            return "<no object " + path + ">";
        }
        auto* text = object->GetComponent<engine::Text>();
        return text != nullptr ? text->text : "<no text on " + path + ">";
    }
    static bool Shown(const std::string& path) { return engine::GameObject::Find(path) != nullptr; }

private:
    std::unique_ptr<engine::testing::TestWorld> test_;
    std::unique_ptr<engine::device::DeviceServices> devices_;
    std::unique_ptr<engine::device::Overlays> overlays_;
    std::unique_ptr<engine::PointerInjector> pointer_;
};
