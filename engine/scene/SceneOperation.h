#pragma once

#include "engine/core/AsyncOperation.h"

#include <string>

namespace engine {

// An asynchronous scene load or unload; it completes in the first phase of a later frame.
class SceneOperation final : public AsyncOperation {
public:
    explicit SceneOperation(std::string sceneName) : sceneName_(std::move(sceneName)) {}
    const std::string& sceneName() const { return sceneName_; }
    // False when the scene was unknown or its file could not be read.
    bool succeeded() const { return succeeded_; }

private:
    friend class World;
    void Finish(bool succeeded) {
        succeeded_ = succeeded;
        Complete();
    }
    std::string sceneName_;
    bool succeeded_ = false;
};

} // namespace engine
