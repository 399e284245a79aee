#pragma once

#include "core/CallBack.h"

#include <memory>
#include <utility>
#include <vector>

namespace zereziv {

// An ordered list of callbacks of one type, or empty. A value never changes: combining and
// removing make new values, so a call in progress keeps the list it started with.
template <class... Args> class MulticastCallBack {
public:
    MulticastCallBack() = default;

    bool Empty() const { return list_ == nullptr; }

    // The callback runs after the ones already in the list; an equal one added twice runs twice.
    MulticastCallBack Combine(CallBack<Args...> callBack) const {
        auto list = list_ ? std::make_shared<std::vector<CallBack<Args...>>>(*list_)
                          : std::make_shared<std::vector<CallBack<Args...>>>();
        list->push_back(std::move(callBack));
        return MulticastCallBack(std::move(list));
    }

    // Takes out the last callback equal to this one; the same value when there is none.
    MulticastCallBack Remove(const CallBack<Args...>& callBack) const {
        if (!list_) {
            return *this;
        }
        for (auto it = list_->rbegin(); it != list_->rend(); ++it) {
            if (*it == callBack) {
                if (list_->size() == 1) {
                    return MulticastCallBack();
                }
                auto list = std::make_shared<std::vector<CallBack<Args...>>>(*list_);
                list->erase(list->begin() + (list_->rend() - it - 1));
                return MulticastCallBack(std::move(list));
            }
        }
        return *this;
    }

    // Calls every callback in order; an exception leaves here and skips the later ones.
    void Invoke(const Args&... args) const {
        const auto list = list_;
        if (!list) {
            return;
        }
        for (const CallBack<Args...>& callBack : *list) {
            callBack(args...);
        }
    }

private:
    explicit MulticastCallBack(std::shared_ptr<const std::vector<CallBack<Args...>>> list)
        : list_(std::move(list)) {}

    std::shared_ptr<const std::vector<CallBack<Args...>>> list_;
};

} // namespace zereziv
