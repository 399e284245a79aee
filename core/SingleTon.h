#pragma once

#include <memory>
#include <utility>

namespace zereziv {

// The record of every manager made through SingleTon, so that one call drops them all.
class SingleTons {
public:
    SingleTons() = delete;

    // Drops every manager made so far: the next use of each makes a fresh one.
    static void DropAll();

private:
    template <class T> friend class SingleTon;
    static void Made(void (*drop)());
};

// One shared instance of a plain manager class, made on first use. Storing an empty value drops
// it, so the next use makes a fresh one; holders of the old instance keep it alive until they let
// go of it.
template <class T> class SingleTon {
public:
    static std::shared_ptr<T> Instance() {
        if (!instance_) {
            instance_ = std::make_shared<T>();
            SingleTons::Made(&Drop);
        }
        return instance_;
    }

    static void SetInstance(std::shared_ptr<T> value) {
        instance_ = std::move(value);
        if (instance_) {
            SingleTons::Made(&Drop);
        }
    }

private:
    static void Drop() { instance_.reset(); }

    inline static std::shared_ptr<T> instance_;
};

} // namespace zereziv
