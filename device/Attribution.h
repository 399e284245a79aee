/*
 * An interface for configuring an attribution service and sending it named events, each with its
 * map entries.
 */
#pragma once

#include "device/JavaValue.h"

#include <string>

namespace engine::device {

// The install-attribution service.
class Attribution {
public:
    virtual ~Attribution() = default;
    virtual void SetDeveloperKey(const std::string& key) = 0;
    virtual void SetDebug(bool debug) = 0;
    virtual void SetCollectImei(bool collect) = 0;
    virtual void SetCollectAndroidId(bool collect) = 0;
    virtual void SetAppId(const std::string& packageId) = 0;
    // Takes the key as its own argument, separately from SetDeveloperKey.
    virtual void Init(const std::string& key) = 0;
    virtual void SendRichEvent(const std::string& name, const JavaMapEntries& values) = 0;
};

} // namespace engine::device
