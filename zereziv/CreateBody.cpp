/*
 * Turns a saved outfit into one EventManager call per record, all carrying the same target
 * transform; an empty list makes no call.
 */
#include "zereziv/CreateBody.h"

#include "core/EventManager.h"

namespace zereziv {

void CreateBody::CreateAtTransform(const std::vector<std::shared_ptr<BodyJsonObject>>& bodyJsonObjects,
                                   engine::Transform& transform) {
    const auto events = EventManager::Instance();
    for (const auto& record : bodyJsonObjects) {
        events->CreateBodyItemAtTransform(record, &transform, true);
    }
}

} // namespace zereziv
