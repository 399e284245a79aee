/*
 * Lets the player drag a ball on the board and settles the drop: swap, merge, move to an empty
 * cell or delete. A drop changes levels on the Qam_Item objects, while the dragged ball object
 * itself goes back to its own cell. Lift sets up the drag's visuals and PutBack undoes them, so
 * the two belong together. Until the tutorial is done, OnDrag and OnEndDrag branch to the guide
 * versions, which can lift the ball without a begin event and let Update move it.
 */
#include "merge/core/Qam_Ball.h"

#include "engine/core/Debug.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Find.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Tweens.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/RenderMode.h"
#include "merge/core/AudioCtr.h"
#include "merge/core/BoardEffect.h"
#include "merge/core/Guide.h"
#include "merge/core/PanelController.h"
#include "merge/core/Qam_FrontCanvas.h"
#include "merge/core/Qam_DataManager.h"
#include "merge/core/Qam_Item.h"
#include "merge/core/Qam_ItemManger.h"

#include <array>
#include <memory>
#include <string>
#include <utility>

namespace zereziv {
namespace {

constexpr const char* HighBoxSprite = "surprise3";
constexpr const char* BallName = "Ball";
constexpr const char* CellName = "Cell(Clone)";
constexpr const char* DeleteIconName = "DeleteIcon";
constexpr float DeleteEffectSeconds = 2.0f;
// The ball's ancestor that it is drawn under while dragged: item, cell, board, the board's parent.
constexpr int LiftAncestor = 4;

// Sibling index given to the guide object when a tutorial drag ends.
constexpr int MaskSiblingIndex = 4;

// Read from the game data at each call, so a ball changes from the tutorial path to the normal one
// as soon as the flag turns on.
bool TutorialDone() {
    return Qam_DataManager::Instance()->GameData().IsGuide();
}

// An effect sound at full volume; nothing without the scene's sound object or the clip.
void PlayEffect(const std::string& clip) {
    if (AudioCtr::_instance != nullptr) {
        AudioCtr::_instance->PlayAudioEffect(clip, 1.0f);
    }
}

} // namespace

void Qam_Ball::Declare(engine::ComponentType<Qam_Ball>& type) {
    type.Field("m_isPrecision", &Qam_Ball::m_isPrecision).Field("Flag", &Qam_Ball::Flag);
}

void Qam_Ball::Awake() {
    // The ball is a direct child of its item. Without a Qam_Item on the parent, m_Item stays null
    // and CanLift refuses every drag.
    if (transform().parent() != nullptr) {
        m_Item = transform().parent()->gameObject().GetComponent<Qam_Item>();
    }
    m_rt = dynamic_cast<engine::RectTransform*>(&transform());
    m_image = GetComponent<engine::Image>();
    if (auto* box = transform().Find("Surprise")) {
        Surprise = &box->gameObject();
    }
    // These references serve FollowMouseMove, which runs for a tutorial drag alone, so a ball
    // created after the tutorial leaves them null.
    if (!TutorialDone()) {
        rectTransform = m_rt;
        if (auto* root = engine::GameObject::Find("Canvas")) {
            canvas = root->GetComponent<engine::Canvas>();
            canvasRectTransform = dynamic_cast<engine::RectTransform*>(&root->transform());
        }
    }
}

// Gate for both ways of starting a drag. Lift uses the manager, the item and the image without
// checking them again, so it must not be called unless this has returned true.
bool Qam_Ball::CanLift() const {
    return m_Item != nullptr && m_image != nullptr && !m_Item->IsMerging() && !Qam_ItemManger::IsStopped() &&
           Qam_ItemManger::_instance != nullptr;
}

// A press matters just while the surprise box is showing on the ball; it opens the box through the
// item.
void Qam_Ball::OnPointerDown(engine::PointerEventData& /*eventData*/) {
    if (Surprise == nullptr || !Surprise->activeSelf() || m_Item == nullptr || Qam_ItemManger::IsStopped()) {
        return;
    }
    const auto* box = Surprise->GetComponent<engine::Image>();
    // The sprite is read before OpenSurprise runs, so the choice rests on the box as it looked
    // when pressed.
    const bool high = box != nullptr && box->sprite != nullptr && box->sprite->name() == HighBoxSprite;
    m_Item->OpenSurprise();
    if (high) {
        // The high box leaves no ball behind: its item is emptied and the HighAir panel opens
        // instead.
        m_Item->SetUpNull();
        Qam_Cat::PanelController::Instance()->EnterPanel(Qam_PanelType::HighAir);
    }
}

void Qam_Ball::OnBeginDrag(engine::PointerEventData& eventData) {
    if (!CanLift()) {
        return;
    }
    dragging_ = true;
    Qam_ItemManger::_instance->DeleteSq().Restart();
    shadow = m_Item->shadowImg;
    if (shadow != nullptr) {
        shadow->SetActive(false);
    }
    // The dragged ball lies under the pointer, so it must stop taking raycasts; otherwise it would
    // hide the ball, cell or icon beneath it from the drop.
    m_image->raycastTarget = false;
    Lift();
    m_offset = engine::Vector3();
    engine::Vector3 pointer;
    // Keeps the grabbed point under the pointer. With the ball at x = 100 and the pointer at 90
    // the offset is 10, so a pointer at 150 puts the ball at 160. Without m_isPrecision the offset
    // stays zero and the ball centres on the pointer.
    if (m_isPrecision && m_rt != nullptr &&
        engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(
            *m_rt, eventData.position, eventData.pressEventCamera.Get(), pointer)) {
        m_offset = transform().position() - pointer;
    }
    SetDraggedPosition(eventData);
}

// Leaves a half-transparent copy where the ball was, highlights the cells of equal level and hangs
// the ball higher in the hierarchy. oldParent is stored first because SetM_rt needs it to bring
// the ball home.
void Qam_Ball::Lift() {
    oldParent = transform().parent();
    if (engine::Image* ghost = Qam_ItemManger::_instance->CreateImage(m_image->sprite)) {
        ghost->transform().SetPosition(transform().position());
        InitAlphaImageBall(*ghost);
        alphaBall_List.emplace_back(ghost);
    }
    FindSameLv(*m_Item);
    engine::Transform* above = &transform();
    for (int step = 0; step < LiftAncestor && above != nullptr; ++step) {
        above = above->parent();
    }
    // With fewer than four ancestors the walk ends in null and the ball stays under its item.
    // Otherwise it keeps its world position while changing parent, so it does not jump.
    if (above != nullptr) {
        transform().SetParent(above, true);
        transform().SetSiblingIndex(1);
    }
}

void Qam_Ball::OnDrag(engine::PointerEventData& eventData) {
    if (!TutorialDone()) {
        BeginDragGuide(eventData);
    }
    // dragging_ marks a drag begun by OnBeginDrag, gatherState one begun by BeginDragGuide; either
    // lets the ball follow, provided Flag is set.
    if (Flag && (dragging_ || gatherState)) {
        SetDraggedPosition(eventData);
    }
}

void Qam_Ball::SetDraggedPosition(const engine::PointerEventData& eventData) {
    engine::Vector3 world;
    if (m_rt != nullptr && engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(
                               *m_rt, eventData.position, eventData.pressEventCamera.Get(), world)) {
        transform().SetPosition(world + m_offset);
    }
}

void Qam_Ball::OnEndDrag(engine::PointerEventData& eventData) {
    if (!TutorialDone()) {
        OnEndDragGuide(eventData);
        return;
    }
    if (!dragging_) {
        return;
    }
    dragging_ = false;
    // The ball goes home before the drop is judged, whatever the outcome, since the drop works on
    // items and levels and not on the ball's position.
    PutBack();
    m_image->raycastTarget = true;
    // The object the event system last found under the pointer. As the ball took no raycasts
    // during the drag, this is what lay beneath it.
    engine::GameObject* hit = eventData.pointerEnter.Get();
    const std::string hitName = hit != nullptr ? hit->name() : std::string();
    if (hitName == BallName && hit != &gameObject()) {
        // Balls are matched by object name, and the item to act on is the parent of the ball that
        // was hit.
        auto* target = hit->transform().parent() != nullptr
                           ? hit->transform().parent()->gameObject().GetComponent<Qam_Item>()
                           : nullptr;
        if (target != nullptr) {
            DropOnBall(*target, true);
        }
        ShrinkDeleteIcon();
        return;
    }
    if (hitName == CellName) {
        DropOnCell(hit->transform());
    } else if (hitName == DeleteIconName && !Qam_ItemManger::IsStopped()) {
        DeleteIconAni(hit->transform());
        m_Item->Delete();
        m_Item->SetUpNull();
        PlayEffect("DelectCoin");
    }
    ShrinkDeleteIcon();
}

// Reverses a drag's visuals: shadow back, ghost hidden, highlights off, ball in its cell. Each
// step copes with having nothing to undo, which matters because OnEndDragGuide calls this even
// when no lift took place.
void Qam_Ball::PutBack() {
    if (shadow != nullptr) {
        shadow->SetActive(true);
    }
    shadow = {};
    HideBallResetParent();
    RecoverCellSprite();
    SetM_rt();
}

void Qam_Ball::DropOnBall(Qam_Item& target, bool withSound) {
    if (&target == m_Item.Get() || target.IsMerging() || Qam_ItemManger::IsStopped()) {
        return;
    }
    const int level = m_Item->Level();
    const int targetLevel = target.Level();
    // Different levels trade places: a 3 dropped on a 5 leaves the 5 in this cell and the 3 in the
    // target. Both levels were read beforehand, so the first SetLv cannot spoil the second.
    if (level != targetLevel) {
        m_Item->SetLv(targetLevel);
        target.SetLv(level);
        return;
    }
    // Checked before anything is emptied, so that two balls of the highest level both stay.
    if (!target.CanUpLv()) {
        Qam_FrontCanvas::ShowLanguageTips(Qam_Item::HighestBallTip, "Qam_Ball");
        return;
    }
    // The sprite is held before the item is emptied, because the merge animation still has to draw
    // it.
    const auto sprite = m_image->sprite;
    m_Item->SetUpNull();
    // Until the animation's callback clears this, the target can neither be lifted nor dropped on.
    // Its level rises in the callback too, so the new ball appears when the copies meet.
    target.SetMerging(true);
    // A handle instead of a plain reference, as the item may be gone by the time the animation
    // ends.
    const engine::Ref<Qam_Item> landing(&target);
    CompoundLv(target, sprite, [landing, withSound] {
        if (!landing) {
            return;
        }
        landing->SetMerging(false);
        landing->UpLv();
        if (withSound) {
            PlayEffect("compound");
        }
    });
}

// Moves the ball's level into an empty cell. The object hit is a child of the cell, so the cell's
// item is looked up beside it; an active item means the cell is occupied, and the ball's own cell
// is refused as well.
void Qam_Ball::DropOnCell(const engine::Transform& hitCell) {
    const engine::Transform* ownCell = m_Item->transform().parent();
    engine::Transform* itemObject = hitCell.parent() != nullptr ? hitCell.parent()->Find("Item") : nullptr;
    if (hitCell.parent() == ownCell || itemObject == nullptr || itemObject->gameObject().activeSelf() ||
        Qam_ItemManger::IsStopped()) {
        return;
    }
    auto* destination = itemObject->gameObject().GetComponent<Qam_Item>();
    if (destination == nullptr) {
        return;
    }
    itemObject->gameObject().SetActive(true);
    // The level has to be copied before SetUpNull empties the source item.
    destination->SetLv(m_Item->Level());
    m_Item->SetUpNull();
}

// Runs the sequence that OnBeginDrag restarted in reverse, so each normal drag that started it
// ends here whichever drop was made.
void Qam_Ball::ShrinkDeleteIcon() {
    if (Qam_ItemManger::_instance != nullptr) {
        Qam_ItemManger::_instance->DeleteSq().PlayBackwards();
    }
}

// Collects the other visible balls of the same level twice over: their highlights for
// RecoverCellSprite and the balls themselves for RecoverFlag. A cell without a highlight is logged
// and left out of both lists.
void Qam_Ball::FindSameLv(const Qam_Item& item) {
    for (const auto& other : Qam_ItemManger::_instance->ActiveList) {
        if (other == nullptr || other.Get() == &item || other->Level() != item.Level() ||
            other->ballImage == nullptr || !other->ballImage->enabled()) {
            continue;
        }
        engine::Transform* cell = other->transform().parent();
        engine::Transform* highlight = cell != nullptr ? cell->Find("highlightImg") : nullptr;
        if (highlight == nullptr) {
            engine::Debug::Log("Qam_Ball: cell " + std::to_string(other->pos) + " has no highlight");
            continue;
        }
        highlight->gameObject().SetActive(true);
        sameLvList.emplace_back(&highlight->gameObject());
        sameLvBalls_.emplace_back(other->ballImage->gameObject().GetComponent<Qam_Ball>());
    }
}

float Qam_Ball::Spread() const {
    const engine::Canvas* own = m_image != nullptr ? m_image->canvas() : nullptr;
    const engine::Camera* camera = engine::Camera::main();
    if (own == nullptr || camera == nullptr ||
        own->rootCanvas().renderMode != engine::RenderMode::ScreenSpaceOverlay) {
        return MergeSpread;
    }
    // An overlay canvas measures the world in screen pixels: the spread as the camera shows it.
    const engine::Vector3 from = camera->WorldToScreenPoint({0.0f, 0.0f, 0.0f});
    const engine::Vector3 to = camera->WorldToScreenPoint({MergeSpread, 0.0f, 0.0f});
    return to.x - from.x;
}

// Plays the merge at the target: two copies of the ball start on its position, part to either side
// and come back together, and then the action runs. With p.x = 10 and a spread of 2, one goes to 8
// and the other to 12 before both return to 10.
void Qam_Ball::CompoundLv(Qam_Item& parent, const std::shared_ptr<engine::Sprite>& sprite,
                          std::function<void()> action) {
    if (parent.ballImage == nullptr) {
        return;
    }
    const engine::Vector3 p = parent.ballImage->transform().position();
    const float spread = Spread();
    std::array<engine::Image*, 2> copies{};
    for (auto& copy : copies) {
        copy = Qam_ItemManger::_instance->CreateImage(sprite);
        copy->color = engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
        copy->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
        copy->transform().SetPosition(p);
        copy->transform().SetAsLastSibling();
        // Listed with the ghosts so that HideBallResetParent clears the copies away when the
        // animation ends.
        alphaBall_List.emplace_back(copy);
    }
    engine::DOSequence()
        .Append(engine::DOMoveX(copies[0]->transform(), p.x - spread, MergeOutSeconds))
        .Append(engine::DOMoveX(copies[0]->transform(), p.x, MergeBackSeconds));
    const engine::Ref<Qam_Ball> self(this);
    const engine::Ref<engine::Image> landingBall = parent.ballImage;
    // Both sequences take the same time, so one callback, on the second, is enough to finish the
    // merge.
    engine::DOSequence()
        .Append(engine::DOMoveX(copies[1]->transform(), p.x + spread, MergeOutSeconds))
        .Append(engine::DOMoveX(copies[1]->transform(), p.x, MergeBackSeconds))
        .AppendCallback([self, landingBall, action = std::move(action)] {
            // The target's image and this ball are checked separately, since either may vanish
            // during the animation. The action still runs, as it has its own check and must
            // release the target.
            if (landingBall) {
                BoardEffect::Compound(landingBall->transform());
            }
            if (self) {
                self->HideBallResetParent();
            }
            action();
        });
}

void Qam_Ball::DeleteIconAni(const engine::Transform& icon) {
    BoardEffect::Play("DeleteIconEffect", "Effects/DeleteIconEffect",
                      BoardEffect::WorldAtCamera(icon) + engine::Vector3(0.0f, 0.2f, 0.0f),
                      engine::Vector3(270.0f, -90.0f, -90.0f), DeleteEffectSeconds);
}

// Images are switched off and handed back to the board's parent, not destroyed. The list is
// emptied, so a second call finds nothing to do.
void Qam_Ball::HideBallResetParent() {
    engine::Transform* boardParent =
        Qam_ItemManger::_instance != nullptr ? Qam_ItemManger::_instance->transform().parent() : nullptr;
    for (const auto& ghost : alphaBall_List) {
        if (ghost != nullptr) {
            ghost->gameObject().SetActive(false);
            ghost->transform().SetParent(boardParent, false);
        }
    }
    alphaBall_List.clear();
}

void Qam_Ball::RecoverCellSprite() {
    for (const auto& highlight : sameLvList) {
        if (highlight != nullptr) {
            highlight->SetActive(false);
        }
    }
    sameLvList.clear();
}

// Called with false when a tutorial drag starts and with true when it ends. The list survives the
// first call so that the second reaches the same balls, and is cleared after that.
void Qam_Ball::RecoverFlag(bool flag) {
    for (const auto& ball : sameLvBalls_) {
        if (ball != nullptr) {
            ball->Flag = flag;
        }
    }
    if (flag) {
        sameLvBalls_.clear();
    }
}

// Returns the ball to the parent stored by Lift and sets its sibling index and resting position
// outright, so repeating the call changes nothing. Before the first lift there is no parent stored
// and the ball is left alone.
void Qam_Ball::SetM_rt() {
    if (oldParent == nullptr) {
        return;
    }
    transform().SetParent(oldParent.Get(), false);
    transform().SetSiblingIndex(1);
    transform().SetLocalPosition({0.0f, RestY, 0.0f});
}

void Qam_Ball::InitAlphaImageBall(engine::Image& image) {
    image.color = engine::Color(1.0f, 1.0f, 1.0f, 0.5f);
    image.transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    image.transform().SetAsLastSibling();
}

// Starts a tutorial drag from a drag event when no begin event came first. isGuideFlag drops after
// the lift, so later events of the same drag do not lift again until OnEndDragGuide raises it.
void Qam_Ball::BeginDragGuide(const engine::PointerEventData& /*eventData*/) {
    // A drag that the ball began itself, with no mask in between, is already lifted.
    if (!Flag || !isGuideFlag || dragging_ || !CanLift()) {
        return;
    }
    gatherState = true;
    shadow = m_Item->shadowImg;
    if (shadow != nullptr) {
        shadow->SetActive(false);
    } else {
        engine::Debug::Log("Qam_Ball: the tutorial's ball has no shadow");
    }
    Lift();
    // Holds the balls of equal level still while this one is dragged, as OnDrag moves nothing
    // whose Flag is off.
    RecoverFlag(false);
    isGuideFlag = false;
}

// Carries a tutorial ball along frame by frame while the mouse button is held. If the button is up
// and no end event has cleared gatherState, the ball is returned to its cell here.
void Qam_Ball::Update() {
    if (!gatherState) {
        return;
    }
    if (engine::Input::GetMouseButton(0)) {
        FollowMouseMove();
        return;
    }
    SetM_rt();
    engine::Debug::Log("Qam_Ball: the tutorial's ball is back in its cell");
    gatherState = false;
}

void Qam_Ball::FollowMouseMove() {
    if (canvasRectTransform == nullptr || rectTransform == nullptr) {
        return;
    }
    const engine::Vector3 mouse = engine::Input::mousePosition();
    // The canvas's own event camera is passed so that the screen point is converted the way the
    // canvas is drawn.
    const engine::Camera* camera = canvas != nullptr ? canvas->eventCamera() : nullptr;
    if (engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*canvasRectTransform,
                                                                         {mouse.x, mouse.y}, camera, pos)) {
        rectTransform->SetAnchoredPosition(pos);
    }
}

