/*
 * Runs purchases from initialisation to a settled receipt. Initialize builds the product list from
 * the configuration and the catalogue; InitiatePurchase then leads to Buy, Fail, a deferral or a
 * question to the confirmer. Buy stores a pending receipt and posts Deliver, which offers the
 * product to the listener and settles the receipt by its answer. Receipts are the record of what
 * is bought; the receipt fields in the product list are copies, renewed through RefreshReceipt
 * after a change.
 */
#include "device/LocalStoreBilling.h"

#include "engine/core/Debug.h"
#include "engine/core/Guard.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <utility>

namespace engine::device {
namespace {

std::vector<std::string> ProductIds(const StoreConfiguration& configuration) {
    std::vector<std::string> ids;
    for (const auto& product : configuration.Products()) {
        ids.push_back(product.id);
    }
    return ids;
}

std::string MakeReceipt(const std::string& productId, const std::string& transactionId) {
    // The ordered type keeps the keys as written, where plain json would sort them. Product "gem"
    // with transaction "T1" gives {"Store":"LocalStore","TransactionID":"T1","ProductId":"gem"}.
    const nlohmann::ordered_json receipt{
        {"Store", "LocalStore"}, {"TransactionID", transactionId}, {"ProductId", productId}};
    return receipt.dump();
}

} // namespace

LocalStoreBilling::LocalStoreBilling(Journal& journal, Dispatcher& dispatcher, const DeviceMessages& messages,
                                     const DataFolders* folders, StoreCatalogue catalogue)
    : journal_(journal), dispatcher_(dispatcher), messages_(messages), catalogue_(std::move(catalogue)),
      receipts_(folders) {}

void LocalStoreBilling::Initialize(const StoreConfiguration& configuration,
                                   std::shared_ptr<StoreListener> listener) {
    journal_.Record(Sink, "Initialize", ProductIds(configuration));
    // A null listener leaves the previous listener and product list in place.
    if (!listener) {
        Debug::LogError("Store: Initialize needs a listener");
        return;
    }
    listener_ = std::move(listener);
    // Outcome and reason are copied now, so controls changed during the delay apply to the next
    // Initialize. The listener is captured too, so the answer reaches the one given here even if
    // another has replaced it.
    const bool succeeds = initSucceeds_;
    const auto reason = initFailure_;
    dispatcher_.PostAfterSeconds(initDelay_, [this, succeeds, reason, configuration, listener = listener_] {
        if (!succeeds) {
            initialized_ = false;
            journal_.Record(Sink, "InitializeFailed", {std::to_string(static_cast<int>(reason))});
            listener->OnInitializeFailed(reason);
            return;
        }
        products_.clear();
        for (const auto& definition : configuration.Products()) {
            StoreProduct product;
            product.id = definition.id;
            product.type = definition.type;
            // A configured product the catalogue lacks is still listed, but gets no price or title
            // and is not marked as available.
            if (const auto* entry = catalogue_.Find(definition.id)) {
                product.availableToPurchase = true;
                product.isoCurrencyCode = entry->currency;
                product.localizedPrice = entry->price;
                product.localizedTitle = entry->title;
            }
            RefreshReceipt(product);
            products_.push_back(std::move(product));
        }
        FinishInitialization(listener);
    });
}

void LocalStoreBilling::FinishInitialization(const std::shared_ptr<StoreListener>& listener) {
    // One available product is enough: three configured with one in the catalogue succeeds, while
    // none, or an empty configuration, fails with NoProductsAvailable.
    bool anyAvailable = false;
    for (const auto& product : products_) {
        anyAvailable = anyAvailable || product.availableToPurchase;
    }
    if (!anyAvailable) {
        initialized_ = false;
        const auto reason = InitializationFailureReason::NoProductsAvailable;
        journal_.Record(Sink, "InitializeFailed", {std::to_string(static_cast<int>(reason))});
        listener->OnInitializeFailed(reason);
        return;
    }
    // Set before OnInitialized, so the listener may start a purchase from inside that callback.
    initialized_ = true;
    journal_.Record(Sink, "Initialized");
    listener->OnInitialized(*this, *this);
    // Purchases never answered complete, and consumables never consumed, come again.
    std::vector<std::string> again;
    // The ids are gathered first because Deliver changes receipts and runs listener code. An owned
    // product that is not a consumable is left out; RestoreTransactions replays those.
    for (const auto& product : products_) {
        const auto* receipt = receipts_.Find(product.id);
        if (receipt &&
            (receipt->state == ReceiptStore::State::Pending || product.type == ProductType::Consumable)) {
            again.push_back(product.id);
        }
    }
    for (const auto& id : again) {
        Deliver(listener, id);
    }
}

void LocalStoreBilling::InitiatePurchase(const std::string& productId) {
    journal_.Record(Sink, "InitiatePurchase", {productId});
    // A purchase this early is only logged: the listener hears nothing, unlike the refusals below,
    // which go through Fail.
    if (!initialized_) {
        Debug::LogWarning(fmt::format("Store: purchase of '{}' before the store is initialised", productId));
        return;
    }
    StoreProduct* product = FindProduct(productId);
    if (product == nullptr || !product->availableToPurchase) {
        StoreProduct unknown;
        unknown.id = productId;
        Fail(product ? *product : unknown, "ProductUnavailable");
        return;
    }
    const auto* receipt = receipts_.Find(productId);
    // A deferred or unanswered purchase blocks every product, whereas a pending receipt blocks
    // only its own: with "a" deferred, "b" is refused too, but with "a" merely pending, "b" can be
    // bought.
    if (deferred_ || confirming_ || (receipt && receipt->state == ReceiptStore::State::Pending)) {
        Fail(*product, "ExistingPurchasePending");
        return;
    }
    if (receipt && product->type != ProductType::Consumable) {
        Fail(*product, "DuplicateTransaction");
        return;
    }
    // Both choices are used up together, and only after the checks above, so a refused purchase
    // leaves them for the next one. An id set for success is dropped even if a later control
    // changed the outcome to failure.
    const std::optional<Outcome> chosen = std::exchange(nextOutcome_, std::nullopt);
    const std::string transactionId = std::exchange(nextTransactionId_, {});
    if (!chosen && confirmer_) {
        AskConfirmation(*product);
        return;
    }
    switch (chosen.value_or(Outcome::Succeed)) {
    case Outcome::Succeed:
        // The pointer's distance from the start of the list is the index: the third product gives
        // 2.
        Buy(static_cast<std::size_t>(product - products_.data()), transactionId);
        return;
    case Outcome::Fail:
        Fail(*product, nextFailure_);
        return;
    case Outcome::Defer:
        break;
    }
    // From here the purchase stays open, with neither success nor failure reported, until it is
    // approved or declined.
    deferred_ = productId;
    journal_.Record(Sink, "PurchaseDeferred", {productId});
    if (deferredListener_) {
        dispatcher_.Post([listener = deferredListener_, copy = *product] { listener(copy); });
    }
}

void LocalStoreBilling::AskConfirmation(const StoreProduct& product) {
    confirming_ = product.id;
    // Numbers the question so that a late answer cannot settle a newer one: an answer to question
    // 1 arriving while question 2 is open does not match and is ignored.
    const std::uint64_t confirmation = ++confirmation_;
    journal_.Record(Sink, "PurchaseAwaitingConfirmation", {product.id});
    // A copy: an answer given at once changes the listed product.
    const StoreProduct asked = product;
    const bool asking = Guarded("store purchase confirmer", [&] {
        confirmer_(asked, [this, confirmation](bool buy) { AnswerConfirmation(confirmation, buy); });
    });
    // A confirmer that threw will never answer.
    if (!asking) {
        // If the confirmer had already answered before throwing, this call finds no open question
        // and does nothing.
        AnswerConfirmation(confirmation, false);
    }
}

void LocalStoreBilling::AnswerConfirmation(std::uint64_t confirmation, bool buy) {
    if (!confirming_ || confirmation != confirmation_) {
        return;
    }
    // Closing the question before acting on it makes a repeated answer harmless and lets the next
    // purchase through.
    const std::string productId = *std::exchange(confirming_, std::nullopt);
    journal_.Record(Sink, "PurchaseConfirmation", {productId, buy ? "Buy" : "Cancel"});
    // Looked up again by id, since an Initialize may have rebuilt the list while the player was
    // deciding.
    StoreProduct* product = FindProduct(productId);
    if (product == nullptr) {
        StoreProduct unknown;
        unknown.id = productId;
        Fail(unknown, "ProductUnavailable");
    } else if (buy) {
        Buy(static_cast<std::size_t>(product - products_.data()), {});
    } else {
        Fail(*product, "UserCancelled");
    }
}

void LocalStoreBilling::RestoreTransactions(std::function<void(bool)> callback) {
    journal_.Record(Sink, "RestoreTransactions");
    // Whether to restore is decided at the call, but which products are owned is read when the
    // posted work runs.
    const bool answer = restoreAnswer_ && initialized_;
    dispatcher_.Post([this, answer, callback = std::move(callback), listener = listener_] {
        if (answer) {
            std::vector<std::string> owned;
            for (const auto& product : products_) {
                const auto* receipt = receipts_.Find(product.id);
                // Pending purchases and consumables are not restored; initialisation delivers
                // those again.
                if (product.type != ProductType::Consumable && receipt &&
                    receipt->state == ReceiptStore::State::Owned) {
                    owned.push_back(product.id);
                }
            }
            // Deliveries come before the callback, so the game has its products back when it hears
            // the result. Each passes through Deliver, so answering Pending here turns an owned
            // receipt back to pending.
            for (const auto& id : owned) {
                Deliver(listener, id);
            }
        }
        journal_.Record(Sink, "RestoreFinished", {answer ? "true" : "false"});
        callback(answer);
    });
}

void LocalStoreBilling::RegisterDeferredPurchaseListener(std::function<void(const StoreProduct&)> listener) {
    journal_.Record(Sink, "RegisterDeferredPurchaseListener");
    deferredListener_ = std::move(listener);
}

void LocalStoreBilling::SetInitializationSucceeds(double delaySeconds) {
    initSucceeds_ = true;
    initDelay_ = delaySeconds;
}

void LocalStoreBilling::SetInitializationFails(InitializationFailureReason reason, double delaySeconds) {
    initSucceeds_ = false;
    initFailure_ = reason;
    initDelay_ = delaySeconds;
}

void LocalStoreBilling::SetNextPurchaseSucceeds(std::string transactionId) {
    nextOutcome_ = Outcome::Succeed;
    // An empty id makes Buy draw a fresh one.
    nextTransactionId_ = std::move(transactionId);
}

void LocalStoreBilling::SetNextPurchaseFails(std::string reason) {
    nextOutcome_ = Outcome::Fail;
    nextFailure_ = std::move(reason);
}

void LocalStoreBilling::SetNextPurchaseDeferred() {
    nextOutcome_ = Outcome::Defer;
}

bool LocalStoreBilling::ApproveDeferredPurchase() {
    if (!deferred_) {
        return false;
    }
    StoreProduct* product = FindProduct(*std::exchange(deferred_, std::nullopt));
    // The empty id gives the approved purchase a fresh transaction id, and delivery then runs as
    // for any other purchase.
    Buy(static_cast<std::size_t>(product - products_.data()), {});
    return true;
}

bool LocalStoreBilling::DeclineDeferredPurchase(std::string reason) {
    if (!deferred_) {
        return false;
    }
    // No receipt was written while the purchase was deferred, so there is none to remove.
    Fail(*FindProduct(*std::exchange(deferred_, std::nullopt)), reason);
    return true;
}

void LocalStoreBilling::PresetOwned(const std::string& productId) {
    PresetReceipt(productId, ReceiptStore::State::Owned);
}

void LocalStoreBilling::PresetPending(const std::string& productId) {
    PresetReceipt(productId, ReceiptStore::State::Pending);
}

bool LocalStoreBilling::LapseSubscription(const std::string& productId) {
    // The result tells whether there was a receipt to remove. The listed product is refreshed as
    // well, or it would go on showing the old one.
    const bool removed = receipts_.Remove(productId);
    if (StoreProduct* product = FindProduct(productId)) {
        RefreshReceipt(*product);
    }
    return removed;
}

void LocalStoreBilling::InjectBuySucceed(const std::string& orderNumber, const std::string& productId) const {
    // Goes out as a message only: it creates no receipt and does not call the listener.
    messages_.Send("Common(Clone)", "KWZBuySucceed", orderNumber, productId);
}

void LocalStoreBilling::Buy(std::size_t index, const std::string& transactionId) {
    const std::string productId = products_[index].id;
    const std::string id = transactionId.empty() ? receipts_.NextTransactionId() : transactionId;
    // Kept as pending before delivery, so that a purchase the game never answered comes again.
    receipts_.Put({productId, id, MakeReceipt(productId, id), ReceiptStore::State::Pending});
    // Refreshed before the delivery is posted, so Products() shows the receipt even before the
    // listener is asked.
    RefreshReceipt(products_[index]);
    dispatcher_.Post([this, productId, listener = listener_] { Deliver(listener, productId); });
}

void LocalStoreBilling::Deliver(const std::shared_ptr<StoreListener>& listener,
                                const std::string& productId) {
    StoreProduct* product = FindProduct(productId);
    // The receipt may have gone between posting and running, for example through
    // LapseSubscription; then nothing is delivered.
    if (product == nullptr || receipts_.Find(productId) == nullptr) {
        return;
    }
    // The listener gets a copy because its code may call Initialize or buy again, changing the
    // list this pointer leads into.
    const StoreProduct copy = *product;
    journal_.Record(Sink, "ProcessPurchase", {copy.id, copy.transactionId, std::string(Journal::Redacted)});
    const auto answer = listener->ProcessPurchase(copy);
    const bool complete = answer == PurchaseProcessingResult::Complete;
    journal_.Record(Sink, "PurchaseAnswer", {copy.id, complete ? "Complete" : "Pending"});
    // Searched again because the listener may have changed the receipts while it ran.
    const auto* receipt = receipts_.Find(productId);
    if (receipt == nullptr) {
        return;
    }
    // A completed consumable loses its receipt and can be bought again. Other completed products
    // become Owned, and a Pending answer keeps the receipt for redelivery at the next
    // initialisation.
    if (complete && copy.type == ProductType::Consumable) {
        receipts_.Remove(productId);
    } else {
        auto kept = *receipt;
        kept.state = complete ? ReceiptStore::State::Owned : ReceiptStore::State::Pending;
        receipts_.Put(std::move(kept));
    }
    if (StoreProduct* current = FindProduct(productId)) {
        RefreshReceipt(*current);
    }
}

void LocalStoreBilling::Fail(const StoreProduct& product, const std::string& reason) {
    journal_.Record(Sink, "PurchaseFailed", {product.id, reason});
    // Product and reason are captured by value, since callers may pass a local placeholder that is
    // gone when this runs.
    dispatcher_.Post(
        [product, reason, listener = listener_] { listener->OnPurchaseFailed(product, reason); });
}

// The pointer holds only until the list is rebuilt, so look the product up again after running
// listener code.
StoreProduct* LocalStoreBilling::FindProduct(const std::string& productId) {
    for (auto& product : products_) {
        if (product.id == productId) {
            return &product;
        }
    }
    return nullptr;
}

void LocalStoreBilling::PresetReceipt(const std::string& productId, ReceiptStore::State state) {
    const std::string id = receipts_.NextTransactionId();
    receipts_.Put({productId, id, MakeReceipt(productId, id), state});
    // Before initialisation there is no listed product to refresh; Initialize reads the receipt
    // when it builds the list.
    if (StoreProduct* product = FindProduct(productId)) {
        RefreshReceipt(*product);
    }
}

void LocalStoreBilling::RefreshReceipt(StoreProduct& product) const {
    const auto* receipt = receipts_.Find(product.id);
    // All three fields are written either way, so a removed receipt leaves no old text or id
    // behind.
    product.hasReceipt = receipt != nullptr;
    product.receipt = receipt ? receipt->receipt : std::string();
    product.transactionId = receipt ? receipt->transactionId : std::string();
}

} // namespace engine::device
