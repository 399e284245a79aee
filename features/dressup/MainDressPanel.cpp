/*
 * Moves the dress-up screen in and out by position: entering puts it at x 0, leaving parks it at
 * 3500. OnPanelCreated gathers the child objects first, because the twinkle, the clicks and the
 * texts all work on what was gathered. The texts wait for the DataLoaded event. On entering and
 * leaving, the current category in PanelManager decides what happens to the saved-outfits page.
 */
#include "features/dressup/MainDressPanel.h"

#include "core/ConstNumber.h"
#include "core/EventManager.h"
#include "core/LanguageText.h"
#include "core/PanelController.h"
#include "core/RequiredChild.h"
#include "core/SmallTools.h"
#include "core/Unbuilt.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "features/dressup/PanelManager.h"
#include "features/shop/ShopPanel.h"

#include <functional>
#include <string>

namespace zereziv {
namespace {

// Parts of the screen are hidden by scale instead of being deactivated. A zero x leaves the list
// without width; its z is 0 in both states, as it is flat.
const engine::Vector3 Shown{1.0f, 1.0f, 1.0f};
const engine::Vector3 Folded{0.0f, 1.0f, 0.0f};
const engine::Vector3 Unfolded{1.0f, 1.0f, 0.0f};

} // namespace

void MainDressPanel::Declare(engine::ComponentType<MainDressPanel>& type) {
    // Registered under the exact name that CC_OnPanelExitToPre hands to Invoke; the two strings
    // must stay equal.
    type.Method("RequestInterstitial", &MainDressPanel::RequestInterstitial);
}

void MainDressPanel::OnPanelCreated() {
    _instance = this;
    FindFields();
    WireButtons();
    // Needs the images that FindFields has just put into starts; before that call the list is
    // empty.
    SmallTools::FlashTween(starts);
    listeners_.Add(EventType::DataLoaded, CallBack<>(this, &MainDressPanel::InitText));
    listeners_.Add(EventManager::Instance(), &EventManager::CtrH5Event,
                   EventManager::ButtonCtr(this, &MainDressPanel::H5State));
}

void MainDressPanel::FindFields() {
    rectTransform = dynamic_cast<engine::RectTransform*>(&transform());
    if (auto* ui = RequiredChild<engine::GameObject>(*this, "Static")) {
        DressUI = &ui->transform();
    }
    if (auto* page = RequiredChild<engine::GameObject>(*this, SavePagePath)) {
        DisObject = &page->transform();
    }
    saveButton = RequiredChild<engine::GameObject>(*this, "Static/SmallButton/List/SaveBody");
    toShop = RequiredChild<engine::GameObject>(*this, std::string(StripPath) + "/SelectStore");
    ToRoom = RequiredChild<engine::GameObject>(*this, "Static/SmallButton/ToRoom");
    // Looks at the direct children of the shop button and takes those that carry an image. An
    // image on the button itself or deeper down does not join the twinkle.
    if (toShop) {
        for (engine::Transform* child : toShop->transform().children()) {
            if (auto* image = child->gameObject().GetComponent<engine::Image>()) {
                starts.emplace_back(image);
            }
        }
    }
    if (auto* list = RequiredChild<engine::GameObject>(*this, "Static/SmallButton/List")) {
        Listtr = &list->transform();
    }
    if (auto* clear = RequiredChild<engine::GameObject>(*this, "Static/ClearPanel")) {
        ClearPanel = &clear->transform();
    }
    Savetoggle = RequiredChild<engine::Toggle>(*this, std::string(StripPath) + "/Image/SelectButton_SelectSave");
}

void MainDressPanel::WireButtons() {
    // The click handlers hold a checked reference instead of a bare this, so a click that arrives
    // after the panel is gone does nothing.
    const engine::Ref<MainDressPanel> self(this);
    const auto wire = [this](const std::string& path, std::function<void()> click) {
        if (auto* button = RequiredChild<engine::Button>(*this, path)) {
            button->onClick.AddListener(std::move(click));
        }
    };
    // Asks for confirmation first: the click only scales the clear dialog up to full size and
    // removes nothing itself.
    wire("Static/Scroll/DownSpace/Clear", [self] {
        if (self && self->ClearPanel) {
            self->ClearPanel->SetLocalScale(Shown);
        }
    });
    wire("Static/SmallButton/ListButton", [self] {
        if (self) {
            self->OnClickListButton();
        }
    });
    wire("Static/SmallButton/List/upload", [self] {
        if (self) {
            self->Upload();
        }
    });
    wire(std::string(StripPath) + "/SelectStore", [self] {
        if (self) {
            self->OpenShop();
        }
    });
    wire("Static/SmallButton/ToRoom", [self] {
        if (self) {
            self->OpenRoom();
        }
    });
    wire(std::string(StripPath) + "/Scroll View/H5Button",
         [] { NotBuiltYet(Unbuilt::MiniGameCentre, "opening it"); });
}

// Picks the scale from the old state, then flips it. With isshow false the first click unfolds the
// list and sets true; the second folds it and sets false.
void MainDressPanel::OnClickListButton() {
    if (Listtr) {
        Listtr->SetLocalScale(isshow ? Folded : Unfolded);
    }
    isshow = !isshow;
}

// Can be called in either state. Resetting isshow along with the scale matters: if it stayed true,
// the next click on the list button would fold an already folded list.
void MainDressPanel::DisListButton() {
    if (Listtr) {
        Listtr->SetLocalScale(Folded);
    }
    isshow = false;
}

void MainDressPanel::Upload() {
    DisListButton();
    // The outfit screenshot panel counts the uploads left today; without it nothing is sent.
    NotBuiltYet(Unbuilt::Screenshots, "counting today's uploads; the outfit upload");
}

void MainDressPanel::OpenShop() {
    ShopPanel::OpenOutfitTab();
}

// Going back comes first, so that it applies to this screen; after entering the room, the same
// call would concern the room.
void MainDressPanel::OpenRoom() {
    PanelController::Instance()->BackFuntion();
    PanelController::Instance()->EnterPanel(PanelType::Room);
}

// Looks the button up on each event instead of keeping a reference, and ignores the event if the
// strip has no such button.
void MainDressPanel::H5State(bool state) {
    if (engine::Transform* h5 = transform().Find(std::string(StripPath) + "/Scroll View/H5Button")) {
        h5->gameObject().SetActive(state);
    }
}

// The paths are relative to the small-button list, so the list must have been found. For example,
// SaveBody/Text below it receives text number 50018. A label that is not found is passed on as
// null.
void MainDressPanel::InitText() {
    if (!Listtr) {
        return;
    }
    static constexpr struct {
        const char* path;
        int number;
    } texts[] = {{"SaveBody/Text", 50018}, {"ScreenShot/Text", 50019}, {"upload/Text", 40001}};
    for (const auto& entry : texts) {
        engine::Transform* label = Listtr->Find(entry.path);
        SetLanguageText(label != nullptr ? label->gameObject().GetComponent<engine::Text>() : nullptr, entry.number,
                        "MainDressPanel");
    }
}

// Undoes the parking done by CC_OnPanelExitToPre.
void MainDressPanel::ON_OnPanelEnterFromPre() {
    if (rectTransform) {
        rectTransform->SetAnchoredPosition(engine::Vector2(0.0f, 0.0f));
    }
    // With no category chosen, leaving has moved the saved-outfits page away, so it is put back at
    // the origin. With a category chosen the page was left where it was, and switching on the
    // saved-outfits tab makes the screen reopen there instead of on the last category.
    if (PanelManager::Instance()->CurrentType() == BigEquipTypeID::None) {
        if (DisObject) {
            DisObject->SetLocalPosition(engine::Vector3(0.0f, 0.0f, 0.0f));
        }
    } else if (Savetoggle) {
        Savetoggle->SetIsOn(true);
    }
    ShowBanner(true);
}

void MainDressPanel::CC_OnPanelExitToPre() {
    if (rectTransform) {
        rectTransform->SetAnchoredPosition(engine::Vector2(ParkedX, 0.0f));
    }
    // The same test as on entering: the page is moved out just in the case where the next entry
    // moves it back. Changing one condition means changing the other.
    if (PanelManager::Instance()->CurrentType() == BigEquipTypeID::None && DisObject) {
        DisObject->SetLocalPosition(ConstNumber::MoveOut);
    }
    // Runs by name 0.1 seconds later, after the parking and the banner call below.
    Invoke("RequestInterstitial", InterstitialDelay);
    ShowBanner(false);
}

// Being covered by another panel affects the banner alone; the screen keeps its position, so
// CP_OnPanelEnterFromNext has nothing to move back.
void MainDressPanel::OP_OnPanelExitToNext() {
    ShowBanner(false);
}

void MainDressPanel::CP_OnPanelEnterFromNext() {
    ShowBanner(true);
}

void MainDressPanel::RequestInterstitial() {
    NotBuiltYet(Unbuilt::InterstitialsAndBanners, "an interstitial as the dress-up screen closes");
}

void MainDressPanel::ShowBanner(bool shown) {
    NotBuiltYet(Unbuilt::InterstitialsAndBanners, shown ? "showing the banner" : "hiding the banner");
}

} // namespace zereziv
