#pragma once

#include "engine/math/Vector3.h"
#include "engine/physics/ICollisionEnter2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentTypeFwd.h"
#include "engine/scene/Object.h"

namespace engine {
class BoxCollider2D;
class Rigidbody2D;
} // namespace engine

namespace zereziv {

// One bit of the coin or diamond burst. Each time it is shown it starts again from where it was made:
// it falls and bounces on the object tagged "Floor", flies to the burst's target at the second bounce (or
// after 1.5 s at the latest), hides itself there and flashes the target; after 1.8 s it asks the award
// pop-up for the next reward.
class EffectItem : public engine::MonoBehaviour, public engine::ICollisionEnter2D {
public:
    static constexpr const char* FloorTag = "Floor";
    static constexpr int FloorContacts = 2;
    static constexpr float MoveDelay = 1.5f;
    static constexpr float NextDelay = 1.8f;
    static constexpr float MoveSeconds = 0.5f;
    // Closer than this to the target the bit has arrived.
    static constexpr float ArriveDistance = 10.0f;

    static void Declare(engine::ComponentType<EffectItem>& type);

    engine::Ref<engine::BoxCollider2D> boxCollider;
    // The world position the bit was made at.
    engine::Vector3 oldPos{0.0f, 0.0f, 0.0f};
    // Floor contacts since the bit appeared.
    int index = 0;
    // On its way to the target, carried by the tween alone.
    bool isEnd = false;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

    // Flies to the burst's target.
    void DoMove();
    // Shows the next pending reward.
    void ToNext();

private:
    engine::Ref<engine::Rigidbody2D> body_;
    // The body's own gravity, given back each time the bit starts again.
    float gravityScale_ = 1.0f;
};

} // namespace zereziv
