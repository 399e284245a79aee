#pragma once

#include "core/AwardItem.h"
#include "core/PanelBase.h"
#include "core/PanelType.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Object.h"

#include <memory>
#include <stack>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Image;
class Sprite;
class Text;
} // namespace engine

namespace zereziv {

class FrameAnim;

// The pop-up that announces every reward: icon, count, twinkling stars, a glow and one confirm button.
// Rewards are stacked, the last one pushed shown first; confirming one shows the next, after the coin or
// diamond burst for gold and diamonds. Callers push with ShowAward and then open PanelType::Award.
class AwardPanel : public PanelBase {
public:
    // The hint line and the confirm button's label.
    static constexpr int TipText = 50060;
    static constexpr int ConfirmText = 50001;
    // The glow grows to this scale while it fades out.
    static constexpr float GlowScale = 3.0f;
    static constexpr float GlowSeconds = 1.5f;

    // The reward icon; callers may scale it before showing (see ShowAward's Scale).
    engine::Ref<engine::Image> autoImage;
    // The line beside the icon, shown on request.
    engine::Ref<engine::Image> Line;
    engine::Ref<engine::Text> numText;
    // The count group, hidden for a count of 0.
    engine::Ref<engine::GameObject> sum;
    engine::Ref<engine::GameObject> tip;
    static inline const engine::Vector3 one{1.0f, 1.0f, 1.0f};
    // The rewards not yet confirmed, the top one shown.
    std::stack<AwardItem> awardItems;
    std::vector<engine::Ref<engine::Image>> flashStars;
    // The glow and its image.
    engine::Ref<FrameAnim> frameAnim;
    engine::Ref<engine::Image> frameImg;

    // The pop-up every caller reaches through the hub; null, after one warning naming what, without one.
    static AwardPanel* OfHub(const std::string& what);

    bool OpenChangePre() const override { return false; }
    bool CloseChangePre() const override { return true; }
    PanelType MyType() const override { return PanelType::Award; }
    void OnPanelCreated() override;
    void ON_OnPanelEnterFromPre() override;
    void OP_OnPanelExitToNext() override {}
    using PanelBase::OP_OnPanelExitToNext;
    void CP_OnPanelEnterFromNext() override;
    using PanelBase::CP_OnPanelEnterFromNext;
    void CC_OnPanelExitToPre() override;

    // Shows the reward at once and pushes it; the caller opens the panel. Scale false resets the icon's
    // scale, true keeps the one the caller gave it. scalex and scaley are not used.
    void ShowAward(std::shared_ptr<engine::Sprite> sprite, int num, bool showLine, bool Scale, float scalex,
                   float scaley);
    // Shows the top pending reward and opens the panel again; with none left the stars stop.
    void ToNextAward();
    // Fills the icon and the count only.
    void Show(const std::shared_ptr<engine::Sprite>& sprite, int num);
    // Restarts the glow: from full size and opaque it grows and fades out.
    void PlayEffect();
    void SetTip(bool isShow);

private:
    void OnConfirm();
    void ResetGlow();
};

} // namespace zereziv
