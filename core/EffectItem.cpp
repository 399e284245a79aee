/*
 * Runs one bit of a reward burst as a cycle that starts over whenever the object is enabled.
 * OnEnable restores the start state and sets two timers; the second floor contact or the first
 * timer, whichever comes first, starts the flight through DoMove. Update watches the distance to
 * the target and hides the bit on arrival, while ToNext runs on its own timer regardless of the
 * flight. The target and the flash animations are read from the shared Boom instance, and each use
 * copes with that instance being absent.
 */
#include "core/EffectItem.h"

#include "engine/scene/ComponentRegistry.h"

#include "core/Boom.h"
#include "core/FrameAnim.h"
#include "engine/core/Debug.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Tweens.h"

namespace zereziv {

void EffectItem::Declare(engine::ComponentType<EffectItem>& type) {
    // These strings have to match the ones OnEnable passes to Invoke.
    type.Method("DoMove", &EffectItem::DoMove).Method("ToNext", &EffectItem::ToNext);
}

void EffectItem::Awake() {
    boxCollider = GetComponent<engine::BoxCollider2D>();
    body_ = GetComponent<engine::Rigidbody2D>();
    if (auto* body = body_.Get()) {
        gravityScale_ = body->gravityScale;
    }
    // OnEnable sends the bit back here, so the position has to be taken before the first reset
    // uses it.
    oldPos = transform().position();
}

void EffectItem::OnEnable() {
    // A flight or the timed steps of the last burst that are still running would pull the bit away again.
    engine::DOKillAll(transform());
    CancelInvoke();
    transform().SetPosition(oldPos);
    isEnd = false;
    if (auto* body = body_.Get()) {
        body->velocity = engine::Vector2{0.0f, 0.0f};
        body->gravityScale = gravityScale_;
    }
    if (auto* collider = boxCollider.Get()) {
        collider->SetEnabled(true);
    }
    if (Boom* burst = Boom::_instance.Get()) {
        // False is passed at the start of each run and ToNext passes true 1.8 s later.
        burst->IsToNextAward(false);
    }
    Invoke("DoMove", MoveDelay);
    Invoke("ToNext", NextDelay);
}

void EffectItem::Update() {
    Boom* burst = Boom::_instance.Get();
    engine::Transform* target = burst != nullptr ? burst->target.Get() : nullptr;
    if (target == nullptr ||
        engine::Vector3::Distance(transform().position(), target->position()) >= ArriveDistance) {
        return;
    }
    // The test needs no finished tween: coming within 10 units is enough, so the bit can vanish
    // before the flight has run its full 0.5 s.
    gameObject().SetActive(false);
    index = 0;
    FrameAnim* flash = burst->target == burst->DiamondPos ? burst->diamondFrame.Get()
                       : burst->target == burst->CoinPos  ? burst->coinFrame.Get()
                                                          : nullptr;
    if (flash != nullptr) {
        // Stop rewinds and Play enables again, so a flash still running from an earlier bit
        // restarts from its beginning.
        flash->Stop();
        flash->Play();
    }
}

void EffectItem::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (!collision.gameObject().CompareTag(FloorTag)) {
        return;
    }
    ++index;
    // Equality rather than "at least" makes the second contact the only one that starts a flight;
    // a third contact changes nothing but the count.
    if (index == FloorContacts) {
        DoMove();
    }
}

void EffectItem::DoMove() {
    Boom* burst = Boom::_instance.Get();
    engine::Transform* target = burst != nullptr ? burst->target.Get() : nullptr;
    if (target == nullptr) {
        engine::Debug::LogWarning("EffectItem: the burst has no target to fly to");
        return;
    }
    // After the second bounce the 1.5 s call finds the bit on its way already.
    if (isEnd) {
        return;
    }
    // Set only once a target is known, so a second bounce without a target leaves the 1.5 s call
    // free to try again.
    isEnd = true;
    // Bits meeting at the target must not push each other away from it, and gravity would drag the bit off
    // the tween's path.
    if (auto* collider = boxCollider.Get()) {
        collider->SetEnabled(false);
    }
    if (auto* body = body_.Get()) {
        body->velocity = engine::Vector2{0.0f, 0.0f};
        body->gravityScale = 0.0f;
    }
    // The target's position is read once, when the flight starts. A flight started by the timer
    // runs from 1.5 s to 2.0 s, so ToNext at 1.8 s can come before it ends.
    engine::DOMove(transform(), target->position(), MoveSeconds).SetEase(engine::Ease::OutBack);
}

void EffectItem::ToNext() {
    if (Boom* burst = Boom::_instance.Get()) {
        burst->IsToNextAward(true);
    }
}

} // namespace zereziv
