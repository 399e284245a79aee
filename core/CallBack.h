#pragma once

#include "core/CallBackToken.h"

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace zereziv {

// A callback of up to five typed arguments. Two callbacks are equal when they call the same
// member function on the same target object (or carry the same token), so a listener is removed
// with a freshly built callback equal to the one it added.
template <class... Args> class CallBack {
    static_assert(sizeof...(Args) <= 5, "a callback takes at most five arguments");

public:
    template <class Target, class Method>
    requires std::is_member_function_pointer_v<Method> && std::is_invocable_v<Method, Target*, const Args&...>
    CallBack(Target* target, Method method)
        : call_([target, method](const Args&... args) { std::invoke(method, target, args...); }),
          identity_(std::make_shared<const MemberIdentity<Target, Method>>(target, method)) {}

    template <std::invocable<const Args&...> Function>
    CallBack(const CallBackToken& token, Function function)
        : call_(std::move(function)), identity_(std::make_shared<const TokenIdentity>(&token)) {}

    void operator()(const Args&... args) const { call_(args...); }

    bool operator==(const CallBack& other) const { return identity_->Equals(*other.identity_); }

private:
    class Identity {
    public:
        virtual ~Identity() = default;
        virtual bool Equals(const Identity& other) const = 0;
    };

    template <class Target, class Method> class MemberIdentity final : public Identity {
    public:
        MemberIdentity(Target* target, Method method) : target_(target), method_(method) {}
        bool Equals(const Identity& other) const override {
            const auto* same = dynamic_cast<const MemberIdentity*>(&other);
            return same != nullptr && same->target_ == target_ && same->method_ == method_;
        }

    private:
        Target* target_;
        Method method_;
    };

    class TokenIdentity final : public Identity {
    public:
        explicit TokenIdentity(const CallBackToken* token) : token_(token) {}
        bool Equals(const Identity& other) const override {
            const auto* same = dynamic_cast<const TokenIdentity*>(&other);
            return same != nullptr && same->token_ == token_;
        }

    private:
        const CallBackToken* token_;
    };

    std::function<void(const Args&...)> call_;
    std::shared_ptr<const Identity> identity_;
};

} // namespace zereziv
