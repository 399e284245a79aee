#pragma once

#include "engine/core/AsyncOperation.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class Routine;
struct RoutineState;

// What a suspended routine waits for; the scheduler reads it after each step.
struct WaitRequest {
    enum class Kind { NextFrame, Seconds, RealSeconds, EndOfFrame, Until, Operation, Inner, Handle };
    Kind kind = Kind::NextFrame;
    double seconds = 0.0;
    std::function<bool()> until;
    std::shared_ptr<AsyncOperation> operation;
    std::shared_ptr<RoutineState> inner;
};

// A routine body: a coroutine that the scheduler steps. Its first step runs inside the call that starts it.
// Routines are written as member functions returning Routine; they wait with `co_await` on the
// awaitables below. GCC 12 mishandles co_await operands that own resources (it may destroy such a
// temporary twice), so the awaiters hold only plain values and pointers; keep operands that way.
class Routine {
public:
    struct promise_type {
        WaitRequest wait;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    explicit operator bool() const { return static_cast<bool>(handle_); }
    Handle Release() { return std::exchange(handle_, {}); }

    // Awaiting a routine runs it nested on the same host; the outer one resumes when it ends.
    bool await_ready() const noexcept { return false; }
    template <class P> void await_suspend(std::coroutine_handle<P> outer);
    void await_resume() const noexcept {}

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    void Reset() {
        if (handle_) {
            handle_.destroy();
            handle_ = {};
        }
    }
    Handle handle_;
};

// The scheduler-side record of one running routine.
struct RoutineState {
    std::uint64_t id = 0;
    std::uint64_t owner = 0;
    Routine::Handle coroutine;
    Routine pendingInner; // a nested routine handed over by co_await, started by the scheduler
    std::int64_t scheduledFrame = 0;
    double due = 0.0;
    std::uint64_t sequence = 0;
    bool running = false;
    bool stopRequested = false;
    bool finished = false;
    std::vector<std::weak_ptr<RoutineState>> waiters;

    ~RoutineState() {
        if (coroutine) {
            coroutine.destroy();
        }
    }
};

// A weak reference to a started routine; empty once it has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state_(std::move(state)) {}

    bool IsRunning() const {
        auto s = state_.lock();
        return s && !s->finished && !s->stopRequested;
    }
    std::shared_ptr<RoutineState> Lock() const { return state_.lock(); }
    explicit operator bool() const { return IsRunning(); }

    // Awaiting a handle waits until that routine ends.
    bool await_ready() const noexcept { return !IsRunning(); }
    template <class P> void await_suspend(std::coroutine_handle<P> outer) {
        auto& wait = outer.promise().wait;
        wait = WaitRequest{};
        wait.kind = WaitRequest::Kind::Handle;
        wait.inner = state_.lock();
    }
    void await_resume() const noexcept {}

private:
    std::weak_ptr<RoutineState> state_;
};

namespace detail {
template <class P> void SetWait(std::coroutine_handle<P> h, WaitRequest::Kind kind, double seconds = 0.0) {
    auto& wait = h.promise().wait;
    wait = WaitRequest{};
    wait.kind = kind;
    wait.seconds = seconds;
}
} // namespace detail

template <class P> void Routine::await_suspend(std::coroutine_handle<P> outer) {
    detail::SetWait(outer, WaitRequest::Kind::Inner);
    outer.promise().wait.inner = std::make_shared<RoutineState>();
    outer.promise().wait.inner->pendingInner = std::move(*this);
}

// Resumes in the next frame's routine phase.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    template <class P> void await_suspend(std::coroutine_handle<P> h) { detail::SetWait(h, WaitRequest::Kind::NextFrame); }
    void await_resume() const noexcept {}
};

// Resumes once this much scaled game time has passed; never in the same frame.
struct WaitForSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    template <class P> void await_suspend(std::coroutine_handle<P> h) {
        detail::SetWait(h, WaitRequest::Kind::Seconds, seconds);
    }
    void await_resume() const noexcept {}
};

// Resumes once this much unscaled real time has passed.
struct WaitForSecondsRealtime {
    float seconds;
    bool await_ready() const noexcept { return false; }
    template <class P> void await_suspend(std::coroutine_handle<P> h) {
        detail::SetWait(h, WaitRequest::Kind::RealSeconds, seconds);
    }
    void await_resume() const noexcept {}
};

// Resumes at the end of this frame, after layout and drawing.
struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    template <class P> void await_suspend(std::coroutine_handle<P> h) { detail::SetWait(h, WaitRequest::Kind::EndOfFrame); }
    void await_resume() const noexcept {}
};

// Resumes in the first routine phase in which the condition holds: a flag, or a const member function
// of an object that outlives the wait:
//   co_await WaitUntil(ready);
//   co_await WaitUntil::Call<&Store::IsInitialised>(this);
struct WaitUntil {
    bool (*test)(const void*) = nullptr;
    const void* context = nullptr;

    explicit WaitUntil(const bool& flag)
        : test([](const void* c) { return *static_cast<const bool*>(c); }), context(&flag) {}
    template <auto Method, class T> static WaitUntil Call(const T* object) {
        WaitUntil wait;
        wait.test = [](const void* c) { return (static_cast<const T*>(c)->*Method)(); };
        wait.context = object;
        return wait;
    }

    bool await_ready() const noexcept { return false; }
    template <class P> void await_suspend(std::coroutine_handle<P> h) {
        detail::SetWait(h, WaitRequest::Kind::Until);
        h.promise().wait.until = [t = test, c = context] { return t(c); };
    }
    void await_resume() const noexcept {}

private:
    WaitUntil() = default;
};

// Resumes in the routine phase of the frame in which the operation completes.
// It keeps only a plain pointer, so that the awaiter itself is trivially destructible.
struct WaitFor {
    AsyncOperation* operation;
    template <class T> WaitFor(const std::shared_ptr<T>& op) : operation(op.get()) {}
    bool await_ready() const noexcept { return false; }
    template <class P> void await_suspend(std::coroutine_handle<P> h) {
        detail::SetWait(h, WaitRequest::Kind::Operation);
        if (operation != nullptr) {
            h.promise().wait.operation = operation->shared_from_this();
        }
    }
    void await_resume() const noexcept {}
};

} // namespace engine
