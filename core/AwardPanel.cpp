/*
 * Walks the player through a stack of rewards, one confirmation at a time. ShowAward fills the
 * display and pushes the entry; confirming starts a burst for currency icons and then goes back
 * through PanelController. The exit hook pops the closed entry, and the one below it is shown by
 * ToNextAward, reached directly or through Boom. Display and stack must stay in step, because the
 * exit pops the top entry whatever the icon shows.
 */
#include "core/AwardPanel.h"

#include "core/AwardType.h"
#include "core/Boom.h"
#include "core/DataManager.h"
#include "core/FrameAnim.h"
#include "core/LanguageText.h"
#include "core/PanelController.h"
#include "core/RequiredChild.h"
#include "core/SmallTools.h"
#include "engine/core/Debug.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "features/StartPanel.h"
#include "features/shop/PayController.h"
#include "net/HttpManager.h"

#include <optional>
#include <string>
#include <utility>

namespace zereziv {
namespace {

// The burst a confirmed icon starts: diamonds and gold by the icon's name, nothing for the others.
std::optional<AwardType> BurstOf(const engine::Sprite& sprite) {
    // The match is exact and by sprite name: "Gold" or "8" gives Glod, while "gold" gives nothing.
    // The exit hook recognises currencies by comparing sprite pointers instead, so a new currency
    // icon has to be added in both places.
    const std::string& name = sprite.name();
    if (name == "Diamond" || name == "1") {
        return AwardType::Diamond;
    }
    if (name == "Gold" || name == "8") {
        return AwardType::Glod;
    }
    return std::nullopt;
}

} // namespace

AwardPanel* AwardPanel::OfHub(const std::string& what) {
    // The manager, its hub or the hub's pop-up may each be absent; all three cases end in the same
    // warning and a null result that callers must test.
    HttpManager* http = HttpManager::instance.Get();
    StartPanel* hub = http != nullptr ? http->startPanel.Get() : nullptr;
    AwardPanel* award = hub != nullptr ? hub->awardPanel.Get() : nullptr;
    if (award == nullptr) {
        engine::Debug::LogWarning("AwardPanel: no award pop-up on the hub to show " + what);
    }
    return award;
}

// Fills the references the other methods use. A lookup may give null, which is why each use is
// guarded and a missing child costs only its own part of the display.
void AwardPanel::OnPanelCreated() {
    autoImage = RequiredChild<engine::Image>(*this, "Image/Buy/autoImage");
    Line = RequiredChild<engine::Image>(*this, "Image/Buy/Line");
    numText = RequiredChild<engine::Text>(*this, "Image/Buy/num/num");
    sum = RequiredChild<engine::GameObject>(*this, "Image/Buy/num");
    tip = RequiredChild<engine::GameObject>(*this, "tip");
    if (auto* confirm = RequiredChild<engine::Button>(*this, "Image/gongxi")) {
        confirm->onClick.AddListener(*this, &AwardPanel::OnConfirm);
    }
    SetLanguageText(RequiredChild<engine::Text>(*this, "tip/Text"), TipText, "AwardPanel");
    SetLanguageText(RequiredChild<engine::Text>(*this, "Image/gongxi/Text"), ConfirmText, "AwardPanel");
    if (engine::Transform* stars = RequiredChild<engine::Transform>(*this, "Image/Buy/flashStar")) {
        for (engine::Transform* star : stars->children()) {
            // Children without an image are passed over, so the list holds only what can twinkle.
            if (auto* image = star->gameObject().GetComponent<engine::Image>()) {
                flashStars.emplace_back(image);
            }
        }
    }
    // Both components sit on the same child, so scaling the image's transform in PlayEffect also
    // scales the frame animation.
    frameAnim = RequiredChild<FrameAnim>(*this, "frameAnim");
    frameImg = RequiredChild<engine::Image>(*this, "frameAnim");
}

void AwardPanel::ON_OnPanelEnterFromPre() {
    Mask(true);
    // Undoes the zero scale set on exit; without it a reopened panel would stay invisible.
    transform().SetLocalScale(one);
}

void AwardPanel::CP_OnPanelEnterFromNext() {
    Mask(true);
}

void AwardPanel::CC_OnPanelExitToPre() {
    Mask(false);
    transform().SetLocalScale(engine::Vector3(0.0f, 0.0f, 0.0f));
    if (awardItems.empty()) {
        engine::Debug::LogError("AwardPanel: closed with no reward pending");
    } else {
        // The entry is taken off before anything shows the next one, since ToNextAward reads the
        // top. With A pushed, then B, closing B leaves A on top; without the pop B would appear
        // again.
        const AwardItem closed = std::move(awardItems.top());
        awardItems.pop();
        // Gold and diamonds wait for their burst, which shows the next reward when it is over.
        if (closed.sprite != PayController::CurrencySprite(PayController::CoinSpritePath) &&
            closed.sprite != PayController::CurrencySprite(PayController::DiamondSpritePath)) {
            if (Boom* burst = Boom::_instance.Get()) {
                // This setter calls ToNextAward itself, so the panel may be asked to open again
                // while this exit is still running.
                burst->IsToNextAward(true);
            } else {
                engine::Debug::Log("AwardPanel: no burst in the scene; the next reward follows at once");
                ToNextAward();
            }
        }
    }
    ResetGlow();
}

void AwardPanel::ShowAward(std::shared_ptr<engine::Sprite> sprite, int num, bool showLine, bool Scale,
                           float /*scalex*/, float /*scaley*/) {
    // Show has to come before the move below, which empties sprite. After several calls in a row
    // the display holds the last reward, which is also the top of the stack.
    Show(sprite, num);
    awardItems.push(AwardItem{std::move(sprite), num});
    if (!Scale && autoImage) {
        autoImage->transform().SetLocalScale(one);
    }
    if (Line) {
        Line->gameObject().SetActive(showLine);
    }
    // One twinkle per star, however many rewards arrive together.
    SmallTools::KillTween(flashStars);
    SmallTools::FlashTween(flashStars);
    if (frameAnim) {
        frameAnim->Play();
    }
    PlayEffect();
}

void AwardPanel::ToNextAward() {
    if (awardItems.empty()) {
        SmallTools::KillTween(flashStars);
        return;
    }
    // The entry is only read here and stays on the stack until its own closing pops it.
    const AwardItem& next = awardItems.top();
    Show(next.sprite, next.sum);
    PanelController::Instance()->GotoPanel(PanelType::Award);
    PlayEffect();
}

void AwardPanel::Show(const std::shared_ptr<engine::Sprite>& sprite, int num) {
    if (sum) {
        // A count of 5 reads "X5"; for 0 the text becomes "X0", but its group is hidden.
        sum->SetActive(num != 0);
    }
    if (autoImage) {
        autoImage->sprite = sprite;
    }
    if (numText) {
        numText->text = "X" + std::to_string(num);
    }
}

void AwardPanel::PlayEffect() {
    engine::Image* glow = frameImg.Get();
    if (glow == nullptr) {
        return;
    }
    // A glow already running starts over rather than fighting the new one.
    engine::DOKillAll(glow->transform());
    // The scale tween belongs to the transform and the fade to the image, so each needs its own
    // kill. Both must end before the reset, or a running tween would overwrite the restored
    // values.
    engine::DOKillAll(*glow);
    ResetGlow();
    engine::DOScale(glow->transform(), GlowScale, GlowSeconds);
    engine::DOFade(*glow, 0.0f, GlowSeconds);
}

void AwardPanel::SetTip(bool isShow) {
    if (tip) {
        tip->SetActive(isShow);
    }
}

void AwardPanel::OnConfirm() {
    // The icon is read before going back, because closing can already put the next reward's sprite
    // in its place.
    const std::shared_ptr<engine::Sprite> shown = autoImage ? autoImage->sprite : nullptr;
    if (shown) {
        if (const auto burst = BurstOf(*shown)) {
            if (Boom* boom = Boom::_instance.Get()) {
                boom->ToBoom(*burst);
            } else {
                engine::Debug::Log("AwardPanel: no burst in the scene to play");
            }
        }
    }
    PanelController::Instance()->BackFunction();
}

void AwardPanel::ResetGlow() {
    if (engine::Image* glow = frameImg.Get()) {
        // Restores what a finished glow leaves behind: scale 3 and alpha 0.
        glow->transform().SetLocalScale(one);
        glow->color = engine::Color::white();
    }
}

} // namespace zereziv
