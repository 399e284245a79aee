#pragma once

#include "app/GameComponents.h"
#include "core/AssetsManager.h"
#include "core/AwardPanel.h"
#include "core/Boom.h"
#include "core/DataManager.h"
#include "core/EffectItem.h"
#include "core/EventManager.h"
#include "core/FireBasemgr.h"
#include "core/FrameAnim.h"
#include "core/PanelController.h"
#include "engine/core/Debug.h"
#include "engine/math/Rect.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/World.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerInjector.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/StartPanel.h"
#include "net/HttpManager.h"
#include "tests/core/BootFixture.h"
#include "tests/core/BootPanels.h"
#include "tests/support/GameSession.h"

#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace awardtest {

using zereziv::AwardPanel;
using zereziv::Boom;
using zereziv::PanelType;

inline constexpr const char* kTip = "Congratulations, you received a reward!";
inline constexpr const char* kConfirm = "Great!";

// A sprite of the game's resources, as the game loads it.
inline std::shared_ptr<engine::Sprite> Loaded(const std::string& path) {
    return zereziv::AssetsManager::Instance()->GetImage(path);
}
// A picture of its own with that name, as an item's icon would be.
inline std::shared_ptr<engine::Sprite> Named(const std::string& name) {
    return std::make_shared<engine::Sprite>(name, nullptr, engine::Rect(0.0f, 0.0f, 1.0f, 1.0f));
}

// The award pop-up and its burst made from their templates under an overlay canvas
// "ZezevodOvivObject/Before" (with its dimming mask), as the login makes them, above a hub stand-in at the
// bottom of the panel stack. The game server's client is an inactive object whose hub is an inactive
// StartPanel holding the pop-up, so that neither builds anything of its own.
class AwardFixture : public ::testing::Test {
protected:
    void SetUp() override {
        zereziv::RegisterGameComponents(engine::ComponentRegistry::Global());
        DropManagers();
        engine::testing::TestWorldOptions options;
        options.resourceRoot = boottest::GameResources();
        test_ = std::make_unique<engine::testing::TestWorld>(options);
        boottest::AddPlaceholderArt(test_->world().resources());
        auto& texts = zereziv::DataManager::Instance()->languageDic;
        texts[AwardPanel::TipText] = kTip;
        texts[AwardPanel::ConfirmText] = kConfirm;
        BuildScene();
        pointer_ =
            std::make_unique<engine::PointerInjector>(test_->runtime().input(), [this] { test_->Step(); });
    }

    void TearDown() override {
        if (HasFailure()) {
            for (const auto& entry : engine::Debug::Journal()) {
                std::cerr << "log: " << entry.text << '\n';
            }
        }
        pointer_.reset();
        test_.reset();
        DropManagers();
    }

    static void DropManagers() { zereziv::testing::DropManagers(); }

    engine::testing::TestWorld& test() { return *test_; }
    AwardPanel& award() { return *award_; }
    Boom& boom() { return Boom::_instance.Value(); }
    engine::Image& mask() { return *mask_; }

    // Pushes a reward and opens the pop-up, as every caller does.
    void Reward(const std::shared_ptr<engine::Sprite>& sprite, int num) {
        award().ShowAward(sprite, num, false, false, 1.0f, 1.0f);
        zereziv::PanelController::Instance()->GotoPanel(PanelType::Award);
    }

    // The pop-up is on top of the stack and visible.
    bool PopUpShown() {
        const auto types = boottest::StackTypes();
        return !types.empty() && types.back() == PanelType::Award &&
               award().transform().localScale().x == 1.0f;
    }
    // The name of the icon shown; empty without one.
    std::string IconName() { return award().autoImage->sprite ? award().autoImage->sprite->name() : ""; }
    // The count as shown: empty while the count group is hidden.
    std::string CountShown() { return award().sum->activeSelf() ? award().numText->text : ""; }

    // Taps the confirm button where it is on the screen.
    void Confirm() {
        ASSERT_TRUE(PopUpShown()) << "the pop-up is not open to confirm";
        const auto point =
            engine::PointerInjector::ScreenPointOf(award().transform().Find("Image/gongxi")->gameObject());
        ASSERT_TRUE(point.has_value());
        pointer_->Tap(*point);
    }

    // The burst's bits.
    std::vector<zereziv::EffectItem*> Bits() {
        std::vector<zereziv::EffectItem*> bits;
        for (engine::Transform* child : boom().transform().children()) {
            if (auto* bit = child->gameObject().GetComponent<zereziv::EffectItem>()) {
                bits.push_back(bit);
            }
        }
        return bits;
    }
    std::size_t BitsShown() {
        std::size_t shown = 0;
        for (const auto* bit : Bits()) {
            shown += bit->gameObject().activeSelf() ? 1 : 0;
        }
        return shown;
    }

    std::vector<std::string> journal_;

private:
    void BuildScene() {
        auto& world = test_->world();
        auto& root = world.CreateObject("ZezevodOvivObject");
        auto& before = world.CreateObject("Before", std::make_unique<engine::RectTransform>());
        before.transform().SetParent(&root.transform(), false);
        before.AddComponent<engine::Canvas>().SetSortingOrder(50);
        before.AddComponent<engine::CanvasScaler>().referenceResolution = engine::Vector2(1080.0f, 1920.0f);
        auto dimRect = std::make_unique<engine::RectTransform>();
        dimRect->SetAnchorMin(engine::Vector2(0.0f, 0.0f));
        dimRect->SetAnchorMax(engine::Vector2(1.0f, 1.0f));
        dimRect->SetSizeDelta(engine::Vector2(0.0f, 0.0f));
        auto& dim = world.CreateObject("mask", std::move(dimRect));
        dim.transform().SetParent(&before.transform(), false);
        mask_ = &dim.AddComponent<engine::Image>();
        mask_->color = engine::Color(0.0f, 0.0f, 0.0f, 0.6f);
        mask_->SetEnabled(false);

        boottest::TestPanel::Make(world, PanelType::Start, journal_);
        auto& common = world.CreateObject("Common");
        common.SetActive(false);
        auto& http = common.AddComponent<zereziv::HttpManager>();
        zereziv::HttpManager::instance = &http;
        auto& hub = common.AddComponent<zereziv::StartPanel>();
        http.startPanel = &hub;

        engine::GameObject* popUp =
            engine::Instantiate(std::string_view("Prefabs/awardPanel"), &before.transform());
        ASSERT_NE(popUp, nullptr);
        award_ = popUp->GetComponent<AwardPanel>();
        ASSERT_NE(award_, nullptr);
        hub.awardPanel = award_;
        ASSERT_NE(engine::Instantiate(std::string_view("Prefabs/AwardEffect"), &before.transform()), nullptr);
        ASSERT_TRUE(Boom::_instance);
        test_->Step();
    }

    std::unique_ptr<engine::testing::TestWorld> test_;
    std::unique_ptr<engine::PointerInjector> pointer_;
    AwardPanel* award_ = nullptr;
    engine::Image* mask_ = nullptr;
};

// Names a parameterised case after its table row.
struct CaseName {
    template <class P> std::string operator()(const P& row) const { return row.param.name; }
};

} // namespace awardtest
