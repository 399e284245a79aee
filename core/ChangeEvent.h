#pragma once

#include "core/CallBack.h"
#include "core/MulticastCallBack.h"

#include <utility>

namespace zereziv {

// An event that anyone may subscribe to and only its owner raises. A raise reaches the handlers
// subscribed when it starts, in subscription order; a handler subscribed twice runs twice.
template <class Owner, class... Args> class ChangeEvent {
public:
    void Add(CallBack<Args...> handler) { handlers_ = handlers_.Combine(std::move(handler)); }
    void Remove(const CallBack<Args...>& handler) { handlers_ = handlers_.Remove(handler); }

private:
    friend Owner;

    void Raise(const Args&... args) const { handlers_.Invoke(args...); }

    MulticastCallBack<Args...> handlers_;
};

} // namespace zereziv
