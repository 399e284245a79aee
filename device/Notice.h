#pragma once

#include "device/HandlerKey.h"

#include <functional>
#include <utility>
#include <vector>

namespace engine::device {

// A notice with subscribe and unsubscribe by handler identity. Handlers stay subscribed after
// they have run. Raise calls the handlers subscribed at that moment, in subscription order; an
// exception leaves Raise and skips the later handlers, as it does in a multicast call.
template <class... Args> class Notice {
public:
    using Callback = std::function<void(Args...)>;

    // Subscribing the same key twice makes it run twice, as adding a delegate twice does.
    void Subscribe(HandlerKey key, Callback callback) {
        handlers_.push_back({std::move(key), std::move(callback)});
    }

    // Removes the latest subscription with this key; false when there is none.
    bool Unsubscribe(const HandlerKey& key) {
        for (auto it = handlers_.rbegin(); it != handlers_.rend(); ++it) {
            if (it->key == key) {
                handlers_.erase(std::next(it).base());
                return true;
            }
        }
        return false;
    }

    bool IsSubscribed(const HandlerKey& key) const {
        for (const auto& handler : handlers_) {
            if (handler.key == key) {
                return true;
            }
        }
        return false;
    }

    void Raise(const Args&... args) const {
        // A handler may subscribe or unsubscribe while it runs.
        const auto snapshot = handlers_;
        for (const auto& handler : snapshot) {
            handler.callback(args...);
        }
    }

private:
    struct Handler {
        HandlerKey key;
        Callback callback;
    };
    std::vector<Handler> handlers_;
};

} // namespace engine::device
