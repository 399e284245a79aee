/*
 * Shows and hides the video panel and passes requests for a rewarded video on to the advert
 * manager. OnPanelCreated publishes the panel as _instance and connects the buttons, but the texts
 * wait for DataLoaded, because the multiplier comes from a loaded table. Entering and leaving
 * switch the mask and the scale.
 */
#include "bridges/AdsPanel.h"

#include "bridges/Upltvmgr.h"
#include "core/CallBack.h"
#include "core/DataManager.h"
#include "core/EventType.h"
#include "core/LanguageText.h"
#include "core/PanelController.h"
#include "core/RequiredChild.h"
#include "engine/core/Debug.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace zereziv {

void AdsPanel::OnPanelCreated() {
    _instance = this;
    coinText = RequiredChild<engine::Text>(*this, "coin/Text");
    listeners_.Add(EventType::DataLoaded, CallBack<>(this, &AdsPanel::Init));
    if (auto* button = RequiredChild<engine::Button>(*this, "Button")) {
        // The reference is tested before use, so a click after the panel is gone does nothing.
        button->onClick.AddListener([self = engine::Ref<AdsPanel>(this)] {
            if (self) {
                self->PlayJiLiAds(CurrentVideoFrom::active);
            }
        });
    }
    if (auto* close = RequiredChild<engine::Button>(*this, "Close")) {
        close->onClick.AddListener([] { PanelController::Instance()->BackFunction(); });
    }
}

void AdsPanel::OnDestroy() {
    // A newer panel may have taken the place already; then its entry has to stay.
    if (_instance.Get() == this) {
        _instance = nullptr;
    }
}

void AdsPanel::PlayJiLiAds(CurrentVideoFrom currentVideoFrom) {
    if (!Upltvmgr::_instance) {
        engine::Debug::LogWarning("AdsPanel: no advert manager to play a video for " +
                                  engine::EnumToString(currentVideoFrom));
        return;
    }
    Upltvmgr::_instance->PlayJiLi(currentVideoFrom, nullptr);
}

void AdsPanel::Init() {
    SetLanguageText(RequiredChild<engine::Text>(*this, "tip"), TipText, "AdsPanel");
    SetLanguageText(RequiredChild<engine::Text>(*this, "log/Text"), GoldText, "AdsPanel");
    if (auto* multiplier = RequiredChild<engine::Text>(*this, "log/X")) {
        const auto& globals = DataManager::Instance()->globalDic;
        const auto found = globals.find(MultiplierKey);
        // A missing row leaves the text as it was; with a param1 of "2" the text becomes "X2".
        if (found == globals.end()) {
            engine::Debug::LogWarning(std::string("AdsPanel: the global table has no row \"") +
                                      MultiplierKey + "\"");
        } else {
            multiplier->text = "X" + found->second.param1;
        }
    }
}

void AdsPanel::ON_OnPanelEnterFromPre() {
    Mask(true);
    transform().SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
}

// The scale needs no reset here: this class leaves it alone when a next panel opens, and only the
// return to the previous panel sets it to zero.
void AdsPanel::CP_OnPanelEnterFromNext() {
    Mask(true);
}

void AdsPanel::CC_OnPanelExitToPre() {
    Mask(false);
    transform().SetLocalScale(engine::Vector3(0.0f, 0.0f, 0.0f));
}

} // namespace zereziv
