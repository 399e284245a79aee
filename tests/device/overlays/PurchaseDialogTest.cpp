/*
 * Checks the dialog that asks the player about a purchase in the local store, and the other ways
 * in which a purchase gets decided. A test starts one with InitiatePurchase; then a dialog button,
 * a control set beforehand or the closing of the overlays settles it. The dialog appears within
 * the call, while the listener hears the result when a later Step runs the fixture's Deliver hook.
 * The recording listener is shared with the store, and SetUp leaves it empty after initialisation,
 * so a test sees only its own events.
 */
#include "OverlayFixture.h"

#include "device/LocalStoreBilling.h"
#include "device/StoreConfiguration.h"
#include "device/StoreListener.h"

#include <functional>
#include <ostream>
#include <memory>
#include <vector>

namespace {

using namespace engine::device;

constexpr const char* Dialog = "PurchaseDialog/Card";

// Turns each callback into one line of text, so that order, product and reason can be compared in
// a single expectation.
class RecordingListener final : public StoreListener {
public:
    void OnInitialized(StoreController&, StoreExtensions&) override { events.push_back("initialized"); }
    void OnInitializeFailed(InitializationFailureReason) override { events.push_back("init failed"); }
    PurchaseProcessingResult ProcessPurchase(const StoreProduct& product) override {
        events.push_back("process " + product.id + " " + (product.hasReceipt ? "with receipt" : "no receipt"));
        return PurchaseProcessingResult::Complete;
    }
    void OnPurchaseFailed(const StoreProduct& product, const std::string& reason) override {
        events.push_back("failed " + product.id + " " + reason);
    }

    std::vector<std::string> events;
};

class PurchaseDialogTest : public OverlayFixture {
public:
    void SetUp() override {
        OverlayFixture::SetUp();
        auto configuration = StoreConfiguration::Standard();
        // Only ids and types are given here. The titles and prices the tests expect, such as
        // "Remove Ads" at "2.99 USD", are not set by this fixture.
        configuration.AddProduct("1_remove_ads", ProductType::NonConsumable)
            .AddProduct("3_gold_1.99", ProductType::Consumable);
        store().Initialize(configuration, listener);
        test().Step();
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs against a store
        // that did not initialise.
        ASSERT_EQ(listener->events, (std::vector<std::string>{"initialized"}));
        listener->events.clear();
    }

    LocalStoreBilling& store() { return devices().store(); }

    // Created with the fixture object, so it exists before SetUp hands it to the store.
    std::shared_ptr<RecordingListener> listener = std::make_shared<RecordingListener>();
};

struct AnswerCase {
    const char* name;
    // The name of the button object under the card; the test appends it to the dialog's path,
    // giving "PurchaseDialog/Card/Buy" for instance.
    const char* button;
    std::vector<std::string> events;
};
void PrintTo(const AnswerCase& row, std::ostream* out) { *out << row.name; }

class PurchaseAnswerTest : public PurchaseDialogTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(PurchaseAnswerTest, TheDialogAsksAndItsAnswerReachesTheListener) {
    store().InitiatePurchase("3_gold_1.99");
    ASSERT_TRUE(Shown(Dialog));
    EXPECT_EQ(TextAt("PurchaseDialog/Card/Title"), "Diamond Pack");
    EXPECT_EQ(TextAt("PurchaseDialog/Card/Price"), "1.99 USD");
    EXPECT_EQ(TextAt("PurchaseDialog/Card/Buy/Text"), "Buy");
    EXPECT_EQ(TextAt("PurchaseDialog/Card/Cancel/Text"), "Cancel");
    // The purchase waits for the player.
    test().StepSeconds(1.0);
    // A second of frames has passed with the hook delivering, so an empty list means the store
    // really waits for an answer.
    EXPECT_TRUE(listener->events.empty());

    ASSERT_TRUE(pointer().TapObject(std::string(Dialog) + "/" + GetParam().button));
    EXPECT_FALSE(Shown(Dialog));
    test().Step();
    EXPECT_EQ(listener->events, GetParam().events);
    // Counted before the second purchase starts, so one answer must have left exactly one entry.
    EXPECT_EQ(devices().journal().Count(LocalStoreBilling::Sink, "PurchaseConfirmation"), 1u);

