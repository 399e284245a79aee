/*
 * Builds the cafe's floor and panels in two stages, the constructor and then Start, and handles
 * the panel commands from the bus. OpenPanel and ClosePanel keep openPanelList in step with the
 * shared mask, which PutMaskBeneath moves under the panel opened last.
 */
#include "cafe/View.h"

#include "cafe/Bar.h"
#include "cafe/Controller.h"
#include "cafe/InterimMarket.h"
#include "cafe/Notifier.h"
#include "core/KorvuSdk.h"
#include "core/Make.h"
#include "core/SmallTools.h"
#include "core/Unbuilt.h"
#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Tweens.h"

#include <algorithm>

namespace zereziv::cafe {

View::View(Controller& controller, engine::Transform& root) : transform(&root), controller_(controller) {
    if (engine::Transform* found = root.Find(MaskName)) {
        mask = &found->gameObject();
    } else {
        engine::Debug::LogError("View: the cafe root has no child \"mask\"");
    }
    if (engine::GameObject* floor = Make(BarTemplate, &root)) {
        // Without a floor object bar_ stays null, so callers of bar() must check it.
        bar_ = std::make_unique<Bar>(controller_, floor->transform());
    }
    Make(MenuTemplate, &root);
    Make(MarketTemplate, &root);
    market_ = std::make_unique<InterimMarket>(controller_);
    Make(IncomeTemplate, &root);
    NotBuiltYet(Unbuilt::CafeLostConnection, "making its panel");
    for (Command cmd : {Command::OpenPanel, Command::ClosePanel, Command::Guide}) {
        controller_.RegisterCommand(cmd, *this);
    }
}

// Defined here, where Bar and InterimMarket are complete types, as the unique_ptr members need for
// deletion.
View::~View() = default;

void View::Start() {
    engine::Transform* root = transform.Get();
    if (root == nullptr) {
        return;
    }
    Make(InventoryTemplate, root);
    Make(RedeemTemplate, root);
    Make(AdReceptionTemplate, root);
    NotBuiltYet(Unbuilt::CafeMarket, "building its rows");
    if (SmallTools* tools = SmallTools::_instance.Get()) {
        tools->InsTips(*root);
        tools->InsClickPtc(*root);
    } else {
        engine::Debug::LogWarning("View: no shared tools for the toast and the touch sparkle");
    }
}

void View::Excute(const Notifier& notifier) {
    switch (notifier.cmd) {
    case Command::OpenPanel:
    case Command::ClosePanel: {
        // The body must be exactly an engine::Ref to a Transform. A raw pointer, or a reference
        // whose panel has ended, counts as no panel.
        const auto* panel = notifier.BodyAs<engine::Ref<engine::Transform>>();
        engine::Transform* target = panel != nullptr ? panel->Get() : nullptr;
        if (target == nullptr) {
            engine::Debug::LogWarning("View: " + engine::EnumToString(notifier.cmd) + " without a panel");
            return;
        }
        if (notifier.cmd == Command::OpenPanel) {
            OpenPanel(*target);
        } else {
            ClosePanel(*target);
        }
        break;
    }
    case Command::Guide:
        // A mask without its tutorial would cover the cafe.
        NotBuiltYet(Unbuilt::CafeTutorial, "making its mask");
        break;
    default:
        break;
    }
}

void View::PutMaskBeneath(engine::Transform& panel) {
    engine::GameObject* shade = mask.Get();
    if (shade == nullptr) {
        return;
    }
    engine::Transform& maskTransform = shade->transform();
    if (maskTransform.parent() != panel.parent()) {
        maskTransform.SetParent(panel.parent(), true);
    }
    // Moving the mask last first keeps its own place from shifting the panel's index. From mask,
    // A, panel this gives A, panel, mask; the panel is then at 1, and putting the mask at 1 gives
    // A, mask, panel. Without this step the mask would go to 2 and cover the panel.
    maskTransform.SetAsLastSibling();
    maskTransform.SetSiblingIndex(panel.GetSiblingIndex());
}

void View::OpenPanel(engine::Transform& panel) {
    PutMaskBeneath(panel);
    if (engine::GameObject* shade = mask.Get(); shade != nullptr && !shade->activeSelf()) {
        shade->SetActive(true);
    }
    // The small scale is set before the panel becomes active, so it does not show at full size
    // before growing from 0.7 to 1.
    panel.SetLocalScale(engine::Vector3(PanelStartScale, PanelStartScale, 1.0f));
    panel.gameObject().SetActive(true);
    engine::DOScale(panel, engine::Vector3(1.0f, 1.0f, 1.0f), PanelScaleSeconds);
    openPanelList.emplace_back(&panel);
    KorvuSdk::onEvent("openPanel_" + panel.gameObject().name(), std::nullopt);
}

void View::ClosePanel(engine::Transform& panel) {
    panel.gameObject().SetActive(false);
    const auto listed = std::find_if(openPanelList.begin(), openPanelList.end(),
                                     [&](const auto& open) { return open.Get() == &panel; });
    if (listed != openPanelList.end()) {
        openPanelList.erase(listed);
    }
    // Panels that ended while open are no longer beneath anything.
    std::erase_if(openPanelList, [](const auto& open) { return open.Get() == nullptr; });
    // The mask is hidden only when no live panel remains; otherwise it drops beneath the one
    // opened last.
    if (openPanelList.empty()) {
        if (engine::GameObject* shade = mask.Get()) {
            shade->SetActive(false);
        }
        return;
    }
    // The ended panels were removed above, so the last entry refers to a live one.
    PutMaskBeneath(*openPanelList.back().Get());
}

} // namespace zereziv::cafe
