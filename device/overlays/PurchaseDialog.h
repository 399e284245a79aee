#pragma once

#include "device/LocalStoreBilling.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"

namespace engine {
class World;
}

namespace engine::device {

// Asks the player at the desktop about a purchase that no store control decided: a dialog over the game
// with the product's title and price, "Buy" (the purchase goes through) and "Cancel" (it fails with
// "UserCancelled"). Purchases a control decided never show it.
class PurchaseDialog {
public:
    static constexpr const char* RootName = "PurchaseDialog";
    static constexpr int SortingOrder = 32767;

    PurchaseDialog(World& world, LocalStoreBilling& store);
    // A question still open is answered "Cancel": nobody is left to answer it.
    ~PurchaseDialog();
    PurchaseDialog(const PurchaseDialog&) = delete;
    PurchaseDialog& operator=(const PurchaseDialog&) = delete;

private:
    void Open(const StoreProduct& product, LocalStoreBilling::PurchaseAnswer answer);
    void Answer(bool buy);
    // The objects are made at the first purchase, and again if something destroyed them.
    void Build();

    World& world_;
    LocalStoreBilling& store_;
    LocalStoreBilling::PurchaseAnswer answer_;
    Ref<GameObject> root_;
    Ref<Text> title_;
    Ref<Text> price_;
};

} // namespace engine::device
