#pragma once

#include "bridges/IAds.h"
#include "core/SingleTon.h"

#include <memory>
#include <string>

namespace zereziv {

// Holds the merge game's advert back end for the whole run.
class AdsController : public SingleTon<AdsController> {
public:
    // The back end the merge panels ask for rewarded videos.
    std::shared_ptr<IAds> AdsInstance;

    // Keeps the first back end given and starts it; later calls change nothing.
    void Init(std::shared_ptr<IAds> adsCommon);
    // A rewarded video paid out.
    void PlaySucceed(const std::string& id);
};

} // namespace zereziv
