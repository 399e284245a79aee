#pragma once

#include "engine/scene/Object.h"
#include "engine/ui/PersistentCall.h"

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

// A widget event (a click, a changed value). Persistent calls, authored in data, run first and stay;
// listeners added in code run after them in the order they were added, duplicates included. An invocation
// runs the calls and listeners there were when it began.
template <class... Args> class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    std::vector<PersistentCall> persistentCalls;

    void AddListener(Listener listener) {
        listeners_.push_back(std::make_shared<const Entry>(Entry{std::move(listener), {}}));
    }
    // A listener that RemoveListener can find again by its target and method.
    // A listener on a component or object is skipped once its target is destroyed.
    template <class T> void AddListener(T& target, void (T::*method)(Args...)) {
        Listener call;
        if constexpr (std::is_base_of_v<Object, T>) {
            call = [self = Ref<T>(&target), method](Args... args) {
                if (T* live = self.Get()) {
                    (live->*method)(args...);
                }
            };
        } else {
            call = [self = &target, method](Args... args) { (self->*method)(args...); };
        }
        listeners_.push_back(std::make_shared<const Entry>(Entry{std::move(call), KeyOf(target, method)}));
    }
    // Removes every listener added with that target and method.
    template <class T> void RemoveListener(T& target, void (T::*method)(Args...)) {
        const Key key = KeyOf(target, method);
        std::erase_if(listeners_, [&](const auto& entry) { return entry->key == key; });
    }
    // Removes the listeners added in code; the persistent calls stay.
    void RemoveAllListeners() { listeners_.clear(); }

    void Invoke(Args... args) {
        const auto calls = persistentCalls;
        const auto listeners = listeners_;
        for (const auto& call : calls) {
            call.Invoke();
        }
        for (const auto& entry : listeners) {
            entry->call(args...);
        }
    }

    std::size_t listenerCount() const { return listeners_.size(); }
    int GetPersistentEventCount() const { return static_cast<int>(persistentCalls.size()); }

private:
    struct Key {
        const void* target = nullptr;
        std::string member;
        bool operator==(const Key&) const = default;
    };
    struct Entry {
        Listener call;
        Key key;
    };

    template <class T, class M> static Key KeyOf(T& target, M method) {
        std::string bytes(sizeof(M), '\0');
        std::memcpy(bytes.data(), &method, sizeof(M));
        return Key{&target, std::move(bytes)};
    }

    std::vector<std::shared_ptr<const Entry>> listeners_;
};

} // namespace engine
