/*
 * Moves behaviours through their hooks by means of flags kept on each one, so that Awake and Start
 * run at most once and OnDisable only follows an OnEnable. Activation, attachment and enabling
 * lead to Wake, which queues a behaviour in pendingStarts_; RunStarts moves it on to started_, and
 * the per-frame runs walk that list. Forget blanks the entry of a destroyed behaviour, and Compact
 * later closes the gaps.
 */
#include "engine/scene/Lifecycle.h"

#include "engine/core/Guard.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Scheduler.h"

#include <algorithm>

namespace engine {

// An unchanged result ends the call at once: the children depend on obj only through this state,
// so their subtree needs no visit.
void Lifecycle::RefreshHierarchy(GameObject& obj) {
    const Transform* parent = obj.transform().parent();
    const bool parentActive = parent == nullptr || parent->gameObject().activeInHierarchy();
    const bool nowActive = obj.activeSelf() && parentActive;
    if (nowActive == obj.activeInHierarchy_) {
        return;
    }
    // Stored before any hook runs, because Wake reads it and a nested refresh from a hook compares
    // against it.
    obj.activeInHierarchy_ = nowActive;
    // Liveness checks only: an untyped handle needs no cast.
    const auto objRef = Ref<Object>(&obj);
    if (nowActive) {
        for (std::size_t i = 0; i < obj.components_.size(); ++i) {
            // A hook of one component can switch obj off again; the components after it are then
            // not woken.
            if (!objRef || !obj.activeInHierarchy_) {
                return;
            }
            if (auto* behaviour = obj.components_[i]->AsBehaviour()) {
                Wake(*behaviour);
            }
        }
    } else {
        for (std::size_t i = 0; i < obj.components_.size(); ++i) {
            if (auto* behaviour = obj.components_[i]->AsBehaviour()) {
                Disable(*behaviour);
                // Done only when the object becomes inactive: clearing enabled_ alone goes through
                // EnabledChanged, which leaves the scheduler untouched.
                scheduler_.StopAll(behaviour->GetInstanceID());
            }
        }
    }
    if (!objRef) {
        return;
    }
    // Hooks may reparent or add children; walk a snapshot and skip what left.
    auto children = obj.transform().children();
    for (Transform* child : children) {
        if (child->parent() == &obj.transform()) {
            RefreshHierarchy(child->gameObject());
        }
    }
}

// Each flag is set before its hook, so a hook that leads back here does not run a second time.
// Awake runs even when enabled_ is false, which holds back only OnEnable.
void Lifecycle::Wake(Behaviour& behaviour) {
    const auto ref = Ref<Object>(&behaviour);
    if (!behaviour.awoken_) {
        behaviour.awoken_ = true;
        Guarded("Awake", [&] { behaviour.Awake(); });
    }
    if (!ref || !behaviour.gameObject().activeInHierarchy_) {
        return;
    }
    if (behaviour.enabled_ && !behaviour.enableCalled_) {
        behaviour.enableCalled_ = true;
        Guarded("OnEnable", [&] { behaviour.OnEnable(); });
    }
    // A disabled behaviour is queued too, and RunStarts keeps it waiting until it is enabled and
    // active.
    if (ref && !behaviour.started_ && !behaviour.startQueued_) {
        behaviour.startQueued_ = true;
        pendingStarts_.emplace_back(&behaviour);
    }
}

void Lifecycle::Disable(Behaviour& behaviour) {
    if (behaviour.enableCalled_) {
        behaviour.enableCalled_ = false;
        Guarded("OnDisable", [&] { behaviour.OnDisable(); });
    }
}

void Lifecycle::ComponentAttached(Behaviour& behaviour) {
    if (behaviour.gameObject().activeInHierarchy_) {
        Wake(behaviour);
    }
}

void Lifecycle::EnabledChanged(Behaviour& behaviour) {
    // Nothing is lost by returning here, since Wake reads enabled_ when the object becomes active.
    if (!behaviour.awoken_ || !behaviour.gameObject().activeInHierarchy_) {
        return;
    }
    if (behaviour.enabled_) {
        Wake(behaviour);
    } else {
        Disable(behaviour);
    }
}

void Lifecycle::RunDestroyHooks(Behaviour& behaviour, bool wasActive) {
    const auto ref = Ref<Behaviour>(&behaviour);
    if (wasActive) {
        Disable(behaviour);
    }
    if (ref && behaviour.awoken_) {
        Guarded("OnDestroy", [&] { behaviour.OnDestroy(); });
    }
}

void Lifecycle::Forget(Behaviour& behaviour) {
    if (behaviour.startedIndex_ != SIZE_MAX) {
        // Blanked rather than erased, so that a walk of started_ in progress keeps its indexes.
        // SIZE_MAX marks a behaviour without an entry.
        started_[behaviour.startedIndex_].behaviour = nullptr;
        behaviour.startedIndex_ = SIZE_MAX;
        needsCompact_ = true;
    }
}

void Lifecycle::RunStarts() {
    // Starts queued during this phase run in it too.
    std::vector<Ref<Behaviour>> waiting;
    for (std::size_t i = 0; i < pendingStarts_.size(); ++i) {
        Behaviour* behaviour = pendingStarts_[i].Get();
        if (behaviour == nullptr || behaviour->started_) {
            continue;
        }
        if (!behaviour->enabled_ || !behaviour->gameObject().activeInHierarchy_) {
            // startQueued_ stays set, so Wake adds no second entry in the meantime.
            waiting.push_back(pendingStarts_[i]);
            continue;
        }
        behaviour->started_ = true;
        behaviour->startQueued_ = false;
        behaviour->startedIndex_ = started_.size();
        // Recorded before Start runs, so that Forget finds the entry even when called from within
        // Start.
        started_.push_back({behaviour, behaviour->frameHooks_});
        Guarded("Start", [&] { behaviour->Start(); });
    }
    pendingStarts_ = std::move(waiting);
}

void Lifecycle::RunForStarted(const char* where, void (Behaviour::*hook)(), std::uint8_t hookBit) {
    // Start runs only in its own phase, so this list does not grow while it is walked.
    for (std::size_t i = 0; i < started_.size(); ++i) {
        if ((started_[i].frameHooks & hookBit) == 0) {
            continue;
        }
        Behaviour* behaviour = started_[i].behaviour;
        if (behaviour != nullptr && behaviour->enabled_ && behaviour->gameObject().activeInHierarchy_) {
            Guarded(where, [&] { (behaviour->*hook)(); });
        }
    }
}

void Lifecycle::RunUpdates() { RunForStarted("Update", &Behaviour::Update, Behaviour::UpdateHook); }
void Lifecycle::RunLateUpdates() { RunForStarted("LateUpdate", &Behaviour::LateUpdate, Behaviour::LateUpdateHook); }
void Lifecycle::RunLabels() { RunForStarted("OnGUI", &Behaviour::OnGUI, Behaviour::LabelHook); }

// Must not run during a walk of started_, since erasing shifts entries. With A, a blank and C, C
// moves from index 2 to 1, and its startedIndex_ is rewritten so that Forget blanks the right
// entry.
void Lifecycle::Compact() {
    if (!needsCompact_) {
        return;
    }
    needsCompact_ = false;
    std::erase_if(started_, [](const Started& started) { return started.behaviour == nullptr; });
    for (std::size_t i = 0; i < started_.size(); ++i) {
        started_[i].behaviour->startedIndex_ = i;
    }
}

} // namespace engine