// Ends a tutorial drag with a raycast of its own instead of pointerEnter, so objects in front of
// the board do not hide the drop target. There is no delete here, and a merge makes no sound.
void Qam_Ball::OnEndDragGuide(const engine::PointerEventData& eventData) {
    if (m_image == nullptr || m_Item == nullptr) {
        return;
    }
    if (auto* mask = engine::FindObjectOfType<Qam_Cat::Guide>(world())) {
        mask->transform().SetSiblingIndex(MaskSiblingIndex);
    }
    // Off during the raycast so that the ball does not appear among its own hits; it comes back on
    // at the end.
    m_image->raycastTarget = false;
    RecoverFlag(true);
    dragging_ = false;
    gatherState = false;
    isGuideFlag = true;
    Flag = true;
    std::vector<engine::RaycastResult> hits;
    if (const auto* events = engine::EventSystem::current()) {
        // The hits are gathered before PutBack, and the loop below works from this list after the
        // ball is home.
        hits = events->RaycastAll(eventData.position);
    }
    PutBack();
    // The first hit named as a ball or a cell decides, and other names are passed over. For a
    // mask, a ball and a cell in that order, the ball is used and the cell ignored.
    for (const auto& hit : hits) {
        if (hit.gameObject == nullptr) {
            continue;
        }
        const std::string& name = hit.gameObject->name();
        if (name == BallName) {
            engine::Transform* item = hit.gameObject->transform().parent();
            auto* target = item != nullptr ? item->gameObject().GetComponent<Qam_Item>() : nullptr;
            if (target != nullptr && hit.gameObject.Get() != &gameObject()) {
                DropOnBall(*target, false);
            }
            break;
        }
        if (name == CellName) {
            DropOnCell(hit.gameObject->transform());
            break;
        }
    }
    m_image->raycastTarget = true;
}

} // namespace zereziv
