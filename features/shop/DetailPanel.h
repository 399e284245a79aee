#pragma once

#include "core/Listeners.h"
#include "core/PanelBase.h"
#include "core/PanelType.h"
#include "engine/scene/Object.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace zereziv {

// The list of the selected suit's items over the shop, one pooled row per item: its grid picture and, for
// an outfit item, its style tag.
class DetailPanel : public PanelBase {
public:
    static constexpr const char* RowFolder = "Prefabs/";
    static constexpr const char* RowName = "DetailItem";
    static constexpr int TitleText = 10010;
    static constexpr float Seconds = 0.1f;

    // Holder of the rows: the first child of the panel's second child.
    engine::Ref<engine::Transform> Grid;

    bool OpenChangePre() const override { return false; }
    bool CloseChangePre() const override { return false; }
    PanelType MyType() const override { return PanelType::Detail; }
    void OnPanelCreated() override;
    void ON_OnPanelEnterFromPre() override;
    void OP_OnPanelExitToNext() override {}
    using PanelBase::OP_OnPanelExitToNext;
    void CP_OnPanelEnterFromNext() override {}
    using PanelBase::CP_OnPanelEnterFromNext;
    void CC_OnPanelExitToPre() override;

    // The title.
    void Init();

private:
    // A row from the pool under Grid, or null.
    engine::GameObject* TakeRow();

    Listeners listeners_;
};

} // namespace zereziv
