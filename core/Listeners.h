#pragma once

#include "core/CallBack.h"
#include "core/ChangeEvent.h"
#include "core/EventCenter.h"
#include "core/EventType.h"

#include <functional>
#include <memory>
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

    // A numbered event of the event centre.
    template <class... Args> void Add(EventType eventType, CallBack<Args...> callBack) {
        EventCenter::AddListener(eventType, callBack);
        removals_.push_back([eventType, callBack] { EventCenter::RemoveListener(eventType, callBack); });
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
    std::vector<std::function<void()>> removals_;
};

} // namespace zereziv
