#pragma once

#include <string>

namespace engine::device {

// The remote configuration the publisher's service answers with. action 1 means "no usable
// configuration, ask again". The field names, "calssify" included, are the service's own.
struct PublisherAnswer {
    int action = 0;
    int pay = 0;
    std::string calssify;
    std::string notice;
    // 1 shows the mini-game centre.
    int H5 = 1;
    // The interstitial cool-down in seconds, as decimal text.
    std::string adRule = "90";

    // {"action": ..., "data": {"pay": ..., "calssify": ..., "notice": ..., "H5": ..., "adRule": ...}}
    std::string ToJsonText() const;
};

} // namespace engine::device
