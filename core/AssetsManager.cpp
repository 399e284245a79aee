#include "core/AssetsManager.h"

#include "engine/core/Debug.h"

namespace zereziv {

engine::Ref<engine::GameObject> AssetsManager::CreateSmallItem(const std::shared_ptr<RoomJsonObject>&, bool) {
    return CellsNotAvailable();
}

engine::Ref<engine::GameObject> AssetsManager::CreateSmallItem(const std::shared_ptr<SuitJsonObject>&) {
    return CellsNotAvailable();
}

engine::Ref<engine::GameObject> AssetsManager::CellsNotAvailable() {
    if (!reported_) {
        reported_ = true;
        engine::Debug::LogWarning("AssetsManager: item cells are not available yet");
    }
    return {};
}

} // namespace zereziv
