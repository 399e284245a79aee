#pragma once

#include "cafe/ICommand.h"

#include "engine/scene/Object.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace zereziv::cafe {

class Bar;
class Controller;
class InterimMarket;

// Builds the floor and the panels under the cafe's root, and opens and closes panels with the one dimming
// mask that all of them share.
class View final : public ICommand {
public:
    static constexpr const char* MaskName = "mask";
    static constexpr const char* BarTemplate = "Prefabs/Bar/bar";
    static constexpr const char* MenuTemplate = "Prefabs/Bar/menuPanel";
    static constexpr const char* MarketTemplate = "Prefabs/Bar/marketPanel";
    static constexpr const char* IncomeTemplate = "Prefabs/Bar/incomePanel";
    static constexpr const char* InventoryTemplate = "Prefabs/Bar/inventoryPanel";
    static constexpr const char* RedeemTemplate = "Prefabs/Bar/redeemPanel";
    static constexpr const char* AdReceptionTemplate = "Prefabs/Bar/adReceptionPanel";
    static constexpr float PanelStartScale = 0.7f;
    static constexpr float PanelScaleSeconds = 0.15f;

    // Takes the root's mask and makes the floor and the first panels, each registering its commands.
    View(Controller& controller, engine::Transform& root);
    ~View() override;
    View(const View&) = delete;
    View& operator=(const View&) = delete;

    engine::Ref<engine::Transform> transform;
    engine::Ref<engine::GameObject> mask;
    // The open panels in opening order; a panel opened twice is listed twice.
    std::vector<engine::Ref<engine::Transform>> openPanelList;

    Bar* bar() { return bar_.get(); }

    // The scene's first frame: the later panels, the toast and the touch sparkle.
    void Start();

    void Excute(const Notifier& notifier) override;
    std::string HandlerName() const override { return "View"; }

    void OpenPanel(engine::Transform& panel);
    void ClosePanel(engine::Transform& panel);

private:
    // The mask goes under the panel's parent, directly beneath the panel.
    void PutMaskBeneath(engine::Transform& panel);

    Controller& controller_;
    std::unique_ptr<Bar> bar_;
    std::unique_ptr<InterimMarket> market_;
};

} // namespace zereziv::cafe
