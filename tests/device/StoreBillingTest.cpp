#include "device/LocalStoreBilling.h"

#include "DeviceTestSupport.h"
#include "engine/core/Debug.h"
#include "engine/io/files/File.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::Debug;
using engine::LogLevel;
using namespace engine::device;

StoreConfiguration GameProducts() {
    auto configuration = StoreConfiguration::Standard();
    configuration.AddProduct("1_remove_ads", ProductType::NonConsumable)
        .AddProduct("sub", ProductType::Subscription)
        .AddProduct("3_gold_1.99", ProductType::Consumable)
        .AddProduct("4_gold_6.99", ProductType::Consumable)
        .AddProduct("5_gold_11.99", ProductType::Consumable)
        .AddProduct("6_gold_19.99", ProductType::Consumable)
        .AddProduct("7_gold_45.99", ProductType::Consumable);
    return configuration;
}

class RecordingListener final : public StoreListener {
public:
    void OnInitialized(StoreController& storeController, StoreExtensions& storeExtensions) override {
        controller = &storeController;
        extensions = &storeExtensions;
        events.push_back("initialized");
    }
    void OnInitializeFailed(InitializationFailureReason reason) override {
        events.push_back("init failed " + std::to_string(static_cast<int>(reason)));
    }
    PurchaseProcessingResult ProcessPurchase(const StoreProduct& product) override {
        events.push_back("process " + product.id);
        transactions.push_back(product.transactionId);
        EXPECT_TRUE(product.hasReceipt);
        const auto answer = answers.find(product.id);
        return answer == answers.end() ? PurchaseProcessingResult::Complete : answer->second;
    }
    void OnPurchaseFailed(const StoreProduct& product, const std::string& reason) override {
        events.push_back("failed " + product.id + " " + reason);
    }

    std::vector<std::string> events;
    std::vector<std::string> transactions;
    std::map<std::string, PurchaseProcessingResult> answers;
    StoreController* controller = nullptr;
    StoreExtensions* extensions = nullptr;
};

class StoreBillingTest : public ::testing::Test {
protected:
    StoreBillingTest() { Restart(); }

    // A new store over the same data folder, as after the game was started again.
    void Restart(StoreCatalogue catalogue = StoreCatalogue::Default()) {
        store_ = std::make_unique<LocalStoreBilling>(journal_, dispatcher_, messages_, data_.folders(),
                                                     std::move(catalogue));
        listener_ = std::make_shared<RecordingListener>();
    }

    void Initialize() {
        store_->Initialize(GameProducts(), listener_);
        dispatcher_.Deliver();
    }

    const StoreProduct& Product(const std::string& id) {
        for (const auto& product : products_ = listener_->controller->Products()) {
            if (product.id == id) {
                return product;
            }
        }
        throw std::out_of_range(id);
    }

    devicetest::TempDataFolder data_;
    devicetest::FakeRuntime runtime_;
    Journal journal_{data_.folders()};
    Dispatcher dispatcher_{runtime_.RealTime()};
    DeviceMessages messages_{runtime_.TextSink(), runtime_.PairSink()};
    std::unique_ptr<LocalStoreBilling> store_;
    std::shared_ptr<RecordingListener> listener_;
    std::vector<StoreProduct> products_;
};

TEST_F(StoreBillingTest, ListsTheConfiguredProductsWithTheCatalogue) {
    Initialize();
    ASSERT_EQ(listener_->events, (std::vector<std::string>{"initialized"}));
    const auto products = listener_->controller->Products();
    ASSERT_EQ(products.size(), 7u);
    const char* ids[] = {"1_remove_ads", "sub",          "3_gold_1.99", "4_gold_6.99",
                         "5_gold_11.99", "6_gold_19.99", "7_gold_45.99"};
    for (std::size_t i = 0; i < products.size(); ++i) {
        EXPECT_EQ(products[i].id, ids[i]);
        EXPECT_TRUE(products[i].availableToPurchase);
        EXPECT_FALSE(products[i].hasReceipt);
        EXPECT_EQ(products[i].isoCurrencyCode, "USD");
        EXPECT_FALSE(products[i].localizedTitle.empty());
    }
    EXPECT_EQ(products[1].type, ProductType::Subscription);
    EXPECT_EQ(products[3].localizedPrice, "6.99");
}

struct PurchaseCase {
    const char* name;
    std::function<void(LocalStoreBilling&)> control;
    std::string product;
    std::vector<std::string> expected;
    std::vector<std::string> transactions;
};

