#pragma once

#include "core/Listeners.h"
#include "core/PanelBase.h"
#include "core/PanelType.h"
#include "engine/scene/Object.h"
#include "engine/time/Routine.h"
#include "engine/time/tween/SequenceHandle.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Sprite;
class Text;
class Transform;
} // namespace engine

namespace zereziv {

class AwardPanel;
class EventManager;
class FrameAnim;
class Login;
struct BodyJsonObject;

// The hub of the dress-up scene and the permanent bottom of the panel stack, kept in
// HttpManager::startPanel: the player's doll (or the default figure), head, counters and one button per
// feature, the side list, the wish-or-wheel button with its countdown, and the ways to the cat cafe and
// the merge game. It holds the shared feature panels that the login makes.
class StartPanel : public PanelBase {
public:
    // Where the hub stands while a panel that covers it is open.
    static constexpr float OffScreenX = -3500.0f;
    // The doll copy draws with the hub's own canvas: its layers sit this far below their orders.
    static constexpr int CloneOrderDrop = 3000;
    static constexpr float AnimPeriod = 2.0f;
    static constexpr float ListSeconds = 0.2f;
    static constexpr float ListClosedX = -590.0f;
    static constexpr float PadScale = 0.7f;
    static constexpr const char* WishButtonPath = "StaticImage/WishButton";
    static constexpr const char* TurnButtonPath = "StaticImage/TurnButton";
    static constexpr const char* MergeScene = "Qam";
    static constexpr const char* CafeScene = "Bar";
    static constexpr const char* DressUpScene = "Start";

    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::Image> headIcon;
    // The image of the wish-or-wheel button.
    engine::Ref<engine::Image> wishBtn;
    // The account panel.
    engine::Ref<Login> login;
    // The shared pop-ups made from their templates by the login (the subscription offer by the panel
    // builder); the award pop-up as its panel.
    engine::Ref<engine::GameObject> bbsPanel;
    engine::Ref<engine::GameObject> emailPanel;
    engine::Ref<engine::GameObject> subscriptionPanel;
    engine::Ref<engine::GameObject> signinPanel;
    engine::Ref<engine::GameObject> greenSignPanel;
    engine::Ref<engine::GameObject> likePanel;
    engine::Ref<AwardPanel> awardPanel;
    engine::Ref<engine::GameObject> turnTable;
    // The ticket exchange; nothing sets it.
    engine::Ref<engine::GameObject> converTicket;
    // The currency store inside the suit shop, found at creation.
    engine::Ref<engine::GameObject> storePanel;
    engine::Ref<engine::GameObject> wishPanel;
    engine::Ref<engine::GameObject> orderPanel;
    // The first-purchase offer; the store destroys it after the first purchase.
    engine::Ref<engine::GameObject> firstRecharge;
    engine::Ref<engine::GameObject> subButton;
    // Seconds left on the wish-or-wheel countdown, and its split for display.
    int timer = 600;
    int hour = 0;
    int min = 0;
    int sec = 0;
    // The last wish and wheel intervals received, in seconds.
    int WishTime = 0;
    int TurnTime = 0;
    // The default hub figure, and the doll copy that shows the saved outfit.
    engine::Ref<engine::Transform> ren;
    engine::Ref<engine::Transform> playerClone;
    // The room editor beside the hub.
    engine::Ref<engine::GameObject> RoomGo;
    engine::Ref<engine::Text> ticket;
    // The wish-or-wheel button's label and countdown.
    engine::Ref<engine::Text> CurText;
    engine::Ref<engine::Text> Timer;
    // The red dots of mail, daily sign-in and tasks.
    engine::Ref<engine::GameObject> emailRed;
    engine::Ref<engine::GameObject> signRed;
    engine::Ref<engine::GameObject> orderRed;
    engine::Ref<engine::GameObject> wishButton;
    // The timed-order button.
    engine::Ref<engine::GameObject> listBtn;
    // The side cat's tip bubble and its picture.
    engine::Ref<engine::GameObject> Tip;
    engine::Ref<engine::Image> logoImage;
    // The side list, the side cat button and the backdrop behind the open list.
    engine::Ref<engine::RectTransform> BG;
    engine::Ref<engine::RectTransform> closeBtn;
    engine::Ref<engine::Image> bar;
    // The side cat's blinking.
    engine::Ref<FrameAnim> frameAnim;
    std::vector<engine::Ref<engine::RectTransform>> feather;
    // What the wish-or-wheel button opens.
    PanelType WishButtonType = PanelType::Wish;
    std::shared_ptr<engine::Sprite> wishButtonSprite;
    std::shared_ptr<engine::Sprite> turnButtonSprite;
    bool isOpenBar = false;
    // What the side cat's tip bubble opens.
    PanelType CatTip = PanelType::Signin;
    // The first-purchase button; the login and the suit shop may remove it.
    engine::Ref<engine::GameObject> firstObj;
    // The mini-game centre button.
    engine::Ref<engine::Transform> h5Btn;
    // The phase of the side cat's blinking.
    bool isplay = false;

