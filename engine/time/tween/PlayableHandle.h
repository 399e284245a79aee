#pragma once

#include <memory>

namespace engine {

class Playable;

// A safe reference to a tween or a sequence. Once it is killed or finished and dropped, every
// operation does nothing and IsActive reads false. Parts of a sequence ignore these operations:
// they are controlled through their sequence.
class PlayableHandle {
public:
    PlayableHandle() = default;

    void Play() const;
    void Pause() const;
    void PlayForward() const;
    void PlayBackwards() const;
    void Restart() const;
    void Rewind() const;
    void Complete() const;
    void Kill() const;

    // A part of a sequence plays while its sequence plays.
    bool IsPlaying() const;
    bool IsActive() const;

protected:
    explicit PlayableHandle(std::weak_ptr<Playable> node) : node_(std::move(node)) {}
    // The node while it lives and has not been killed.
    std::shared_ptr<Playable> Live() const;
    // The node when it may be controlled directly (alive and not inside a sequence).
    std::shared_ptr<Playable> Controllable() const;

private:
    std::weak_ptr<Playable> node_;
};

} // namespace engine