TEST_F(StoreBillingTest, APurchaseSucceedsFailsIsCancelledOrDeferred) {
    const PurchaseCase cases[] = {
        {"succeeds",
         [](auto& s) { s.SetNextPurchaseSucceeds("GPA.1234"); },
         "4_gold_6.99",
         {"process 4_gold_6.99"},
         {"GPA.1234"}},
        {"is cancelled",
         [](auto& s) { s.SetNextPurchaseFails("UserCancelled"); },
         "4_gold_6.99",
         {"failed 4_gold_6.99 UserCancelled"},
         {}},
        {"fails",
         [](auto& s) { s.SetNextPurchaseFails("PaymentDeclined"); },
         "7_gold_45.99",
         {"failed 7_gold_45.99 PaymentDeclined"},
         {}},
        {"is deferred", [](auto& s) { s.SetNextPurchaseDeferred(); }, "sub", {"deferred sub"}, {}},
        {"an unknown product", [](auto&) {}, "8_gold", {"failed 8_gold ProductUnavailable"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        Initialize();
        listener_->extensions->RegisterDeferredPurchaseListener(
            [this](const StoreProduct& product) { listener_->events.push_back("deferred " + product.id); });
        listener_->events.clear();
        c.control(*store_);
        store_->InitiatePurchase(c.product);
        EXPECT_TRUE(listener_->events.empty()) << "answers come in a later frame";
        dispatcher_.Deliver();
        EXPECT_EQ(listener_->events, c.expected);
        EXPECT_EQ(listener_->transactions, c.transactions);
    }
}

TEST_F(StoreBillingTest, ADeferredPurchaseCompletesWhenApprovedAndBlocksAnotherMeanwhile) {
    Initialize();
    store_->SetNextPurchaseDeferred();
    store_->InitiatePurchase("sub");
    store_->InitiatePurchase("3_gold_1.99");
    dispatcher_.Deliver();
    EXPECT_EQ(listener_->events,
              (std::vector<std::string>{"initialized", "failed 3_gold_1.99 ExistingPurchasePending"}));

    EXPECT_TRUE(store_->ApproveDeferredPurchase());
    EXPECT_FALSE(store_->ApproveDeferredPurchase());
    dispatcher_.Deliver();
    EXPECT_EQ(listener_->events.back(), "process sub");
    EXPECT_TRUE(Product("sub").hasReceipt);
    // Owned already: the store refuses a second subscription.
    store_->InitiatePurchase("sub");
    dispatcher_.Deliver();
    EXPECT_EQ(listener_->events.back(), "failed sub DuplicateTransaction");
}

TEST_F(StoreBillingTest, ReceiptsPersistAcrossARestart) {
    Initialize();
    listener_->answers["5_gold_11.99"] = PurchaseProcessingResult::Pending;
    for (const char* id : {"1_remove_ads", "sub", "3_gold_1.99", "5_gold_11.99"}) {
        store_->InitiatePurchase(id);
    }
    dispatcher_.Deliver();
    const auto firstRun = listener_->transactions;

    Restart();
    Initialize();
    EXPECT_EQ(listener_->events, (std::vector<std::string>{"initialized", "process 5_gold_11.99"}))
        << "the pending purchase is delivered again, after the initialisation";
    EXPECT_EQ(listener_->transactions, (std::vector<std::string>{firstRun[3]}));
    struct Kept {
        const char* id;
        bool hasReceipt;
    };
    for (const Kept& kept : {Kept{"1_remove_ads", true}, Kept{"sub", true}, Kept{"3_gold_1.99", false},
                             Kept{"5_gold_11.99", false}, Kept{"4_gold_6.99", false}}) {
        SCOPED_TRACE(kept.id);
        EXPECT_EQ(Product(kept.id).hasReceipt, kept.hasReceipt);
    }
    EXPECT_EQ(Product("sub").transactionId, firstRun[1]);

    // Answered complete this time: the third run has nothing to deliver.
    Restart();
    Initialize();
    EXPECT_EQ(listener_->events, (std::vector<std::string>{"initialized"}));
}

TEST_F(StoreBillingTest, PresetReceiptsPendingPurchasesAndALapsedSubscription) {
    store_->PresetOwned("1_remove_ads");
    store_->PresetOwned("sub");
    store_->PresetPending("6_gold_19.99");
    Initialize();
    EXPECT_EQ(listener_->events, (std::vector<std::string>{"initialized", "process 6_gold_19.99"}));
    EXPECT_TRUE(Product("1_remove_ads").hasReceipt);
    EXPECT_TRUE(Product("sub").hasReceipt);
    EXPECT_FALSE(Product("6_gold_19.99").hasReceipt);

    EXPECT_TRUE(store_->LapseSubscription("sub"));
    EXPECT_FALSE(Product("sub").hasReceipt);
    Restart();
    Initialize();
    EXPECT_FALSE(Product("sub").hasReceipt);
    EXPECT_TRUE(Product("1_remove_ads").hasReceipt);
}

TEST_F(StoreBillingTest, RestoreReplaysOwnedItemsThenAnswers) {
    struct RestoreCase {
        bool answer;
        std::vector<std::string> expected;
    };
    const RestoreCase cases[] = {
        {true, {"process 1_remove_ads", "process sub", "restored true"}},
        {false, {"restored false"}},
    };
    store_->PresetOwned("1_remove_ads");
    store_->PresetOwned("sub");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        Restart();
        Initialize();
        listener_->events.clear();
        store_->SetRestoreAnswer(c.answer);
        listener_->extensions->RestoreTransactions(
            [this](bool ok) { listener_->events.push_back(ok ? "restored true" : "restored false"); });
        EXPECT_TRUE(listener_->events.empty());
        dispatcher_.Deliver();
        EXPECT_EQ(listener_->events, c.expected);
    }
}

TEST_F(StoreBillingTest, InitialisationFailsIsDelayedOrFindsNoProducts) {
    struct InitCase {
        const char* name;
        std::function<void(LocalStoreBilling&)> control;
        std::string catalogue;
        std::vector<double> deliveries;
        std::vector<std::string> expected;
    };
    const InitCase cases[] = {
        {"purchasing unavailable",
         [](auto& s) { s.SetInitializationFails(InitializationFailureReason::PurchasingUnavailable); },
         "",
         {0.0},
         {"init failed 0"}},
        {"the app is not known",
         [](auto& s) { s.SetInitializationFails(InitializationFailureReason::AppNotKnown); },
         "",
         {0.0},
         {"init failed 2"}},
        {"no products on sale", [](auto&) {}, R"({"products": []})", {0.0}, {"init failed 1"}},
        {"delayed", [](auto& s) { s.SetInitializationSucceeds(3.0); }, "", {1.0, 2.9}, {}},
        {"delayed, then answered",
         [](auto& s) { s.SetInitializationSucceeds(3.0); },
         "",
         {1.0, 3.0},
         {"initialized"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        runtime_.now = 0.0;
        Restart(c.catalogue.empty() ? StoreCatalogue::Default()
                                    : *StoreCatalogue::FromText(c.catalogue, "test"));
        c.control(*store_);
        store_->Initialize(GameProducts(), listener_);
        for (double at : c.deliveries) {
            runtime_.now = at;
            dispatcher_.Deliver();
        }
        EXPECT_EQ(listener_->events, c.expected);
        EXPECT_EQ(store_->IsInitialized(), c.expected == std::vector<std::string>{"initialized"});
        // Nothing of this store may be left in the queue when the next one replaces it.
        runtime_.now = 100.0;
        dispatcher_.Deliver();
    }
}

TEST_F(StoreBillingTest, ReceiptsNeverReachTheJournal) {
    Initialize();
    store_->InitiatePurchase("1_remove_ads");
    dispatcher_.Deliver();
    const std::string receipt = Product("1_remove_ads").receipt;
    ASSERT_FALSE(receipt.empty());

    const auto processed = journal_.EntriesOf(LocalStoreBilling::Sink);
    bool redacted = false;
    for (const auto& entry : processed) {
        for (const auto& argument : entry.arguments) {
            EXPECT_EQ(argument.find(receipt), std::string::npos);
        }
        redacted =
            redacted || (entry.operation == "ProcessPurchase" && entry.arguments.back() == "<redacted>");
    }
    EXPECT_TRUE(redacted);
    const auto file = engine::File::ReadAllText(journal_.FilePath());
    ASSERT_TRUE(file);
    EXPECT_EQ(file->find(receipt), std::string::npos);
}

TEST_F(StoreBillingTest, InjectsThePaymentLayersMessage) {
    store_->InjectBuySucceed("123", "5_gold_11.99");
    EXPECT_EQ(runtime_.messages, (std::vector<devicetest::Message>{
                                     {"Common(Clone)", "KWZBuySucceed", {"123", "5_gold_11.99"}}}));
}

TEST(StoreCatalogueTest, RefusesMalformedCatalogues) {
    const char* broken[] = {
        "{not json",
        R"([])",
        R"({"products": {}})",
        R"({"products": [{"id": "a", "title": "A", "price": 1.99, "currency": "USD"}]})",
        R"({"products": [{"id": "a", "title": "A", "price": "1,99", "currency": "USD"}]})",
        R"({"products": [{"id": "a", "title": "A", "price": "1.99", "currency": "usd"}]})",
        R"({"products": [{"title": "A", "price": "1.99", "currency": "USD"}]})",
    };
    for (const char* text : broken) {
        SCOPED_TRACE(text);
        Debug::ClearJournal();
        EXPECT_FALSE(StoreCatalogue::FromText(text, "test"));
        EXPECT_EQ(Debug::Count(LogLevel::Error), 1u);
    }
    const auto good = StoreCatalogue::FromText(
        R"({"products": [{"id": "sub", "title": "Abo", "price": "5", "currency": "EUR"}]})", "test");
    ASSERT_TRUE(good);
    ASSERT_NE(good->Find("sub"), nullptr);
    EXPECT_EQ(good->Find("sub")->currency, "EUR");
    EXPECT_EQ(good->Find("1_remove_ads"), nullptr);
}

} // namespace
