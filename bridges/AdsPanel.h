#pragma once

#include "core/CurrentVideoFrom.h"
#include "core/Listeners.h"
#include "core/PanelBase.h"
#include "core/PanelType.h"
#include "engine/scene/Object.h"

namespace engine {
class Text;
}

namespace zereziv {

// The watch-a-video panel: says what the next video pays and plays one for the player. Its
// PlayJiLiAds is also the way every feature of the dress-up game asks for a rewarded video.
class AdsPanel : public PanelBase {
public:
    static constexpr int TipText = 50044;
    static constexpr int GoldText = 50046;
    static constexpr const char* MultiplierKey = "lookadreward";

    // The panel, set on creation.
    static inline engine::Ref<AdsPanel> _instance;

    // "coin/Text": the coins the next watched video pays.
    engine::Ref<engine::Text> coinText;

    bool OpenChangePre() const override { return false; }
    bool CloseChangePre() const override { return true; }
    PanelType MyType() const override { return PanelType::Ads; }
    void OnPanelCreated() override;
    void ON_OnPanelEnterFromPre() override;
    void OP_OnPanelExitToNext() override {}
    using PanelBase::OP_OnPanelExitToNext;
    void CP_OnPanelEnterFromNext() override;
    using PanelBase::CP_OnPanelEnterFromNext;
    void CC_OnPanelExitToPre() override;

    void OnDestroy() override;

    // Asks the advert manager for a rewarded video for the source, without a callback.
    void PlayJiLiAds(CurrentVideoFrom currentVideoFrom);
    // The panel's texts, once the tables have loaded.
    void Init();

private:
    Listeners listeners_;
};

} // namespace zereziv
