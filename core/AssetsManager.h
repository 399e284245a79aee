#pragma once

#include "core/SingleTon.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "zereziv/records/RoomJsonObject.h"
#include "zereziv/records/SuitJsonObject.h"

#include <memory>

namespace zereziv {

// Builds the grid cells of catalogue rows. The cells themselves are not built yet: each call gives no
// cell, and the first one says so in the log.
class AssetsManager : public SingleTon<AssetsManager> {
public:
    // The room item's cell in its category's grid; isBuy makes it the first cell.
    engine::Ref<engine::GameObject> CreateSmallItem(const std::shared_ptr<RoomJsonObject>& json, bool isBuy);
    // The suit's cell in the outfit or the room suit grid.
    engine::Ref<engine::GameObject> CreateSmallItem(const std::shared_ptr<SuitJsonObject>& json);

private:
    engine::Ref<engine::GameObject> CellsNotAvailable();

    bool reported_ = false;
};

} // namespace zereziv