    bool OpenChangePre() const override { return false; }
    bool CloseChangePre() const override { return true; }
    PanelType MyType() const override { return PanelType::Start; }
    void OnPanelCreated() override;
    void ON_OnPanelEnterFromPre() override {}
    void OP_OnPanelExitToNext() override {}
    // Moves off screen, except under the suit shop.
    void OP_OnPanelExitToNext(PanelBase& next) override;
    // Back on screen.
    void CP_OnPanelEnterFromNext() override;
    using PanelBase::CP_OnPanelEnterFromNext;
    void CC_OnPanelExitToPre() override {}

    void Start() override;

    // The player's head picture, at its native size.
    void UpdateHead(const std::shared_ptr<engine::Sprite>& sprite);
    // Shows the doll copy in place of the default figure and adds the outfit to it.
    void ChangeStartPlayer(const std::vector<std::shared_ptr<BodyJsonObject>>& bodyJsonObjects);
    // Brings the side cat in.
    void CatPut();
    // Shows or hides the tip bubble with that picture.
    void ShowTip(bool show, const std::shared_ptr<engine::Sprite>& sprite);
    // The timed-order button's endless wobble.
    void ListBtnTween();
    // Shows or hides the mini-game centre button.
    void H5State(bool state);
    // Offers whichever of the wish and the wheel is ready sooner, after a new interval of panelType.
    void UpdateShow(int newTimer, PanelType panelType);
    // Opens or closes the side list.
    void LeftList();
    // The button labels.
    void Init();
    // The side cat blinks for one period, rests for the next.
    void StopAnim();
    // One second of the countdown.
    void CountTime();

    // Reply listeners.
    void WishHandler(const std::string& msg);
    void TurnHandler(const std::string& msg);

private:
    // Finds the children and the sprites, wires the buttons and starts the endless tweens.
    void FindChildren();
    void WireButtons();
    void StartTweens();
    // Images under path to twinkle: its children but the last skipLast.
    void Twinkle(const char* path, std::size_t skipLast) const;
    // A timed call of one of the hub's methods, known by that method's name.
    void Repeat(const char* method, void (StartPanel::*call)(), float delay, float period);
    // The cat button shows the merge game's highest ball level.
    void ShowCatLevel() const;

    // The clouds close, the shared object goes, and the merge game loads in place of this scene.
    engine::Routine EnterQam();
    // The cafe loads beside this scene, which then goes.
    void EnterBar();

    // The change events H5State listens to; the managers may be dropped and made anew meanwhile.
    // The order each renderer of the doll copy was left at after being lowered, by instance id.
    std::map<std::uint64_t, int> lowered_;
    engine::SequenceHandle listTween_;
    // A way out of the scene has been taken: the other button, and the same one again, do nothing.
    bool leaving_ = false;
    Listeners listeners_;
};

} // namespace zereziv
