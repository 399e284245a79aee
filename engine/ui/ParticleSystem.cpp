/*
 * Tracks emission and the wind-down after it with two timers: Update counts emittedFor_ up while
 * emitting, then counts remainingLife_ down once StopEmitting has filled it.
 */
#include "engine/ui/ParticleSystem.h"

#include "engine/scene/World.h"

namespace engine {

void ParticleSystem::Awake() {
    if (playOnAwake) {
        Play();
    }
}

void ParticleSystem::Play() {
    // Calling Play during emission does not restart the duration.
    if (!emitting_) {
        emittedFor_ = 0.0f;
    }
    emitting_ = true;
}

void ParticleSystem::StopEmitting() {
    // Without this test a repeated stop would refill the remaining life.
    if (emitting_) {
        emitting_ = false;
        remainingLife_ = startLifetime;
    }
}

void ParticleSystem::StopEmittingAndClear() {
    emitting_ = false;
    remainingLife_ = 0.0f;
}

void ParticleSystem::Update() {
    const float dt = world().clock().deltaTime();
    if (emitting_) {
        emittedFor_ += dt;
        if (!loop && emittedFor_ >= duration) {
            StopEmitting();
        }
        return;
    }
    if (remainingLife_ > 0.0f) {
        remainingLife_ -= dt;
    }
}

} // namespace engine
