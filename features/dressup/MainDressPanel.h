#pragma once

#include "core/Listeners.h"
#include "core/PanelBase.h"
#include "engine/scene/ComponentTypeFwd.h"
#include "engine/scene/Object.h"

#include <vector>

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Toggle;
class Transform;
} // namespace engine

namespace zereziv {

// The dress-up screen: the doll above a strip of category tabs and the page of the chosen tab, with the
// small-button list, the clear button and the ways to the suit shop and the room. Parked beside the screen
// until opened.
class MainDressPanel : public PanelBase {
public:
    static constexpr float ParkedX = 3500.0f;
    static constexpr const char* SavePagePath = "Static/Scroll/DownSpace/VerticalScroll/SaveScroll";
    static constexpr const char* StripPath = "Static/Scroll/DownSpace/itemHorizontalPanel";
    static constexpr float InterstitialDelay = 0.1f;

    static inline engine::Ref<MainDressPanel> _instance;
    // The screen's whole interface, "Static".
    static inline engine::Ref<engine::Transform> DressUI;
    // The saved-outfits page.
    static inline engine::Ref<engine::Transform> DisObject;

    static void Declare(engine::ComponentType<MainDressPanel>& type);

    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::GameObject> saveButton;
    engine::Ref<engine::GameObject> toShop;
    engine::Ref<engine::GameObject> ToRoom;
    // The twinkling images of the shop button.
    std::vector<engine::Ref<engine::Image>> starts;
    // The small-button list.
    engine::Ref<engine::Transform> Listtr;
    // The clear confirmation.
    engine::Ref<engine::Transform> ClearPanel;
    // The saved-outfits tab.
    engine::Ref<engine::Toggle> Savetoggle;
    // True while the small-button list is unfolded.
    bool isshow = false;

    bool OpenChangePre() const override { return true; }
    bool CloseChangePre() const override { return true; }
    PanelType MyType() const override { return PanelType::Dress; }
    void OnPanelCreated() override;
    void ON_OnPanelEnterFromPre() override;
    void OP_OnPanelExitToNext() override;
    using PanelBase::OP_OnPanelExitToNext;
    void CP_OnPanelEnterFromNext() override;
    using PanelBase::CP_OnPanelEnterFromNext;
    void CC_OnPanelExitToPre() override;

    void H5State(bool state);
    void InitText();
    void DisListButton();
    void RequestInterstitial();

private:
    void FindFields();
    void WireButtons();
    void OnClickListButton();
    void Upload();
    void OpenShop();
    void OpenRoom();
    static void ShowBanner(bool shown);

    Listeners listeners_;
};

} // namespace zereziv
