#pragma once

#include "engine/time/tween/LoopType.h"
#include "engine/time/tween/PlayableHandle.h"
#include "engine/time/tween/TweenHandle.h"

#include <functional>
#include <memory>

namespace engine {

class Sequence;

// A handle to one sequence. Build it in the call that made it, before the next tween update;
// later changes to its timeline are refused with a warning.
class SequenceHandle : public PlayableHandle {
public:
    SequenceHandle() = default;

    const SequenceHandle& Append(const TweenHandle& tween) const;
    // Starts together with the previously added tween.
    const SequenceHandle& Join(const TweenHandle& tween) const;
    const SequenceHandle& Insert(float at, const TweenHandle& tween) const;
    const SequenceHandle& AppendInterval(float seconds) const;
    const SequenceHandle& PrependInterval(float seconds) const;
    const SequenceHandle& AppendCallback(std::function<void()> callback) const;
    const SequenceHandle& InsertCallback(float at, std::function<void()> callback) const;

    const SequenceHandle& SetLoops(int loops, LoopType type = LoopType::Restart) const;
    const SequenceHandle& SetAutoKill(bool autoKill) const;
    const SequenceHandle& OnUpdate(std::function<void()> callback) const;
    const SequenceHandle& OnComplete(std::function<void()> callback) const;

private:
    friend class TweenManager;

    explicit SequenceHandle(const std::shared_ptr<Sequence>& sequence);
    std::shared_ptr<Sequence> Get() const;
    // Logs why a build step was refused.
    const SequenceHandle& Checked(bool accepted, const char* what) const;
};

} // namespace engine
