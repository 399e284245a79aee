/*
 * Registers itself as the store's purchase confirmer, so a question from the store arrives in
 * Open, which builds the widgets if needed, fills in the texts and shows them. A button press goes
 * through Answer, which hides the dialog and hands the choice back to the store. The root is held
 * by a Ref and checked before it is hidden or destroyed, since something else in the world may
 * have destroyed it.
 */
#include "device/overlays/PurchaseDialog.h"

#include "device/overlays/OverlayWidgets.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"

#include <fmt/format.h>
#include <utility>

namespace engine::device {
namespace {

const Color InkColor{0.15f, 0.12f, 0.14f, 1.0f};

// Price "4.99" with code "USD" reads "4.99 USD"; without a code the price stands alone, with no
// trailing space.
std::string PriceText(const StoreProduct& product) {
    if (product.isoCurrencyCode.empty()) {
        return product.localizedPrice;
    }
    return fmt::format("{} {}", product.localizedPrice, product.isoCurrencyCode);
}

} // namespace

PurchaseDialog::PurchaseDialog(World& world, LocalStoreBilling& store) : world_(world), store_(store) {
    store_.SetPurchaseConfirmer([this](const StoreProduct& product, LocalStoreBilling::PurchaseAnswer answer) {
        Open(product, std::move(answer));
    });
}

PurchaseDialog::~PurchaseDialog() {
    // Unhooked first: the confirmer captures this, and a purchase started from within the answer
    // below must not open a dialog that is going away.
    store_.SetPurchaseConfirmer({});
    if (answer_) {
        Answer(false);
    }
    if (GameObject* root = root_.Get()) {
        root->SetActive(false);
        world_.Destroy(*root);
    }
}

void PurchaseDialog::Open(const StoreProduct& product, LocalStoreBilling::PurchaseAnswer answer) {
    Build();
    answer_ = std::move(answer);
    title_->text = product.localizedTitle.empty() ? product.id : product.localizedTitle;
    price_->text = PriceText(product);
    root_->SetActive(true);
}

void PurchaseDialog::Answer(bool buy) {
    // Emptied and hidden before the call, so a second press has nothing to answer, and a callback
    // that leads to another question keeps its new answer and a visible dialog.
    const auto answer = std::exchange(answer_, nullptr);
    if (GameObject* root = root_.Get()) {
        root->SetActive(false);
    }
    if (answer) {
        answer(buy);
    }
}

void PurchaseDialog::Build() {
    if (root_) {
        return;
    }
    GameObject& root = MakeOverlayCanvas(world_, RootName, SortingOrder);
    root_ = &root;
    MakePanel(world_, root.transform(), "Shade", OverlayRect::Fill(), Color{0.0f, 0.0f, 0.0f, 0.6f});
    Image& card = MakePanel(world_, root.transform(), "Card", OverlayRect::Centred({0.0f, 0.0f}, {900.0f, 640.0f}),
                            Color{0.97f, 0.96f, 0.95f, 1.0f});
    Transform& inside = card.transform();
    title_ = &MakeLabel(world_, inside, "Title", OverlayRect::Centred({0.0f, 170.0f}, {820.0f, 140.0f}), "", 64,
                        InkColor);
    price_ = &MakeLabel(world_, inside, "Price", OverlayRect::Centred({0.0f, 30.0f}, {820.0f, 110.0f}), "", 56,
                        InkColor);
    MakeButton(world_, inside, "Buy", OverlayRect::Centred({-210.0f, -190.0f}, {360.0f, 150.0f}), "Buy",
               Color{0.2f, 0.55f, 0.3f, 1.0f}, [this] { Answer(true); });
    MakeButton(world_, inside, "Cancel", OverlayRect::Centred({210.0f, -190.0f}, {360.0f, 150.0f}), "Cancel",
               Color{0.55f, 0.55f, 0.6f, 1.0f}, [this] { Answer(false); });
    root.SetActive(false);
}

} // namespace engine::device
