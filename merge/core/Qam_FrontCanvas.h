#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/text/BigInteger.h"
#include "engine/text/DateTime.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
class Template;
class Text;
} // namespace engine

namespace zereziv {

// The merge scene's overlay canvas: rising tips, and coin, diamond and energy icons flying into the
// counters. Its child "MainPanel" mirrors the main screen, so its points lie over the counters.
class Qam_FrontCanvas final : public engine::MonoBehaviour {
public:
    static constexpr const char* TipsPath = "Other/Tips";
    static constexpr float TipStartY = -193.0f;
    static constexpr float TipEndY = 320.0f;
    static constexpr float TipRiseSeconds = 1.0f;
    static constexpr float TipFadeOutAfter = 1.2f;
    static constexpr float TipFadeOutSeconds = 0.3f;
    static constexpr float CoinCountDelay = 0.1f;

    // The live canvas; empty outside the merge scene.
    static inline engine::Ref<Qam_FrontCanvas> _instance;

    void Awake() override;
    void OnDestroy() override;

    // A rising tip on the first idle tip object, else on a new one.
    void ShowTips(const std::string& msg);
    // Language text `number` as a tip; a number the table lacks shows nothing, with one warning naming owner.
    static void ShowLanguageTips(int number, std::string_view owner);
    // Fades in while rising for 1 s, fades out from 1.2 s to 1.5 s, then runs action (may be empty) and
    // deactivates the object.
    void PlayTopHide(engine::GameObject& go, std::function<void()> action);

    // One fly-in into its counter; action (may be empty) runs when the last icon arrives, at once when there
    // is nothing to fly.
    void CollectCoin(std::function<void()> action);
    void CollectDiamond(std::function<void()> action);
    void CollectEnergy(std::function<void()> action);

    // Adds freeCoinCount x multi coins at once; after 0.1 s label (may be null) counts up for duration
    // seconds, in the unit mark of the old amount.
    void AddCoinAni(float duration, const engine::BigInteger& coinCountBigInter,
                    const engine::BigInteger& freeCoinCount, engine::Text* label, int multi);
    // True while there is energy; otherwise runs action (may be empty).
    bool Power(const std::function<void()>& action);
    // Whether the last visit lies on another calendar day than today, in the player's time zone.
    static bool GetIsNewDay();
    static bool GetIsNewDay(const engine::DateTime& t1, const engine::DateTime& t2);

private:
    engine::GameObject* NewTip();
    void MakeWheelPieces();

    std::shared_ptr<engine::Template> TipsObj;
    std::vector<engine::Ref<engine::GameObject>> list_Tip;
};

} // namespace zereziv
