/*
 * Takes a share in the first non-null advert back end and starts it, and logs the id of a paid
 * video.
 */
#include "bridges/AdsController.h"

#include "engine/core/Debug.h"

#include <utility>

namespace zereziv {

void AdsController::Init(std::shared_ptr<IAds> adsCommon) {
    if (AdsInstance || !adsCommon) {
        return;
    }
    AdsInstance = std::move(adsCommon);
    AdsInstance->InitAds();
}

void AdsController::PlaySucceed(const std::string& id) {
    engine::Debug::Log("VQ:" + id);
}

} // namespace zereziv