    // The next purchase is asked about again.
    listener->events.clear();
    store().InitiatePurchase("1_remove_ads");
    EXPECT_TRUE(Shown(Dialog));
    // The new title and price show that the dialog is filled again for each question and does not
    // keep the first product's text.
    EXPECT_EQ(TextAt("PurchaseDialog/Card/Title"), "Remove Ads");
    EXPECT_EQ(TextAt("PurchaseDialog/Card/Price"), "2.99 USD");
}

// Buy ends in ProcessPurchase with a receipt, Cancel in OnPurchaseFailed with the reason
// UserCancelled.
INSTANTIATE_TEST_SUITE_P(Cases, PurchaseAnswerTest,
                         ::testing::Values(AnswerCase{"Bought", "Buy", {"process 3_gold_1.99 with receipt"}},
                                           AnswerCase{"Cancelled", "Cancel", {"failed 3_gold_1.99 UserCancelled"}}),
                         [](const auto& row) { return std::string(row.param.name); });

struct ControlCase {
    const char* name;
    std::function<void(LocalStoreBilling&)> control;
    std::vector<std::string> events;
    // Whether the purchase after the decided one opens the dialog. It does not while the store is
    // still occupied by the first.
    bool nextPurchaseAsks;
};
void PrintTo(const ControlCase& row, std::ostream* out) { *out << row.name; }

class DecidedPurchaseTest : public PurchaseDialogTest, public ::testing::WithParamInterface<ControlCase> {};

TEST_P(DecidedPurchaseTest, APurchaseAControlDecidedShowsNoDialog) {
    // The control must come before InitiatePurchase, which otherwise opens the dialog at once.
    GetParam().control(store());
    store().InitiatePurchase("3_gold_1.99");
    EXPECT_FALSE(Shown("PurchaseDialog"));
    test().Step();
    EXPECT_EQ(listener->events, GetParam().events);
    // Checked again after the frame, so a dialog that opens late fails as well.
    EXPECT_FALSE(Shown("PurchaseDialog"));
    EXPECT_EQ(devices().journal().Count(LocalStoreBilling::Sink, "PurchaseAwaitingConfirmation"), 0u);

    // A control decides one purchase only.
    store().InitiatePurchase("1_remove_ads");
    EXPECT_EQ(Shown(Dialog), GetParam().nextPurchaseAsks);
}

// The deferred row expects an empty list: after one frame the listener has heard neither success
// nor failure.
INSTANTIATE_TEST_SUITE_P(
    Cases, DecidedPurchaseTest,
    ::testing::Values(
        ControlCase{"Succeeds", [](auto& s) { s.SetNextPurchaseSucceeds("T-7"); },
                    {"process 3_gold_1.99 with receipt"}, true},
        ControlCase{"Fails", [](auto& s) { s.SetNextPurchaseFails("PaymentDeclined"); },
                    {"failed 3_gold_1.99 PaymentDeclined"}, true},
        // A deferred purchase holds the store: the next one fails at once, unasked.
        ControlCase{"Deferred", [](auto& s) { s.SetNextPurchaseDeferred(); }, {}, false}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(PurchaseDialogTest, APurchaseWhileTheDialogIsOpenIsRefused) {
    store().InitiatePurchase("3_gold_1.99");
    ASSERT_TRUE(Shown(Dialog));
    store().InitiatePurchase("1_remove_ads");
    test().Step();
    EXPECT_EQ(listener->events, (std::vector<std::string>{"failed 1_remove_ads ExistingPurchasePending"}));
    // The refusal leaves the open question alone: the dialog still shows the first product, and
    // only the second one failed.
    EXPECT_EQ(TextAt("PurchaseDialog/Card/Title"), "Diamond Pack");
}

TEST_F(PurchaseDialogTest, ClosingTheOverlaysCancelsTheOpenQuestionAndPurchasesSucceedAgain) {
    store().InitiatePurchase("3_gold_1.99");
    ASSERT_TRUE(Shown(Dialog));
    // With nobody left to answer, the open question ends like a press on Cancel, so the listener
    // is not left waiting.
    CloseOverlays();
    EXPECT_FALSE(Shown("PurchaseDialog"));
    test().Step();
    EXPECT_EQ(listener->events, (std::vector<std::string>{"failed 3_gold_1.99 UserCancelled"}));

    // Without a confirmer the store behaves as it does for tests: an undecided purchase succeeds.
    store().InitiatePurchase("1_remove_ads");
    test().Step();
    // The list was not cleared in between, so it holds the cancelled purchase first and then the
    // one that succeeded unasked.
    EXPECT_EQ(listener->events,
              (std::vector<std::string>{"failed 3_gold_1.99 UserCancelled", "process 1_remove_ads with receipt"}));
}

} // namespace
