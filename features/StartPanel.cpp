/*
 * Runs the hub screen, from which the player opens the other panels or leaves for another scene.
 * OnPanelCreated makes it the root panel, wires the buttons, finds the children and subscribes to
 * events; Start relies on those children and begins the repeating animation toggle and the
 * flashing. Wish and wheel replies meet in UpdateShow, which decides what the shared wish button
 * opens and restarts its countdown. The panel slides off screen when most panels cover it and back
 * when they close. EnterQam and EnterBar leave the scene, with leaving_ blocking a second
 * departure.
 */
#include "features/StartPanel.h"

#include "bridges/Upltvmgr.h"
#include "core/AssetsManager.h"
#include "core/BeforeCanvas.h"
#include "core/CallBack.h"
#include "core/CloundLaunchAni.h"
#include "core/DataManager.h"
#include "core/EventCenter.h"
#include "core/EventManager.h"
#include "core/EventType.h"
#include "core/FrameAnim.h"
#include "core/LanguageText.h"
#include "core/PanelController.h"
#include "core/PlayerManager.h"
#include "core/RequiredChild.h"
#include "core/SmallTools.h"
#include "core/Unbuilt.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/Debug.h"
#include "engine/io/json/Json.h"
#include "engine/math/Random.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Tweens.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "features/shop/ShopPanel.h"
#include "merge/core/Qam_DataManager.h"
#include "net/HttpManager.h"
#include "net/Login.h"
#include "net/ReplyCheck.h"
#include "net/messages/BackMsgRewards.h"
#include "zereziv/CreateBody.h"

#include <fmt/format.h>

#include <functional>
#include <utility>
#include <vector>

