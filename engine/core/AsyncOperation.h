#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace engine {

// Something that finishes in a later frame: a web request, a scene load, an asynchronous resource load.
// It is always made with std::make_shared. Routines wait on it; completion callbacks run once, on the main thread, when it is marked done.
class AsyncOperation : public std::enable_shared_from_this<AsyncOperation> {
public:
    virtual ~AsyncOperation() = default;

    bool IsDone() const { return done_; }
    float Progress() const { return done_ ? 1.0f : progress_; }

    // Runs at completion; added after completion it runs at once.
    void OnCompleted(std::function<void(AsyncOperation&)> callback);

protected:
    void SetProgress(float progress) { progress_ = progress; }
    // Marks the operation done and runs its completion callbacks, each inside a guard.
    void Complete();

private:
    bool done_ = false;
    float progress_ = 0.0f;
    std::vector<std::function<void(AsyncOperation&)>> callbacks_;
};

} // namespace engine
