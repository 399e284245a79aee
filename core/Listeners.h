#pragma once

#include "core/CallBack.h"
#include "core/ChangeEvent.h"
#include "core/EventCenter.h"
#include "core/EventType.h"
#include "merge/core/EventCenter.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace zereziv {

// What one component listens to. Each Add subscribes; everything added is removed together when the
// holder goes (a member goes with its component), so no listener outlives the object it calls.
class Listeners {
public:
    Listeners() = default;
    ~Listeners() { RemoveAll(); }
    Listeners(const Listeners&) = delete;
    Listeners& operator=(const Listeners&) = delete;

    // A numbered event of the dress-up game's event centre.
    template <class... Args> void Add(EventType eventType, CallBack<Args...> callBack) {
        AddTo<EventCenter>(eventType, std::move(callBack));
    }

    // A numbered event of the merge game's event centre.
    template <class... Args> void Add(Qam_Cat::EventType eventType, CallBack<Args...> callBack) {
        AddTo<Qam_Cat::EventCenter>(eventType, std::move(callBack));
    }

    // A change event of a shared manager. A manager dropped in the meantime has taken its handlers along.
    template <class Owner, class... Args>
    void Add(const std::shared_ptr<Owner>& owner, ChangeEvent<Owner, Args...> Owner::*event,
             CallBack<Args...> callBack) {
        ((*owner).*event).Add(callBack);
        removals_.push_back([manager = std::weak_ptr<Owner>(owner), event, callBack] {
            if (const auto live = manager.lock()) {
                ((*live).*event).Remove(callBack);
            }
        });
    }

    // Removes everything added so far, newest first.
    void RemoveAll();

private:
    template <class Center, class Event, class... Args>
    void AddTo(Event eventType, CallBack<Args...> callBack) {
        Center::AddListener(eventType, callBack);
        removals_.push_back([eventType, callBack] { Center::RemoveListener(eventType, callBack); });
    }

    std::vector<std::function<void()>> removals_;
};

} // namespace zereziv
