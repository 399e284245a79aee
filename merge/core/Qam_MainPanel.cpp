/*
 * Wires the merge game's main screen when the panel is created: it joins the panel stack, hands
 * the energy texts to the energy clock and subscribes to the coin events. Coin text arrives
 * already formatted with CoinChange, while Init carries no value and makes the panel read the
 * stored coins itself.
 */
#include "merge/core/Qam_MainPanel.h"

#include "bridges/AdsController.h"
#include "core/RequiredChild.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "merge/core/EnergyJudge.h"
#include "merge/core/Qam_DataManager.h"
#include "merge/core/Qam_Extension.h"
#include "merge/core/Qam_GameManager.h"

namespace zereziv {

void Qam_MainPanel::OnPanelCreated() {
    Qam_DataManager::Instance()->PanelStack().emplace_back(this);
    auto* count = RequiredChild<engine::Text>(*this, "UI/Power/PowerText");
    auto* countdown = RequiredChild<engine::Text>(*this, "UI/Power/PowerTimeText");
    // The clock takes both texts by reference, so it is started only when both were found.
    if (count != nullptr && countdown != nullptr) {
        EnergyJudge::Instance()->OnInit(*count, *countdown, 10, 900);
    }
    ownCoin_ = RequiredChild<engine::Text>(*this, "UI/Coin/OwnCoin");
    if (auto* game = RequiredChild<engine::Button>(*this, "UI/DownButtonList/GameButton")) {
        // The listener holds a checked reference, so a click after the panel is destroyed does
        // nothing.
        const engine::Ref<Qam_MainPanel> self(this);
        game->onClick.AddListener([self] {
            if (self) {
                self->OnGameButton();
            }
        });
    }
    listeners_.Add(Qam_Cat::EventType::Init, Qam_Cat::CallBack<>(this, &Qam_MainPanel::OnInit));
    listeners_.Add(Qam_Cat::EventType::CoinChange,
                   Qam_Cat::CallBack<std::string>(this, &Qam_MainPanel::OnCoinChange));
}

void Qam_MainPanel::OnInit() {
    OnCoinChange(Qam_Extension::GetString(Qam_DataManager::Instance()->GameData().Coin()));
}

void Qam_MainPanel::OnCoinChange(const std::string& coins) {
    if (ownCoin_ != nullptr) {
        ownCoin_->text = coins;
    }
}

void Qam_MainPanel::OnGameButton() {
    // Ad events are cleared before the scene change; with no ads instance the change still goes
    // ahead.
    if (const auto& ads = AdsController::Instance()->AdsInstance) {
        ads->ClearEvent();
    }
    if (Qam_GameManager::_instance != nullptr) {
        Qam_GameManager::_instance->LoadScene("Start");
    }
}

} // namespace zereziv
