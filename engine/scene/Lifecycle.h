#pragma once

#include "engine/scene/Object.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

class Behaviour;
class GameObject;
class Scheduler;

// Runs the lifecycle hooks of behaviours in the engine's order:
// Awake and OnEnable on activation, Start in the first-frame phase, Update and LateUpdate every frame,
// OnDisable on deactivation.
class Lifecycle {
public:
    explicit Lifecycle(Scheduler& scheduler) : scheduler_(scheduler) {}

    // Recomputes the hierarchy state of obj and its subtree after a change of its own flag or parent,
    // running Awake and OnEnable for objects that became active and OnDisable for those that became inactive.
    void RefreshHierarchy(GameObject& obj);
    // A component just attached to an object that may already be active.
    void ComponentAttached(Behaviour& behaviour);
    void EnabledChanged(Behaviour& behaviour);
    // The behaviour is about to be destroyed: OnDisable if enabled, OnDestroy if it ever woke.
    void RunDestroyHooks(Behaviour& behaviour, bool wasActive);
    void Forget(Behaviour& behaviour);

    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void RunLabels();
    void Compact();

    std::size_t pendingStartCount() const { return pendingStarts_.size(); }

private:
    void Wake(Behaviour& behaviour);
    void Disable(Behaviour& behaviour);
    void RunForStarted(const char* where, void (Behaviour::*hook)(), std::uint8_t hookBit);

    Scheduler& scheduler_;
    std::vector<Ref<Behaviour>> pendingStarts_;
    // A started behaviour with its frame hooks, kept beside it so that a frame skips the empty ones unread.
    struct Started {
        Behaviour* behaviour = nullptr;
        std::uint8_t frameHooks = 0;
    };
    std::vector<Started> started_; // in the order Start ran; no behaviour where one was destroyed
    bool needsCompact_ = false;
};

} // namespace engine
