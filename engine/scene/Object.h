#pragma once

#include "engine/core/Exceptions.h"

#include <cstdint>
#include <string>
#include <type_traits>

namespace engine {

// Base of everything a handle can point at: game objects and components.
// Each live object holds one slot in a process-wide table; a slot's generation rises when its object dies,
// so a handle to a dead object reads as empty and never reaches freed memory.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::uint32_t slotIndex() const { return slot_; }
    std::uint32_t slotGeneration() const { return generation_; }
    // A stable number for this object's lifetime, unique within the process.
    std::uint64_t GetInstanceID() const { return (std::uint64_t{generation_} << 32) | slot_; }

    static Object* Resolve(std::uint32_t slot, std::uint32_t generation);

private:
    std::uint32_t slot_;
    std::uint32_t generation_;
};

// A weak handle to an object or component. It stays live until the destruction takes effect,
// then compares equal to nullptr; using an empty handle throws MissingReferenceException.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {
        if (target != nullptr) {
            const Object& object = *target;
            slot_ = object.slotIndex();
            generation_ = object.slotGeneration();
        }
    }
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U> && !std::is_same_v<T, U>>>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

    T* Get() const {
        if (generation_ == 0) {
            return nullptr;
        }
        return dynamic_cast<T*>(Object::Resolve(slot_, generation_));
    }
    // The target, or a MissingReferenceException naming its type when it is gone.
    T& Value() const {
        T* target = Get();
        if (target == nullptr) {
            throw MissingReferenceException("The object of type handle has been destroyed or was never set");
        }
        return *target;
    }
    T* operator->() const { return &Value(); }
    T& operator*() const { return Value(); }

    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator!=(std::nullptr_t) const { return Get() != nullptr; }
    template <class U> bool operator==(const Ref<U>& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

    void Reset() { *this = Ref(); }

private:
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

} // namespace engine
