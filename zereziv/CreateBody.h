#pragma once

#include "core/SingleTon.h"
#include "zereziv/records/BodyJsonObject.h"

#include <memory>
#include <vector>

namespace engine {
class Transform;
}

namespace zereziv {

// Dresses a doll copy (the hub doll, ranking rows, show cards) in a saved outfit.
class CreateBody : public SingleTon<CreateBody> {
public:
    // Puts each record on the copy under transform, in list order, as a copy's items (backgrounds are
    // skipped).
    void CreateAtTransform(const std::vector<std::shared_ptr<BodyJsonObject>>& bodyJsonObjects,
                           engine::Transform& transform);
};

} // namespace zereziv
