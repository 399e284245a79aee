#pragma once

#include "engine/time/tween/Ease.h"
#include "engine/time/tween/LoopType.h"
#include "engine/time/tween/PlayableHandle.h"
#include "engine/time/tween/TweenValue.h"

#include <functional>
#include <memory>

namespace engine {

class Tween;

// A handle to one tween. The options chain: h.SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo).
// Options are read when they matter: the relative flag and the end resolver when the start value
// is captured. Once the tween sits in a sequence its options are fixed.
class TweenHandle : public PlayableHandle {
public:
    TweenHandle() = default;

    const TweenHandle& SetEase(Ease ease) const;
    const TweenHandle& SetDelay(float seconds) const;
    const TweenHandle& SetLoops(int loops, LoopType type = LoopType::Restart) const;
    const TweenHandle& SetRelative(bool relative = true) const;
    const TweenHandle& SetAutoKill(bool autoKill) const;
    const TweenHandle& SetEndResolver(EndResolver resolver) const;
    const TweenHandle& OnUpdate(std::function<void()> callback) const;
    const TweenHandle& OnComplete(std::function<void()> callback) const;

private:
    friend class TweenManager;
    friend class SequenceHandle;

    explicit TweenHandle(const std::shared_ptr<Tween>& tween);
    std::shared_ptr<Tween> Get() const;
    std::shared_ptr<Tween> Editable() const;
};

} // namespace engine
