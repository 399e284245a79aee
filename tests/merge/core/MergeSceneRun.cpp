/*
 * Builds a fresh game session, loads the merge scene and steps it until its manager reports the
 * start-up done, giving up after 300 frames.
 */
#include "tests/merge/core/MergeSceneRun.h"

#include "app/GameComponents.h"
#include "engine/core/Debug.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"
#include "merge/core/Qam_GameManager.h"

#include <gtest/gtest.h>

namespace zereziv::testing {

MergeSceneRun::MergeSceneRun() {
    RegisterGameComponents(engine::ComponentRegistry::Global());
    DropManagers();
    session_ = std::make_unique<GameSession>();
}

MergeSceneRun::~MergeSceneRun() {
    // The session is destroyed first, then the managers are dropped, so none carry over to the
    // next run.
    session_.reset();
    DropManagers();
}

bool MergeSceneRun::Enter() {
    test().world().LoadScene("Qam");
    for (int frame = 0; frame < 300; ++frame) {
        test().Step();
        if (Qam_GameManager::_instance != nullptr && !Qam_GameManager::_instance->isFirst) {
            // The objects made by the start-up have their first frame.
            test().Step();
            return true;
        }
    }
    for (const auto& entry : engine::Debug::Journal()) {
        ADD_FAILURE() << entry.text;
    }
    return false;
}

} // namespace zereziv::testing
