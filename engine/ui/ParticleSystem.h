#pragma once

#include "engine/scene/Component.h"

namespace engine {

// The state of a particle effect; nothing is simulated. Playing emits for the duration (again and again when
// looping); after emission stops, the live particles take their lifetime to finish.
class ParticleSystem : public MonoBehaviour {
public:
    float duration = 5.0f;
    bool loop = true;
    float startLifetime = 5.0f;
    bool playOnAwake = true;

    void Play();
    // Emission stops; isPlaying stays true while the live particles finish.
    void StopEmitting();
    // Emission stops and the live particles are cleared.
    void StopEmittingAndClear();
    void Clear() { remainingLife_ = 0.0f; }

    bool isPlaying() const { return emitting_ || remainingLife_ > 0.0f; }
    bool isEmitting() const { return emitting_; }
    bool isStopped() const { return !isPlaying(); }

    void Awake() override;
    void Update() override;

private:
    bool emitting_ = false;
    float emittedFor_ = 0.0f;
    float remainingLife_ = 0.0f;
};

} // namespace engine
