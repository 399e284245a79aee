#pragma once

#include "device/DeviceMessages.h"
#include "device/Dispatcher.h"
#include "device/Journal.h"
#include "device/ReceiptStore.h"
#include "device/StoreBilling.h"
#include "device/StoreCatalogue.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine::device {

// The desktop's store: sells what the catalogue lists, keeps receipts in the data folder and
// answers through the listener in a later frame. Controls choose each outcome; a purchase that no
// control decided goes to the purchase confirmer, when there is one.
class LocalStoreBilling final : public StoreBilling, public StoreController, public StoreExtensions {
public:
    static constexpr const char* Sink = "store";

    // Asks the player about a purchase that no control decided. The answer (true buys, false cancels
    // with "UserCancelled") counts once, and must not be kept beyond the store's life.
    using PurchaseAnswer = std::function<void(bool buy)>;
    using PurchaseConfirmer = std::function<void(const StoreProduct& product, PurchaseAnswer answer)>;

    LocalStoreBilling(Journal& journal, Dispatcher& dispatcher, const DeviceMessages& messages,
                      const DataFolders* folders, StoreCatalogue catalogue);

    void Initialize(const StoreConfiguration& configuration,
                    std::shared_ptr<StoreListener> listener) override;

    std::vector<StoreProduct> Products() const override { return products_; }
    void InitiatePurchase(const std::string& productId) override;

    void RestoreTransactions(std::function<void(bool)> callback) override;
    void RegisterDeferredPurchaseListener(std::function<void(const StoreProduct&)> listener) override;

    bool IsInitialized() const { return initialized_; }

    // Without a confirmer, a purchase that no control decided succeeds at once.
    void SetPurchaseConfirmer(PurchaseConfirmer confirmer) { confirmer_ = std::move(confirmer); }

    // Controls. Initialisation answers after the delay (0: the next frame).
    void SetInitializationSucceeds(double delaySeconds = 0.0);
    void SetInitializationFails(InitializationFailureReason reason, double delaySeconds = 0.0);
    // The next purchase only, and no confirmer is asked about it; then purchases are undecided again
    // (they succeed with fresh transaction ids unless a confirmer answers otherwise).
    void SetNextPurchaseSucceeds(std::string transactionId = {});
    void SetNextPurchaseFails(std::string reason);
    void SetNextPurchaseDeferred();
    // The deferred purchase is approved (delivered as bought) or turned down (failed).
    bool ApproveDeferredPurchase();
    bool DeclineDeferredPurchase(std::string reason = "UserCancelled");
    // Receipts that exist before the next initialisation.
    void PresetOwned(const std::string& productId);
    void PresetPending(const std::string& productId);
    // The subscription is no longer paid for: its receipt goes.
    bool LapseSubscription(const std::string& productId);
    // With false, restore calls back false and replays nothing.
    void SetRestoreAnswer(bool answer) { restoreAnswer_ = answer; }
    // The phone's own payment layer reports a purchase by message.
    void InjectBuySucceed(const std::string& orderNumber, const std::string& productId) const;

private:
    enum class Outcome { Succeed, Fail, Defer };

    void FinishInitialization(const std::shared_ptr<StoreListener>& listener);
    void AskConfirmation(const StoreProduct& product);
    void AnswerConfirmation(std::uint64_t confirmation, bool buy);
    void Buy(std::size_t index, const std::string& transactionId);
    void Deliver(const std::shared_ptr<StoreListener>& listener, const std::string& productId);
    void Fail(const StoreProduct& product, const std::string& reason);
    StoreProduct* FindProduct(const std::string& productId);
    void PresetReceipt(const std::string& productId, ReceiptStore::State state);
    void RefreshReceipt(StoreProduct& product) const;

    Journal& journal_;
    Dispatcher& dispatcher_;
    const DeviceMessages& messages_;
    StoreCatalogue catalogue_;
    ReceiptStore receipts_;
    std::shared_ptr<StoreListener> listener_;
    std::function<void(const StoreProduct&)> deferredListener_;
    std::vector<StoreProduct> products_;
    bool initialized_ = false;
    bool initSucceeds_ = true;
    InitializationFailureReason initFailure_ = InitializationFailureReason::PurchasingUnavailable;
    double initDelay_ = 0.0;
    // Empty: no control chose the next purchase's outcome.
    std::optional<Outcome> nextOutcome_;
    std::string nextTransactionId_;
    std::string nextFailure_;
    std::optional<std::string> deferred_;
    PurchaseConfirmer confirmer_;
    // The product awaiting the player's answer, and which question that is.
    std::optional<std::string> confirming_;
    std::uint64_t confirmation_ = 0;
    bool restoreAnswer_ = true;
};

} // namespace engine::device
