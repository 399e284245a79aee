#pragma once

#include "engine/io/json/Json.h"

#include <cstdint>
#include <memory>
#include <string>

namespace zereziv {

// The publisher's remote configuration. `pay` and `calssify` are carried but not read.
struct ServerInitObject {
    std::int32_t pay = 0;
    std::string calssify;
    std::string notice;
    // 1 shows the mini-game-centre button.
    std::int32_t H5 = 0;
    // The interstitial cool-down in decimal seconds.
    std::string adRule;
};

// One configuration answer; `action` 1 means it carries nothing usable and the service is asked again.
struct ServerContent {
    std::int32_t action = 0;
    std::shared_ptr<ServerInitObject> data;
};

ZZ_JSON_RECORD(ServerInitObject, pay, calssify, notice, H5, adRule)
ZZ_JSON_RECORD(ServerContent, action, data)

} // namespace zereziv
