#pragma once

#include "device/StoreController.h"
#include "device/StoreExtensions.h"
#include "device/StoreProduct.h"

#include <string>

namespace engine::device {

enum class InitializationFailureReason {
    PurchasingUnavailable = 0,
    NoProductsAvailable = 1,
    AppNotKnown = 2
};

enum class PurchaseProcessingResult { Complete, Pending };

// What the store tells the game. The store calls it on the main thread, in a later frame than
// the call that caused it.
class StoreListener {
public:
    virtual ~StoreListener() = default;
    // controller and extensions live as long as the store.
    virtual void OnInitialized(StoreController& controller, StoreExtensions& extensions) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    // product carries the purchase's transaction id and receipt.
    virtual PurchaseProcessingResult ProcessPurchase(const StoreProduct& product) = 0;
    // reason is the store's name of the failure, e.g. "UserCancelled".
    virtual void OnPurchaseFailed(const StoreProduct& product, const std::string& reason) = 0;
};

} // namespace engine::device
