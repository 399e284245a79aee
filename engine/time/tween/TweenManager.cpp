/*
 * Keeps the list of playables, steps them each update and applies rewind, kill and complete to
 * those of a target. New nodes go to nodes_, or to made_ while an update runs, and are merged once
 * the loop is over. Killed nodes and those taken by a sequence are skipped at once but leave the
 * list only in Compact.
 */
#include "engine/time/tween/TweenManager.h"

#include "engine/core/Debug.h"
#include "engine/time/tween/Sequence.h"
#include "engine/time/tween/Tween.h"

#include <algorithm>

namespace engine {

namespace {

TweenManager* current = nullptr;

// A nested tween is driven by its sequence; stepping it here too would advance it twice.
bool Controlled(const std::shared_ptr<Playable>& node) {
    return !node->IsKilled() && !node->IsNested();
}

} // namespace

TweenManager::~TweenManager() {
    // Another manager may have been bound since, and that binding must survive.
    if (current == this) {
        current = nullptr;
    }
}

TweenManager* TweenManager::Current() {
    return current;
}

void TweenManager::SetCurrent(TweenManager* manager) {
    current = manager;
}

TweenHandle TweenManager::To(TweenProperty property, TweenValue end, float duration) {
    auto tween = std::make_shared<Tween>(std::move(property), end, duration);
    Add(tween);
    return TweenHandle(tween);
}

SequenceHandle TweenManager::CreateSequence() {
    auto sequence = std::make_shared<Sequence>();
    Add(sequence);
    return SequenceHandle(sequence);
}

void TweenManager::Add(const std::shared_ptr<Playable>& node) {
    (updating_ ? made_ : nodes_).push_back(node);
}

void TweenManager::Update(float scaledDt) {
    if (updating_) {
        Debug::LogWarning("TweenManager::Update called from inside a tween callback; ignored");
        return;
    }
    updating_ = true;
    // A negative delta counts as 0, so time never runs backwards here; nodes are still updated.
    const double dt = scaledDt > 0.0f ? scaledDt : 0.0;
    // Callbacks add to made_, never to nodes_, so indexing stays valid.
    for (std::size_t i = 0; i < nodes_.size(); ++i) {
        // The copied pointer keeps the node alive while its callbacks run. The check comes right
        // before each step, so a node killed or nested by an earlier callback is skipped in the
        // same pass.
        const std::shared_ptr<Playable> node = nodes_[i];
        if (Controlled(node)) {
            node->Update(dt);
        }
    }
    updating_ = false;
    // Appending after the older nodes keeps creation order.
    nodes_.insert(nodes_.end(), made_.begin(), made_.end());
    made_.clear();
    Compact();
}

void TweenManager::Compact() {
    std::erase_if(nodes_, [](const std::shared_ptr<Playable>& node) { return !Controlled(node); });
}

std::vector<std::shared_ptr<Playable>> TweenManager::Select(std::uint64_t target) const {
    std::vector<std::shared_ptr<Playable>> selected;
    // Searching made_ as well lets a callback reach tweens created earlier in the same update. The
    // result is a separate list, so callers can act on nodes while new ones are being added.
    for (const auto* list : {&nodes_, &made_}) {
        for (const auto& node : *list) {
            if (Controlled(node) && node->HasTarget(target)) {
                selected.push_back(node);
            }
        }
    }
    return selected;
}

int TweenManager::RewindAll(std::uint64_t target) {
    const auto selected = Select(target);
    for (const auto& node : selected) {
        node->Rewind();
        if (node->AutoKill()) {
            node->Kill();
        }
    }
    return static_cast<int>(selected.size());
}

int TweenManager::KillAll(std::uint64_t target) {
    const auto selected = Select(target);
    for (const auto& node : selected) {
        node->Kill();
    }
    return static_cast<int>(selected.size());
}

int TweenManager::CompleteAll(std::uint64_t target) {
    const auto selected = Select(target);
    for (const auto& node : selected) {
        node->Complete();
    }
    return static_cast<int>(selected.size());
}

std::size_t TweenManager::ActiveCount() const {
    // Dead and nested nodes can stay listed until the next Compact, so list sizes alone would
    // count too many.
    const auto live = [](const std::shared_ptr<Playable>& node) { return Controlled(node); };
    return static_cast<std::size_t>(std::count_if(nodes_.begin(), nodes_.end(), live) +
                                    std::count_if(made_.begin(), made_.end(), live));
}

} // namespace engine
