#pragma once

#include <memory>
#include <utility>

namespace zereziv {

// One shared instance of a plain manager class, made on first use. Storing an empty value drops
// it, so the next use makes a fresh one; holders of the old instance keep it alive until they let
// go of it.
template <class T> class SingleTon {
public:
    static std::shared_ptr<T> Instance() {
        if (!instance_) {
            instance_ = std::make_shared<T>();
        }
        return instance_;
    }

    static void SetInstance(std::shared_ptr<T> value) { instance_ = std::move(value); }

private:
    inline static std::shared_ptr<T> instance_;
};

} // namespace zereziv
