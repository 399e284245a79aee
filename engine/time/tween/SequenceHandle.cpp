/*
 * Turns chained calls on a handle into calls on the sequence behind it. Each timeline call fetches
 * the sequence, tries the step and hands the outcome to Checked, which warns on a refusal. Loop,
 * auto-kill and callback options skip Checked and go straight to the sequence. With no sequence
 * behind the handle every call does nothing, and each returns the same handle, so a chain can
 * continue.
 */
#include "engine/time/tween/SequenceHandle.h"

#include "engine/core/Debug.h"
#include "engine/time/tween/Sequence.h"

#include <fmt/format.h>

namespace engine {

SequenceHandle::SequenceHandle(const std::shared_ptr<Sequence>& sequence) : PlayableHandle(sequence) {}

std::shared_ptr<Sequence> SequenceHandle::Get() const {
    // The cast is unchecked; it holds because the one constructor that takes a pointer accepts
    // only a Sequence.
    return std::static_pointer_cast<Sequence>(Controllable());
}

const SequenceHandle& SequenceHandle::Checked(bool accepted, const char* what) const {
    // The sequence is looked up again after the attempt, so a handle that yields none by then logs
    // nothing.
    if (!accepted && Get()) {
        Debug::LogWarning(
            fmt::format("Sequence {} refused: the sequence has started or the tween is not free", what));
    }
    return *this;
}

const SequenceHandle& SequenceHandle::Append(const TweenHandle& tween) const {
    const auto sequence = Get();
    // A missing sequence counts as accepted: the `||` stops before the null pointer is used, and
    // Checked stays silent. The other timeline calls rely on the same order.
    return Checked(!sequence || sequence->Append(tween.Get()), "Append");
}

const SequenceHandle& SequenceHandle::Join(const TweenHandle& tween) const {
    const auto sequence = Get();
    return Checked(!sequence || sequence->Join(tween.Get()), "Join");
}

const SequenceHandle& SequenceHandle::Insert(float at, const TweenHandle& tween) const {
    const auto sequence = Get();
    return Checked(!sequence || sequence->Insert(at, tween.Get()), "Insert");
}

const SequenceHandle& SequenceHandle::AppendInterval(float seconds) const {
    const auto sequence = Get();
    return Checked(!sequence || sequence->AppendInterval(seconds), "AppendInterval");
}

const SequenceHandle& SequenceHandle::PrependInterval(float seconds) const {
    const auto sequence = Get();
    return Checked(!sequence || sequence->PrependInterval(seconds), "PrependInterval");
}

const SequenceHandle& SequenceHandle::AppendCallback(std::function<void()> callback) const {
    const auto sequence = Get();
    return Checked(!sequence || sequence->AppendCallback(std::move(callback)), "AppendCallback");
}

const SequenceHandle& SequenceHandle::InsertCallback(float at, std::function<void()> callback) const {
    const auto sequence = Get();
    return Checked(!sequence || sequence->InsertCallback(at, std::move(callback)), "InsertCallback");
}

const SequenceHandle& SequenceHandle::SetLoops(int loops, LoopType type) const {
    // No warning comes from here, whether the sequence is missing or already playing.
    if (const auto sequence = Get()) {
        sequence->SetLoops(loops, type);
    }
    return *this;
}

const SequenceHandle& SequenceHandle::SetAutoKill(bool autoKill) const {
    if (const auto sequence = Get()) {
        sequence->SetAutoKill(autoKill);
    }
    return *this;
}

const SequenceHandle& SequenceHandle::OnUpdate(std::function<void()> callback) const {
    if (const auto sequence = Get()) {
        sequence->SetOnUpdate(std::move(callback));
    }
    return *this;
}

const SequenceHandle& SequenceHandle::OnComplete(std::function<void()> callback) const {
    if (const auto sequence = Get()) {
        sequence->SetOnComplete(std::move(callback));
    }
    return *this;
}

} // namespace engine
