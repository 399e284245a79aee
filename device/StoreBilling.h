#pragma once

#include "device/StoreConfiguration.h"
#include "device/StoreListener.h"

#include <memory>

namespace engine::device {

// The store billing service.
class StoreBilling {
public:
    virtual ~StoreBilling() = default;
    // The store keeps the listener and answers through it; a later call replaces it.
    virtual void Initialize(const StoreConfiguration& configuration,
                            std::shared_ptr<StoreListener> listener) = 0;
};

} // namespace engine::device
