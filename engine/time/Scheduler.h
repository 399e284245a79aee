#pragma once

#include "engine/time/Clock.h"
#include "engine/time/Routine.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Delayed calls and routines, keyed by the id of the component that owns them.
// Due work runs in the routine phase in due-time order, ties in scheduling order.
class Scheduler {
public:
    using OwnerId = std::uint64_t;

    explicit Scheduler(const Clock& clock) : clock_(clock) {}
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // A period below zero makes a single call.
    void Invoke(OwnerId owner, std::string method, std::function<void()> call, double delay, double period = -1.0);
    void CancelInvoke(OwnerId owner, std::string_view method);
    void CancelInvoke(OwnerId owner);
    bool IsInvoking(OwnerId owner, std::string_view method) const;
    bool IsInvoking(OwnerId owner) const;

    // Runs the routine's first step at once; the handle is empty when it ended in that step.
    RoutineHandle Start(OwnerId owner, Routine routine);
    // The routines waiting on a stopped one go on in the next routine phase, unless they ended too.
    void Stop(const RoutineHandle& handle);
    void StopAll(OwnerId owner);

    // Ends every delayed call and routine of the owner, silently.
    void EndOwner(OwnerId owner);

    // The routine phase: due delayed calls and routine resumptions.
    void RunDue();
    // Routines waiting for the end of the frame.
    void RunEndOfFrame();

    std::size_t RoutineCount() const;
    std::size_t InvokeCount() const;

private:
    struct InvokeEntry {
        OwnerId owner;
        std::string method;
        std::function<void()> call;
        double due;
        double period;
        std::uint64_t sequence;
        std::int64_t lastFiredFrame = -1;
        bool cancelled = false;
    };
    struct DueItem {
        double due;
        std::uint64_t sequence;
        std::shared_ptr<InvokeEntry> invoke;
        std::shared_ptr<RoutineState> routine;
    };

    // How a routine ended: by its own last step (or an exception in it), or by a stop from outside.
    // Either way its waiters go on: at once after a last step, in the next routine phase after a stop.
    enum class End { Completed, Stopped };

    void Step(const std::shared_ptr<RoutineState>& state);
    void Park(const std::shared_ptr<RoutineState>& state);
    void Finish(const std::shared_ptr<RoutineState>& state, End end);
    void ResumeInNextRoutinePhase(RoutineState& waiter);
    bool IsDueNow(RoutineState& state) const;
    void Compact();

    const Clock& clock_;
    std::vector<std::shared_ptr<InvokeEntry>> invokes_;
    std::vector<std::shared_ptr<RoutineState>> routines_;
    std::uint64_t nextSequence_ = 1;
    std::uint64_t nextRoutineId_ = 1;
};

} // namespace engine