namespace zereziv {
namespace {

constexpr const char* StorePanelPath = "Before/SuitPanel/StorePanel";
constexpr const char* RoomPanelName = "RoomPanel";
// Language text numbers for the two captions of the shared wish button.
constexpr int WishLabel = 50035;
constexpr int TurnLabel = 50059;

void Open(PanelType type) {
    PanelController::Instance()->GotoPanel(type);
}

} // namespace

// The order matters: FindChildren must fill Tip before StartTweens uses it, and the wish and wheel
// handlers are added last, when the label and sprites they change have been looked up.
void StartPanel::OnPanelCreated() {
    // The store sits inside the suit shop, which is not shown yet.
    if (engine::GameObject* store = engine::GameObject::Find(StorePanelPath)) {
        storePanel = store;
    }
    NotBuiltYet(Unbuilt::CurrencyStore, "its creation inside the suit shop");

    rectTransform = dynamic_cast<engine::RectTransform*>(&transform());
    PanelController::Instance()->SetRoot(*this);

    subButton = RequiredChild<engine::GameObject>(*this, "btnBar/subButton");
    headIcon = RequiredChild<engine::Image>(*this, "headButton/Image");
    // The room is a sibling, not a child, so it is looked up through the parent. RoomGo stays as
    // it was when there is no parent or no such sibling.
    if (engine::Transform* parent = transform().parent()) {
        if (engine::Transform* room = parent->Find(RoomPanelName)) {
            RoomGo = &room->gameObject();
        }
    }
    // The captions wait for the DataLoaded event, when Init sets them.
    listeners_.Add(EventType::DataLoaded, CallBack<>(this, &StartPanel::Init));

    WireButtons();
    FindChildren();
    StartTweens();

    // Both wheel events share one handler, as do both wish events below, so each pair must carry a
    // reply of the same shape.
    listeners_.Add(EventType::DrawWheels, CallBack<std::string>(this, &StartPanel::TurnHandler));
    listeners_.Add(EventType::TurnTable, CallBack<std::string>(this, &StartPanel::TurnHandler));
    listeners_.Add(EventType::Wish, CallBack<std::string>(this, &StartPanel::WishHandler));
    listeners_.Add(EventType::WishInfo, CallBack<std::string>(this, &StartPanel::WishHandler));
    listeners_.Add(EventManager::Instance(), &EventManager::CtrH5Event,
                   EventManager::ButtonCtr(this, &StartPanel::H5State));
}

// Binds every hub button to its action. A button that is not found is skipped and the rest are
// still wired. Clicks come long after this method returns, so handlers that need the panel hold a
// Ref and test it first.
void StartPanel::WireButtons() {
    const auto wire = [this](const char* path, std::function<void()> click) {
        if (auto* button = RequiredChild<engine::Button>(*this, path)) {
            button->onClick.AddListener(std::move(click));
        }
    };
    const auto opens = [&wire](const char* path, PanelType type) { wire(path, [type] { Open(type); }); };
    const engine::Ref<StartPanel> self(this);

    wire("H5Button", [] { NotBuiltYet(Unbuilt::MiniGameCentre, "opening it"); });
    opens("bg/ZerezIv", PanelType::Dress);
    opens("bar/BG/signinButton", PanelType::Signin);
    opens("bar/BG/orderButton", PanelType::Order);
    if (auto* room = RequiredChild<engine::Button>(*this, "bg/Room")) {
        room->onClick.AddListener([self] {
            if (self && self->RoomGo) {
                // The tiny duration makes this a jump in practice: the room is brought to height 0
                // as its panel opens.
                engine::DOMoveY(self->RoomGo->transform(), 0.0f, 0.0001f);
            }
            Open(PanelType::Room);
        });
        // The room editor is on top by now: the stack ignores this one.
        room->onClick.AddListener([] { Open(PanelType::Room); });
    }
    wire("bg/orderBtn", [self] {
        if (self && !self->leaving_) {
            // Set before the coroutine starts, so a second click during its one-second wait does
            // nothing. The bar button tests the same flag, so only one of the two departures can
            // begin.
            self->leaving_ = true;
            self->StartCoroutine(self->EnterQam());
        }
    });
    opens("bar/BG/mailButton", PanelType::Email);
    opens("bar/BG/boardButton", PanelType::BBS);
    opens("headButton", PanelType::Login);
    opens("btnBar/subButton", PanelType::Subscription);
    opens("btnBar/greenSignBtn", PanelType::GreenSign);
    wire("btnBar/wishBtn", [self] {
        if (self) {
            // The type is read at click time, because UpdateShow switches it between the wish and
            // the wheel.
            Open(self->WishButtonType);
        }
    });
    opens("bg/Store", PanelType::Shop);
    wire("Diamond", [] { ShopPanel::OpenStoreTab(); });
    opens("ticket", PanelType::ConvertTicket);
    wire("bg/barBtn", [self] {
        if (self && !self->leaving_) {
            self->leaving_ = true;
            self->EnterBar();
        }
    });
    opens("Coin", PanelType::Convert);
    opens("btnBar/firstBtn", PanelType::FirstRecharge);
    opens("btnBar/likeBtn", PanelType::Like);
    wire("listBtn", [] {
        Open(PanelType::Order);
        NotBuiltYet(Unbuilt::TasksAndTimedOrders, "showing the timed-order list");
    });
    // Tapping the image behind the list and tapping its button do the same: LeftList flips the
    // list open or shut.
    for (const char* path : {"bar/Image", "bar/BG/closeBtn"}) {
        if (auto* button = RequiredChild<engine::Button>(*this, path)) {
            button->onClick.AddListener(*this, &StartPanel::LeftList);
        }
    }
    wire("bar/BG/closeBtn/tip", [self] {
        if (self) {
            Open(self->CatTip);
        }
    });
}

// Looks up the children by path once and keeps them in fields. A child may be missing, so methods
// such as LeftList and ShowTip test the field before use.
void StartPanel::FindChildren() {
    wishButton = RequiredChild<engine::GameObject>(*this, "btnBar/wishBtn");
    wishBtn = RequiredChild<engine::Image>(*this, "btnBar/wishBtn");
    firstObj = RequiredChild<engine::GameObject>(*this, "btnBar/firstBtn");
    listBtn = RequiredChild<engine::GameObject>(*this, "listBtn");
    BG = RequiredChild<engine::RectTransform>(*this, "bar/BG");
    Tip = RequiredChild<engine::GameObject>(*this, "bar/BG/closeBtn/tip");
    logoImage = RequiredChild<engine::Image>(*this, "bar/BG/closeBtn/tip/logo");
    bar = RequiredChild<engine::Image>(*this, "bar/Image");
    closeBtn = RequiredChild<engine::RectTransform>(*this, "bar/BG/closeBtn");
    frameAnim = RequiredChild<FrameAnim>(*this, "bar/BG/closeBtn");
    ticket = RequiredChild<engine::Text>(*this, "ticket/Text");
    ren = RequiredChild<engine::Transform>(*this, "Bodymask/ren");
    playerClone = RequiredChild<engine::Transform>(*this, "PlayerClone");
    emailRed = RequiredChild<engine::GameObject>(*this, "bar/BG/mailButton/red");
    signRed = RequiredChild<engine::GameObject>(*this, "bar/BG/signinButton/red");
    orderRed = RequiredChild<engine::GameObject>(*this, "bar/BG/orderButton/Image/red");
    Timer = RequiredChild<engine::Text>(*this, "btnBar/wishBtn/Imagex/Timer");
    CurText = RequiredChild<engine::Text>(*this, "btnBar/wishBtn/Imagex/Text");
    h5Btn = RequiredChild<engine::Transform>(*this, "H5Button");
    const auto assets = AssetsManager::Instance();
    // Both faces of the wish button are loaded here, so UpdateShow only has to swap them.
    wishButtonSprite = assets->GetImage(WishButtonPath);
    turnButtonSprite = assets->GetImage(TurnButtonPath);
}

// Starts the idle motions that loop forever. Yoyo loops run back and forth between the value at
// the start and the end value, so the pose set in the scene is one end of each swing.
void StartPanel::StartTweens() {
    if (Tip) {
        engine::DOScale(Tip->transform(), 1.0f, 1.0f)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetEase(engine::Ease::InOutCubic);
    }
    if (auto* wobble = RequiredChild<engine::Transform>(*this, "btnBar/firstBtn/tween")) {
        engine::DOLocalRotateZ(*wobble, 5.0f, 2.0f)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetEase(engine::Ease::InOutCubic);
    }
    // Emptied first so that another call would not list the same feathers twice.
    feather.clear();
    if (auto* updown = RequiredChild<engine::Transform>(*this, "Bodymask/feather/updown")) {
        for (engine::Transform* child : updown->children()) {
            auto* plume = dynamic_cast<engine::RectTransform*>(child);
            if (plume == nullptr) {
                continue;
            }
            feather.emplace_back(plume);
            // Each feather gets its own distance and speed so that they do not move in step. One
            // at x 300 with a drift of 150 swings between 300 and 150, and the InOutBack ease
            // carries it slightly past both ends.
            const float drift = engine::Random::Range(100.0f, 400.0f);
            const float seconds = engine::Random::Range(2.0f, 6.0f);
            engine::DOAnchorPosX(*plume, plume->anchoredPosition().x - drift, seconds)
                .SetLoops(-1, engine::LoopType::Yoyo)
                .SetEase(engine::Ease::InOutBack);
        }
    }
}

void StartPanel::Start() {
    PanelBase::Start();
    // Flips the animation once now, and the repeat below flips it again after every AnimPeriod.
    StopAnim();
    Repeat("StopAnim", &StartPanel::StopAnim, AnimPeriod, AnimPeriod);
    // The number is how many of the last children are left out of the flashing.
    Twinkle("btnBar/subButton", 1);
    Twinkle("H5Button", 1);
    Twinkle("Star", 0);
    if (firstObj) {
        Twinkle("btnBar/firstBtn", 2);
    }
    if (Timer) {
        Timer->gameObject().SetActive(false);
    }
    if (PlayerManager::Instance && PlayerManager::Instance->IsPad) {
        if (engine::Transform* buttons = transform().Find("btnBar")) {
            buttons->SetLocalScale(engine::Vector3(PadScale, PadScale, PadScale));
        }
    }
    ShowCatLevel();
}

// Flashes the images of the direct children, leaving out the last skipLast of them. Children
// without an Image are passed over.
void StartPanel::Twinkle(const char* path, std::size_t skipLast) const {
    engine::Transform* parent = RequiredChild<engine::Transform>(*this, path);
    if (parent == nullptr) {
        return;
    }
    const auto& children = parent->children();
    // The sizes are unsigned, so the comparison guards the subtraction: one child with skipLast 2
    // gives 0 rather than a huge count.
    const std::size_t count = children.size() > skipLast ? children.size() - skipLast : 0;
    std::vector<engine::Ref<engine::Image>> images;
    for (std::size_t i = 0; i < count; ++i) {
        if (auto* image = children[i]->gameObject().GetComponent<engine::Image>()) {
            images.emplace_back(image);
        }
    }
    SmallTools::FlashTween(images);
}

// Schedules a repeating call under this object's id and the given name. CancelInvoke stops it by
// that name, so the two strings must match. The Ref turns a call on a destroyed panel into a
// no-op.
void StartPanel::Repeat(const char* method, void (StartPanel::*call)(), float delay, float period) {
    world().scheduler().Invoke(
        GetInstanceID(), method,
        [self = engine::Ref<StartPanel>(this), call] {
            if (StartPanel* hub = self.Get()) {
                (hub->*call)();
            }
        },
        delay, period);
}

// The level serves twice: appended to the skin folder it forms the image path, so level 7 loads
// the image named 7, and it is also the number on the label.
void StartPanel::ShowCatLevel() const {
    const int level = Qam_DataManager::Instance()->GameData().CubeMaxLv();
    if (auto* cat = RequiredChild<engine::Image>(*this, "MainCat/Cat")) {
        cat->sprite =
            AssetsManager::Instance()->GetImage(AssetsManager::CatSkinFolder + std::to_string(level));
    }
    if (auto* label = RequiredChild<engine::Text>(*this, "MainCat/Cat/Lv/Text")) {
        label->text = std::to_string(level);
    }
}

// Moves the hub aside with a zero-length tween instead of deactivating it, so its timers and
// listeners are not switched off here. The shop is the exception: the hub stays in place behind
// it.
void StartPanel::OP_OnPanelExitToNext(PanelBase& next) {
    if (next.MyType() == PanelType::Shop || !rectTransform) {
        return;
    }
    engine::DOAnchorPos(*rectTransform, engine::Vector2(OffScreenX, 0.0f), 0.0f);
}

// Undoes the move above. After the shop the hub is already at the origin, so this changes nothing.
void StartPanel::CP_OnPanelEnterFromNext() {
    if (rectTransform) {
        engine::DOAnchorPos(*rectTransform, engine::Vector2(0.0f, 0.0f), 0.0f);
    }
}

void StartPanel::UpdateHead(const std::shared_ptr<engine::Sprite>& sprite) {
    if (headIcon) {
        headIcon->sprite = sprite;
        // Must follow the sprite assignment, since the native size is taken from the sprite.
        headIcon->SetNativeSize();
    }
}

// Dresses the doll copy in the given outfit and pushes its layers back by CloneOrderDrop. The
// original doll is hidden first, even when there is no copy to show in its place.
void StartPanel::ChangeStartPlayer(const std::vector<std::shared_ptr<BodyJsonObject>>& bodyJsonObjects) {
    if (ren) {
        ren->gameObject().SetActive(false);
    }
    if (!playerClone) {
        engine::Debug::LogError("StartPanel: no doll copy to show the outfit on");
        return;
    }
    playerClone->gameObject().SetActive(true);
    CreateBody::Instance()->CreateAtTransform(bodyJsonObjects, *playerClone);
    // A layer keeps its lowered order until the outfit gives it a new one: lower each order once.
    std::map<std::uint64_t, int> lowered;
    for (engine::SpriteRenderer* layer :
         playerClone->gameObject().GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        const auto id = layer->GetInstanceID();
        const auto before = lowered_.find(id);
        // A layer that still has the order recorded last time was not touched by the outfit and is
        // left alone. An order of 10 becomes 10 minus CloneOrderDrop and is recorded; if the next
        // call finds that same number, it is not lowered again.
        if (before == lowered_.end() || before->second != layer->sortingOrder()) {
            layer->SetSortingOrder(layer->sortingOrder() - CloneOrderDrop);
        }
        lowered[id] = layer->sortingOrder();
    }
    // Replacing the whole map drops the entries of layers that are no longer under the copy.
    lowered_ = std::move(lowered);
}

void StartPanel::CatPut() {
    if (closeBtn) {
        engine::DOAnchorPos(*closeBtn, engine::Vector2(111.0f, 400.0f), 0.5f);
    }
}

// The logo is replaced even when the tip is being hidden.
void StartPanel::ShowTip(bool show, const std::shared_ptr<engine::Sprite>& sprite) {
    if (Tip) {
        Tip->SetActive(show);
    }
    if (logoImage) {
        logoImage->sprite = sprite;
        logoImage->SetNativeSize();
    }
}

// Shakes the list button after a pause, again and again. One round lasts 2.6 seconds: 2 of
// waiting, 0.05 to tilt to 10 degrees, five swings of 0.1 and 0.05 to return to 0.
void StartPanel::ListBtnTween() {
    if (!listBtn) {
        return;
    }
    engine::Transform& button = listBtn->transform();
    // Ends the earlier sequence so that two never turn the button at once.
    listTween_.Kill();
    listTween_ = engine::DOSequence();
    // Five is odd on purpose of the path: the swings run from 10 to -10 and back, and the fifth
    // ends at -10, from where the last step straightens the button.
    listTween_.AppendInterval(2.0f)
        .Append(engine::DOLocalRotateZ(button, 10.0f, 0.05f))
        .Append(engine::DOLocalRotateZ(button, -10.0f, 0.1f).SetLoops(5, engine::LoopType::Yoyo))
        .Append(engine::DOLocalRotateZ(button, 0.0f, 0.05f))
        .SetLoops(-1);
}

void StartPanel::H5State(bool state) {
    if (h5Btn) {
        h5Btn->gameObject().SetActive(state);
    }
}

// Offers whichever of the wish and the wheel has the shorter time left. With WishTime 600 and
// TurnTime 900 the button shows the wish and counts from 600; a wheel reply of 300 then switches
// it to the wheel and 300. On equal times it shows the one that the call was not about. Another
// panel type is logged and changes nothing.
void StartPanel::UpdateShow(int newTimer, PanelType panelType) {
    bool wish = false;
    if (panelType == PanelType::Wish) {
        wish = newTimer < TurnTime;
        timer = wish ? newTimer : TurnTime;
    } else if (panelType == PanelType::TurnTable) {
        wish = !(newTimer < WishTime);
        timer = wish ? WishTime : newTimer;
    } else {
        engine::Debug::LogError("StartPanel: the wish button offers no " + engine::EnumToString(panelType));
        return;
    }
    WishButtonType = wish ? PanelType::Wish : PanelType::TurnTable;
    if (wishBtn) {
        wishBtn->sprite = wish ? wishButtonSprite : turnButtonSprite;
    }
    SetLanguageText(CurText.Get(), wish ? WishLabel : TurnLabel, "StartPanel");
    // The running countdown is cancelled first so that two never take seconds off the same timer.
    // The new one ticks for the first time a full second from now.
    CancelInvoke("CountTime");
    Repeat("CountTime", &StartPanel::CountTime, 1.0f, 1.0f);
}

// Takes one second off and splits the rest. From 3725 it goes to 3724: hour 1, sec 4, and min 62 -
// 60 = 2, shown as 01:02:04. The repeat cancels itself on the tick after zero, so the timer does
// not go negative.
void StartPanel::CountTime() {
    if (timer <= 0) {
        CancelInvoke("CountTime");
        return;
    }
    timer -= 1;
    hour = timer / 3600;
    sec = timer % 60;
    min = timer / 60 - hour * 60;
    if (Timer) {
        // Hours, minutes and seconds, two digits each.
        Timer->text = fmt::format("{:02}:{:02}:{:02}", hour, min, sec);
    }
}

// Flips the left list. It slides to 0 when opening and to ListClosedX when closing, and the image
// behind it is enabled only while the list is open.
void StartPanel::LeftList() {
    const bool wasOpen = isOpenBar;
    isOpenBar = !isOpenBar;
    if (BG) {
        engine::DOAnchorPos(*BG, engine::Vector2(wasOpen ? ListClosedX : 0.0f, 0.0f), ListSeconds);
    }
    if (bar) {
        bar->SetEnabled(isOpenBar);
    }
}

// Sets the fixed captions from a table of child paths and language text numbers. The wish button
// starts with the wish caption, which UpdateShow replaces when the wheel is on offer.
void StartPanel::Init() {
    static constexpr struct {
        const char* path;
        int number;
        // The login removes the first-week and first-purchase buttons when it does not offer them.
        bool removable;
    } labels[] = {{"H5Button/Imagex/Text", 50012, false},
                  {"bar/BG/signinButton/Text", 10072, false},
                  {"bar/BG/orderButton/Text", 50090, false},
                  {"bg/Room/Image/Text", 50011, false},
                  {"bg/orderBtn/Text", 76021, false},
                  {"bar/BG/mailButton/Text", 10035, false},
                  {"bar/BG/boardButton/Text", 10074, false},
                  {"btnBar/subButton/Imagex/Text", 10090, false},
                  {"btnBar/greenSignBtn/Imagex/Text", 10062, true},
                  {"btnBar/wishBtn/Imagex/Text", WishLabel, false},
                  {"bg/Store/Image/Text", 50008, false},
                  {"bg/barBtn/Image/Text", 50009, false},
                  {"btnBar/firstBtn/Imagex/Text", 50010, true},
                  {"btnBar/likeBtn/Imagex/Text", 60001, false}};
    for (const auto& label : labels) {
        // A plain Find comes first so that a button removed on purpose is skipped before
        // RequiredChild is asked for it.
        if (label.removable && transform().Find(label.path) == nullptr) {
            continue;
        }
        SetLanguageText(RequiredChild<engine::Text>(*this, label.path), label.number, "StartPanel");
    }
}

// Toggles the frame animation rather than only stopping it: repeated calls make it play for one
// AnimPeriod and rest for the next.
void StartPanel::StopAnim() {
    const bool wasPlaying = isplay;
    isplay = !isplay;
    if (frameAnim) {
        frameAnim->SetEnabled(!wasPlaying);
    }
}

// A reply that yields no data leaves the button and its countdown unchanged. The interval is kept
// in WishTime because a later wheel reply is compared with it; TurnHandler mirrors this with
// TurnTime.
void StartPanel::WishHandler(const std::string& msg) {
    if (const auto data = PassedData<BackMsg::WishInfo>(msg, ReplyCheck{"StartPanel", "wish"})) {
        WishTime = data->interval;
        UpdateShow(WishTime, PanelType::Wish);
    }
}

void StartPanel::TurnHandler(const std::string& msg) {
    if (const auto data = PassedData<BackMsg::TurnTable>(msg, ReplyCheck{"StartPanel", "wheel"})) {
        TurnTime = data->interval;
        UpdateShow(TurnTime, PanelType::TurnTable);
    }
}

// Leaves for the merge scene as a coroutine. A missing cloud transition is only logged, and the
// departure goes on without it.
engine::Routine StartPanel::EnterQam() {
    if (BeforeCanvas::instance && BeforeCanvas::instance->cloundLaunchAni) {
        BeforeCanvas::instance->cloundLaunchAni->Close();
    } else {
        engine::Debug::LogWarning("StartPanel: the scene has no cloud transition to close");
    }
    if (Upltvmgr::_instance) {
        Upltvmgr::_instance->DestroyADS();
    }
    // Leaves a second between closing the clouds and replacing the scene. The login instance is
    // cleared after the wait, just before the load.
    co_await engine::WaitForSeconds{1.0f};
    Login::ClearInstance(true);
    world().LoadScene(MergeScene);
}

void StartPanel::EnterBar() {
    Login::ClearInstance(false);
    // The callback captures the world instead of the panel, which belongs to the scene being left.
    // The dress-up scene is unloaded only once the cafe has finished loading, so there is a loaded
    // scene throughout.
    engine::World* game = &world();
    game->LoadSceneAsync(CafeScene, true)->OnCompleted([game](engine::AsyncOperation&) {
        game->UnloadSceneAsync(DressUpScene);
    });
}

} // namespace zereziv
