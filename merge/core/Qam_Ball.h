#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentTypeFwd.h"
#include "engine/scene/Object.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IPointerDownHandler.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Canvas;
class GameObject;
class Image;
class RectTransform;
class Sprite;
class Transform;
} // namespace engine

namespace zereziv {

class Qam_Item;

// The drag handler of a cell's ball: a press opens a closed box; a drag lifts the ball over the board and
// its drop merges, swaps, moves or sells it. During the tutorial the mask passes only the drag and its end,
// so the ball then does its own start-of-drag work.
class Qam_Ball final : public engine::MonoBehaviour,
                       public engine::IPointerDownHandler,
                       public engine::IBeginDragHandler,
                       public engine::IDragHandler,
                       public engine::IEndDragHandler {
public:
    static constexpr float MergeSpread = 1.48f;
    static constexpr float MergeOutSeconds = 0.15f;
    static constexpr float MergeBackSeconds = 0.07f;
    static constexpr float RestY = 40.0f;

    static void Declare(engine::ComponentType<Qam_Ball>& type);

    engine::Ref<Qam_Item> m_Item;
    engine::Ref<engine::Image> m_image;
    engine::Ref<engine::RectTransform> m_rt;
    engine::Ref<engine::GameObject> Surprise;
    bool m_isPrecision = false;
    engine::Vector3 m_offset;
    engine::Ref<engine::Transform> oldParent;
    engine::Ref<engine::GameObject> shadow;
    std::vector<engine::Ref<engine::GameObject>> sameLvList;
    std::vector<engine::Ref<engine::Image>> alphaBall_List;
    bool Flag = true;
    bool isGuideFlag = true;
    bool gatherState = false;
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::RectTransform> canvasRectTransform;
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Vector2 pos;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    void FindSameLv(const Qam_Item& item);
    // The two copies of the dropped ball (its sprite taken before its cell emptied) spread and close over
    // the receiving ball, then the action runs.
    void CompoundLv(Qam_Item& parent, const std::shared_ptr<engine::Sprite>& sprite,
                    std::function<void()> action);
    void DeleteIconAni(const engine::Transform& icon);
    void SetDraggedPosition(const engine::PointerEventData& eventData);
    void FollowMouseMove();
    void BeginDragGuide(const engine::PointerEventData& eventData);
    void OnEndDragGuide(const engine::PointerEventData& eventData);
    void HideBallResetParent();
    void RecoverCellSprite();
    void RecoverFlag(bool flag);
    void SetM_rt();
    void InitAlphaImageBall(engine::Image& image);

    void Awake() override;
    void Update() override;

private:
    // Whether the ball may be lifted now: the scene stays and no merge is landing on it.
    bool CanLift() const;
    // Steps 4 to 7 of a lift: the origin, its ghost, the same-level highlights, the ball over the board.
    void Lift();
    // Shadow, ghosts, highlights and the ball back in its cell.
    void PutBack();
    // A drop on the ball of another cell: merge with an equal level, else swap.
    void DropOnBall(Qam_Item& target, bool withSound);
    // A drop on a cell's background: a move to an empty cell.
    void DropOnCell(const engine::Transform& hitCell);
    void ShrinkDeleteIcon();
    // The merge spread, in the world units of the ball's canvas.
    float Spread() const;

    bool dragging_ = false;
    std::vector<engine::Ref<Qam_Ball>> sameLvBalls_;
};

} // namespace zereziv
