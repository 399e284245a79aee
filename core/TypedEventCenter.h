#pragma once

#include "core/CallBack.h"
#include "core/EventCenterTexts.h"
#include "core/MulticastCallBack.h"
#include "engine/core/TypeName.h"
#include "engine/text/EnumNames.h"

#include <any>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>

namespace zereziv {

// A process-wide message switch over one set of event numbers: under each event one list of callbacks
// of one exact type. It is never cleared, so every object removes the listeners it added. Each game
// keeps its own numbers, so each has its own table.
template <engine::NamedEnum Event> class TypedEventCenter {
public:
    TypedEventCenter() = delete;

    template <class... Args> static void AddListener(Event eventType, CallBack<Args...> callBack) {
        Entry& entry = Table()[eventType];
        if (entry.value.has_value() && Stored<Args...>(entry) == nullptr) {
            EventCenterTexts::FailAdding(engine::EnumToString(eventType), entry.typeName,
                                         engine::TypeName<CallBack<Args...>>());
        }
        const auto* stored = Stored<Args...>(entry);
        entry.value =
            (stored != nullptr ? *stored : MulticastCallBack<Args...>()).Combine(std::move(callBack));
        entry.typeName = engine::TypeName<CallBack<Args...>>();
    }

    template <class... Args> static void RemoveListener(Event eventType, const CallBack<Args...>& callBack) {
        auto& table = Table();
        const auto found = table.find(eventType);
        if (found == table.end()) {
            EventCenterTexts::LogNoEntry(engine::EnumToString(eventType));
            return;
        }
        // An entry leaves the table with its last callback, so a stored one is never empty.
        Entry& entry = found->second;
        if (const auto* stored = Stored<Args...>(entry); stored == nullptr) {
            EventCenterTexts::FailRemoving(engine::EnumToString(eventType), entry.typeName,
                                           engine::TypeName<CallBack<Args...>>());
        } else if (const auto rest = stored->Remove(callBack); rest.Empty()) {
            entry.value.reset();
        } else {
            entry.value = rest;
        }
        if (!entry.value.has_value()) {
            table.erase(found);
        }
    }

    // The argument types are those of the arguments, except that a text literal counts as std::string.
    template <class... Args> static void Broadcast(Event eventType, const Args&... args) {
        Call<Argument<Args>...>(eventType, args...);
    }

private:
    struct Entry {
        std::any value; // a MulticastCallBack with at least one callback
        std::string typeName;
    };

    template <class T>
    using Argument = std::conditional_t<std::is_same_v<std::decay_t<T>, const char*> ||
                                            std::is_same_v<std::decay_t<T>, char*>,
                                        std::string, std::decay_t<T>>;

    template <class... Args> static const MulticastCallBack<Args...>* Stored(const Entry& entry) {
        return std::any_cast<MulticastCallBack<Args...>>(&entry.value);
    }

    template <class... Args> static void Call(Event eventType, const Args&... args) {
        auto& table = Table();
        const auto found = table.find(eventType);
        if (found == table.end()) {
            return;
        }
        const auto* stored = Stored<Args...>(found->second);
        if (stored == nullptr) {
            EventCenterTexts::FailBroadcast(engine::EnumToString(eventType));
        }
        // A copy: listeners may add or remove while this broadcast's callbacks run.
        const MulticastCallBack<Args...> snapshot = *stored;
        snapshot.Invoke(args...);
    }

    static std::unordered_map<Event, Entry>& Table() {
        static std::unordered_map<Event, Entry> table;
        return table;
    }
};

} // namespace zereziv
