/*
 * Forwards control calls to a tween or sequence held by weak pointer. Each call locks the pointer
 * first, and the resulting shared pointer keeps the node alive until the call returns, even if a
 * callback drops its last other owner. Control goes through Controllable, which leaves out parts
 * of a sequence; the queries use Live and so still answer for them.
 */
#include "engine/time/tween/PlayableHandle.h"

#include "engine/time/tween/Playable.h"

namespace engine {

std::shared_ptr<Playable> PlayableHandle::Live() const {
    std::shared_ptr<Playable> node = node_.lock();
    // A killed node can still be held elsewhere, so a successful lock alone does not make it live.
    if (!node || node->IsKilled()) {
        return nullptr;
    }
    return node;
}

std::shared_ptr<Playable> PlayableHandle::Controllable() const {
    std::shared_ptr<Playable> node = Live();
    if (!node || node->IsNested()) {
        return nullptr;
    }
    return node;
}

void PlayableHandle::Play() const {
    if (auto node = Controllable()) {
        node->Play();
    }
}

void PlayableHandle::Pause() const {
    if (auto node = Controllable()) {
        node->Pause();
    }
}

void PlayableHandle::PlayForward() const {
    if (auto node = Controllable()) {
        node->PlayForward();
    }
}

void PlayableHandle::PlayBackwards() const {
    if (auto node = Controllable()) {
        node->PlayBackwards();
    }
}

void PlayableHandle::Restart() const {
    if (auto node = Controllable()) {
        node->Restart();
    }
}

void PlayableHandle::Rewind() const {
    if (auto node = Controllable()) {
        node->Rewind();
    }
}

void PlayableHandle::Complete() const {
    if (auto node = Controllable()) {
        node->Complete();
    }
}

void PlayableHandle::Kill() const {
    if (auto node = Controllable()) {
        node->Kill();
    }
}

bool PlayableHandle::IsPlaying() const {
    const auto node = Live();
    if (!node) {
        return false;
    }
    // A part's own playing flag starts true and does not follow the sequence's pauses, so the
    // owner answers.
    if (const auto owner = node->Owner()) {
        return owner->IsPlaying();
    }
    return node->IsPlaying();
}

bool PlayableHandle::IsActive() const {
    return Live() != nullptr;
}

} // namespace engine
