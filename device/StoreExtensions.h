#pragma once

#include "device/StoreProduct.h"

#include <functional>

namespace engine::device {

// The restore-capable extension of the store.
class StoreExtensions {
public:
    virtual ~StoreExtensions() = default;
    // Owned purchases come back through the listener's ProcessPurchase, then the callback runs.
    virtual void RestoreTransactions(std::function<void(bool)> callback) = 0;
    // Called when a purchase waits for someone else's approval. A later registration replaces
    // an earlier one.
    virtual void RegisterDeferredPurchaseListener(std::function<void(const StoreProduct&)> listener) = 0;
};

} // namespace engine::device
