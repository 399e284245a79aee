#pragma once

#include "tests/net/LoginFixture.h"

#include "core/DataManager.h"
#include "core/PanelController.h"
#include "engine/render/Sprite.h"
#include "engine/ui/PointerInjector.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace shoptest {

using zereziv::DataManager;
using zereziv::PanelType;

// The dress-up scene against a local game server, logged in and at the hub, played by taps.
class ShopFixture : public logintest::LoginFixture {
public:
    static constexpr const char* Before = "ZezevodOvivObject/Before/";

    // Started and logged in, at the hub with the loading screen gone and the first frames of the panels run.
    void AtHub() {
        Boot();
        ASSERT_TRUE(LoggedIn());
        test().StepSeconds(1.5);
        ASSERT_EQ(Top(), PanelType::Start);
    }
    std::int32_t Pid() const { return engine::PlayerPrefs::GetInt("pid"); }

    // Taps the object at a path under "Before".
    bool Tap(const std::string& path) {
        engine::PointerInjector pointer(test().runtime().input(), [this] { test().Step(); });
        return pointer.TapObject(Before + path);
    }
    // Taps and lets the panels' tweens end.
    void TapAndSettle(const std::string& path) {
        ASSERT_TRUE(Tap(path)) << path;
        test().StepSeconds(0.3);
    }

    static PanelType Top() { return DataManager::Instance()->PanelStack().back()->MyType(); }
    static std::size_t StackSize() { return DataManager::Instance()->PanelStack().size(); }
    static std::string SpriteName(const std::shared_ptr<engine::Sprite>& sprite) {
        return sprite ? sprite->name() : std::string();
    }
    static std::string Text(const engine::Ref<engine::Text>& label) { return label ? label->text : "<none>"; }
    static std::string LanguageText(int number) { return DataManager::Instance()->languageDic.at(number); }
};

} // namespace shoptest
