/*
 * Passes chained options to the tween behind the handle, as long as it still stands on its own.
 * Each setter asks Editable for the tween and does nothing when that returns null, then returns
 * the handle for the next call.
 */
#include "engine/time/tween/TweenHandle.h"

#include "engine/core/Debug.h"
#include "engine/time/tween/Tween.h"

namespace engine {

TweenHandle::TweenHandle(const std::shared_ptr<Tween>& tween) : PlayableHandle(tween) {}

std::shared_ptr<Tween> TweenHandle::Get() const {
    return std::static_pointer_cast<Tween>(Live());
}

std::shared_ptr<Tween> TweenHandle::Editable() const {
    std::shared_ptr<Tween> tween = Get();
    // A sequence places a tween by the options it had on joining, so later edits are dropped with
    // a warning. A null tween skips this branch and comes back silently.
    if (tween && tween->IsNested()) {
        Debug::LogWarning("A tween inside a sequence keeps the options it had when it was added");
        return nullptr;
    }
    return tween;
}

const TweenHandle& TweenHandle::SetEase(Ease ease) const {
    if (auto tween = Editable()) {
        tween->SetEase(ease);
    }
    return *this;
}

const TweenHandle& TweenHandle::SetDelay(float seconds) const {
    if (auto tween = Editable()) {
        tween->SetDelay(seconds);
    }
    return *this;
}

const TweenHandle& TweenHandle::SetLoops(int loops, LoopType type) const {
    if (auto tween = Editable()) {
        tween->SetLoops(loops, type);
    }
    return *this;
}

const TweenHandle& TweenHandle::SetRelative(bool relative) const {
    // Works only until the start value is captured, since the tween computes its end once. The end
    // resolver has the same limit.
    if (auto tween = Editable()) {
        tween->SetRelative(relative);
    }
    return *this;
}

const TweenHandle& TweenHandle::SetAutoKill(bool autoKill) const {
    if (auto tween = Editable()) {
        tween->SetAutoKill(autoKill);
    }
    return *this;
}

const TweenHandle& TweenHandle::SetEndResolver(EndResolver resolver) const {
    if (auto tween = Editable()) {
        tween->SetEndResolver(std::move(resolver));
    }
    return *this;
}

const TweenHandle& TweenHandle::OnUpdate(std::function<void()> callback) const {
    if (auto tween = Editable()) {
        tween->SetOnUpdate(std::move(callback));
    }
    return *this;
}

const TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) const {
    if (auto tween = Editable()) {
        tween->SetOnComplete(std::move(callback));
    }
    return *this;
}

} // namespace engine
