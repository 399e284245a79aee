#pragma once

#include "tests/support/GameSession.h"

#include <memory>

namespace zereziv::testing {

// The merge scene on the game's own resources, headless, entered as the hub's cat button enters it.
class MergeSceneRun {
public:
    MergeSceneRun();
    ~MergeSceneRun();
    MergeSceneRun(const MergeSceneRun&) = delete;
    MergeSceneRun& operator=(const MergeSceneRun&) = delete;

    engine::testing::TestWorld& test() { return session_->test(); }

    // Loads "Qam" and runs it until its start-up has ended; false (with the log as failures) when it never
    // does.
    bool Enter();

private:
    std::unique_ptr<GameSession> session_;
};

} // namespace zereziv::testing
