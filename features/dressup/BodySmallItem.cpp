/*
 * Runs one cell of an outfit page from tap to ownership. A tap goes through OnClickButton, which
 * wears the item, takes it off or opens the buy dialog, depending on State and the lock mark.
 * DataManager's BodyGridChongTu map ties each SmallEquipType to the cell worn there, so putting on
 * one item makes the cell before it give way. The unlock path runs from the video to a server
 * request and its reply, with awaitingUnlock_ marking the cell that asked. MyDataFormJson has to
 * be set before SetLockImage, which reads the category from it.
 */
#include "features/dressup/BodySmallItem.h"

#include "bridges/Upltvmgr.h"
#include "core/AssetsManager.h"
#include "core/AwardPanel.h"
#include "core/CallBack.h"
#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/FireBasemgr.h"
#include "core/JsonManager.h"
#include "core/PanelController.h"
#include "core/PlayerManager.h"
#include "core/SmallTools.h"
#include "engine/core/Debug.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/text/EnumNames.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFieldCodecs.h"
#include "features/StartPanel.h"
#include "merge/core/Qam_DataManager.h"
#include "net/HttpManager.h"
#include "net/ReplyCheck.h"
#include "net/messages/BackMsgShop.h"
#include "net/messages/SendMsgShop.h"
#include "zereziv/BodyItem.h"

#include <algorithm>
#include <vector>

namespace zereziv {
namespace {

// Null when either the child or the component on it is missing, so callers test a single result.
template <class T> T* ChildComponent(const engine::Component& owner, std::string_view path) {
    engine::Transform* child = owner.transform().Find(path);
    return child != nullptr ? child->gameObject().GetComponent<T>() : nullptr;
}

void ShowObject(const engine::Ref<engine::Image>& image, bool shown) {
    if (image) {
        image->gameObject().SetActive(shown);
    }
}

// The body, the face, both hair layers and the coat: a doll always wears one, so a tap never takes it off.
bool KeptOnTheDoll(BigEquipTypeID category) {
    switch (category) {
    case BigEquipTypeID::WuGuan:
    case BigEquipTypeID::LiuHai:
    case BigEquipTypeID::HouTouFa:
    case BigEquipTypeID::ShenTi:
    case BigEquipTypeID::WaiTao:
        return true;
    default:
        return false;
    }
}

// Null while there is no player manager; TakeOff then skips the layers but still resets the cell.
engine::Transform* MainDoll() {
    return PlayerManager::Instance ? PlayerManager::Instance->PlayerTransform.Get() : nullptr;
}

} // namespace

// Only the two backgrounds are declared fields; the button and the child images are looked up in
// Bind.
void BodySmallItem::Declare(engine::ComponentType<BodySmallItem>& type) {
    type.Field("selectImage", &BodySmallItem::selectImage).Field("noSelectImage", &BodySmallItem::noSelectImage);
}

void BodySmallItem::Awake() {
    Bind();
}

// Awake and the setters all call this, so a cell can be filled before it wakes. The flag keeps the
// click listener single: with two, one tap would flip State twice and end where it began. A
// missing child is logged once and stays null, which is why later uses test each reference.
void BodySmallItem::Bind() {
    if (bound_) {
        return;
    }
    bound_ = true;
    button = GetComponent<engine::Button>();
    childImage = ChildComponent<engine::Image>(*this, "Image");
    lockImage = ChildComponent<engine::Image>(*this, "lock");
    newImage = ChildComponent<engine::Image>(*this, "new");
    mask = ChildComponent<engine::Image>(*this, "mask");
    if (!button || !childImage || !lockImage || !newImage || !mask) {
        engine::Debug::LogError("BodySmallItem: the cell \"" + gameObject().name() +
                                "\" lacks its button or one of \"Image\", \"lock\", \"new\", \"mask\"");
    }
    if (button) {
        button->onClick.AddListener(*this, &BodySmallItem::OnClickButton);
    }
    listeners_.Add(EventType::UnlockItem, CallBack<std::string>(this, &BodySmallItem::UnlockItemHandler));
}

// Looked up apart from Bind and cached once found; while the object has no image, each call
// searches again and returns null.
engine::Image* BodySmallItem::MyImage() {
    if (!myImage_) {
        myImage_ = GetComponent<engine::Image>();
    }
    return myImage_.Get();
}

// State flips only after the action went through. Opening the buy dialog or a refused TakeOff
// returns early and leaves it as it was. PutOn also calls this on the previously worn cell, so it
// serves as the programmatic way to deselect. The item check at the top covers PutOn, TakeOff and
// OpenBuyDialog, which use the item without testing it.
void BodySmallItem::OnClickButton() {
    if (!MyDataFormJson) {
        return;
    }
    if (State) {
        if (Locked()) {
            OpenBuyDialog();
            return;
        }
        PutOn();
    } else if (!TakeOff()) {
        return;
    }
    State = !State;
}

void BodySmallItem::PutOn() {
    if (auto* background = MyImage()) {
        background->sprite = selectImage;
    }
    // The new layer is created before the previous cell is handled, so the id comparison below has
    // to protect it when both cells show the same item.
    EventManager::Instance()->CreateBodyItemAtTransform(MyDataFormJson, MainDoll(), false);
    auto& worn = DataManager::Instance()->BodyGridChongTu();
    const auto slot = MyDataFormJson->SmallEquipType;
    const auto found = worn.find(slot);
    // The map may hold this very cell or a reference that has gone empty; neither has anything to
    // take off.
    if (found != worn.end() && found->second && found->second != &gameObject()) {
        if (auto* previous = found->second->GetComponent<BodySmallItem>()) {
            // A second cell of the same item must not take off the layer just put on.
            if (previous->MyDataFormJson && previous->MyDataFormJson->zerezivID == MyDataFormJson->zerezivID) {
                previous->Unselect();
            } else {
                // The previous cell is selected, so this call goes to its TakeOff, which removes
                // its layer and erases the map entry for its slot.
                previous->OnClickButton();
            }
        }
    }
    // Has to come last: the previous cell's TakeOff erases this same key, and an earlier write
    // would be lost with it.
    worn[slot] = &gameObject();
}

// A layer matches only when both slot and item id agree, so a different item in the same slot is
// left alone. For a kept category the first match returns false before anything has changed. With
// no matching layer, the cell is still deselected and its slot entry erased, even for a kept
// category.
bool BodySmallItem::TakeOff() {
    if (engine::Transform* doll = MainDoll()) {
        const bool kept = KeptOnTheDoll(MyDataFormJson->BigEquipTypeID);
        // Matches are gathered first and destroyed afterwards, so the child list is not altered
        // while it is being walked.
        std::vector<engine::GameObject*> layers;
        for (engine::Transform* child : doll->children()) {
            auto* layer = child->gameObject().GetComponent<BodyItem>();
            if (layer == nullptr || !layer->myJsonObject) {
                continue;
            }
            const auto& worn = *layer->myJsonObject;
            if (worn.SmallEquipType == MyDataFormJson->SmallEquipType && worn.zerezivID == MyDataFormJson->zerezivID) {
                if (kept) {
                    return false;
                }
                layers.push_back(&child->gameObject());
            }
        }
        for (engine::GameObject* layer : layers) {
            world().Destroy(*layer);
        }
    }
    if (auto* background = MyImage()) {
        background->sprite = noSelectImage;
    }
    DataManager::Instance()->BodyGridChongTu().erase(MyDataFormJson->SmallEquipType);
    return true;
}

// Resets the look and State only; the doll and the worn map stay untouched, because the caller has
// just put on the same item and writes the map entry itself.
void BodySmallItem::Unselect() {
    if (auto* background = MyImage()) {
        background->sprite = noSelectImage;
    }
    State = true;
}

void BodySmallItem::SetChildImage(const std::shared_ptr<engine::Sprite>& sprite) {
    Bind();
    if (childImage) {
        childImage->sprite = sprite;
    }
}

void BodySmallItem::SetLockImage(bool state) {
    Bind();
    // A cell without an item takes this branch too, so a cat skin needs its item set first for the
    // level rule to apply.
    if (!MyDataFormJson || MyDataFormJson->BigEquipTypeID != BigEquipTypeID::Cat) {
        SetCatLockImage(state);
        return;
    }
    const int level = Qam_DataManager::Instance()->GameData().CubeMaxLv();
    const int id = MyDataFormJson->zerezivID;
    // The skin's id doubles as the level it needs: with a highest level of 5, skin 5 opens and
    // shows "5" on its label, while skin 6 stays dark.
    if (level >= id) {
        SetCatLockImage(false);
        ShowObject(mask, false);
        if (engine::Transform* lv = transform().Find("lv")) {
            lv->gameObject().SetActive(true);
        }
        if (auto* text = ChildComponent<engine::Text>(*this, "lv/Text")) {
            text->text = std::to_string(id);
        }
        return;
    }
    if (childImage) {
        childImage->color = engine::Color::black();
    }
    ShowObject(mask, true);
    if (button) {
        // The toast replaces OnClickButton instead of joining it, so a tap on a skin not yet
        // reached can neither wear it nor open the buy dialog.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener(*this, &BodySmallItem::ShowCatToast);
    }
}

void BodySmallItem::SetCatLockImage(bool state) {
    Bind();
    if (lockImage) {
        lockImage->SetEnabled(state);
    }
}

void BodySmallItem::SetNew(bool state) {
    Bind();
    ShowObject(newImage, state);
}

// The enabled flag of the lock image is itself the lock state; no separate field holds it, so
// SetCatLockImage changes what a tap does. A cell without that image counts as unlocked.
bool BodySmallItem::Locked() const {
    return lockImage && lockImage->enabled();
}

void BodySmallItem::ShowCatToast() {
    const auto& texts = DataManager::Instance()->languageDic;
    const auto found = texts.find(CatLockedText);
    if (found == texts.end() || !SmallTools::_instance) {
        engine::Debug::LogWarning("BodySmallItem: no toast for the locked cat skin " +
                                  std::to_string(MyDataFormJson ? MyDataFormJson->zerezivID : 0));
        return;
    }
    std::string text = found->second;
    const std::string level = MyDataFormJson ? std::to_string(MyDataFormJson->zerezivID) : std::string();
    // Replaces the first "{0}", three characters long, with the skin's id; a text without it is
    // shown unchanged.
    if (const auto at = text.find("{0}"); at != std::string::npos) {
        text.replace(at, 3, level);
    }
    SmallTools::_instance->ShowToast(text, 0);
}

void BodySmallItem::OpenBuyDialog() {
    // Hands itself over as the IBuyBase, whose HttpRequest starts the video.
    EventManager::Instance()->OnClickPayGrid(MyDataFormJson->productPrice, this);
}

std::shared_ptr<engine::Sprite> BodySmallItem::GetMySprite() {
    return MyDataFormJson ? AssetsManager::Instance()->GetGridSprite(*MyDataFormJson) : nullptr;
}

void BodySmallItem::HttpRequest() {
    PlayUnlockVideo();
}

void BodySmallItem::PlayUnlockVideo() {
    if (!Upltvmgr::_instance) {
        engine::Debug::LogWarning("BodySmallItem: no advert manager to play the video of item " +
                                  std::to_string(MyDataFormJson ? MyDataFormJson->zerezivID : 0));
        return;
    }
    // The callback holds a Ref and tests it, since the cell may be destroyed while the video
    // plays.
    Upltvmgr::_instance->PlayJiLi(CurrentVideoFrom::BodySingle, [self = engine::Ref<BodySmallItem>(this)] {
        if (self) {
            self->UnlockAfterVideo();
        }
    });
}

void BodySmallItem::UnlockAfterVideo() {
    if (!MyDataFormJson) {
        return;
    }
    CloseBuyDialog();
    HttpManager* http = HttpManager::instance.Get();
    if (http == nullptr) {
        engine::Debug::LogWarning("BodySmallItem: no server link to unlock item " +
                                  std::to_string(MyDataFormJson->zerezivID));
        return;
    }
    SendMsg::UnlockItem unlock;
    unlock.zerezivId = MyDataFormJson->zerezivID;
    // Set before sending, so the reply finds the flag up however soon it arrives.
    awaitingUnlock_ = true;
    // Not guarded: a paid-for video must not be dropped because another request is in flight.
    http->Send(EventType::UnlockItem, unlock, true, false);
}

void BodySmallItem::UnlockItemHandler(const std::string& msg) {
    // Each bound cell listens to this event, so those that sent no unlock drop out here.
    if (!awaitingUnlock_ || !MyDataFormJson) {
        return;
    }
    const auto read = engine::json::FromJson<BackMsg::UnlockItem>(msg);
    // A successful reply for another item leaves this cell waiting for its own.
    if (read && read.Value().code == 0 && read.Value().data &&
        read.Value().data->id != MyDataFormJson->zerezivID) {
        return;
    }
    // The server link sends the unlock again after the relogin; that reply settles it.
    const bool relogin = read && read.Value().code == SmallTools::ReloginCode;
    const auto data =
        PassedData<BackMsg::UnlockItem>(msg, ReplyCheck{"BodySmallItem", "unlock item", FailedReplyShows::Toast});
    // Any other reply ends the wait, failures included; a new unlock then starts from the video
    // again.
    if (!relogin) {
        awaitingUnlock_ = false;
    }
    if (data) {
        OwnUnlockedItem();
    }
}

void BodySmallItem::OwnUnlockedItem() {
    // Clears the lock mark of an ordinary item, so the next tap wears it; for a cat skin the level
    // decides again.
    SetLockImage(false);
    auto data = DataManager::Instance();
    std::erase(data->unLockList, engine::Ref<engine::GameObject>(&gameObject()));
    if (JsonManager* tables = JsonManager::instance.Get()) {
        tables->WriteBodyBuyItem(MyDataFormJson);
    } else {
        engine::Debug::LogWarning("BodySmallItem: no table loader to record item " +
                                  std::to_string(MyDataFormJson->zerezivID) + " as owned");
    }
    HttpManager* http = HttpManager::instance.Get();
    StartPanel* hub = http != nullptr ? http->startPanel.Get() : nullptr;
    if (AwardPanel* award = hub != nullptr ? hub->awardPanel.Get() : nullptr) {
        award->ShowAward(GetMySprite(), 0, false, false, 1.0f, 1.0f);
        PanelController::Instance()->GotoPanel(PanelType::Award);
    } else {
        engine::Debug::LogWarning("BodySmallItem: no award pop-up for the unlocked item " +
                                  std::to_string(MyDataFormJson->zerezivID));
    }
    // The event name joins prefix, category and id with underscores, so item 12 ends in "_12".
    FireBasemgr::Instance()->FirebaseEvnet(std::string(UnlockEventPrefix) + "_" +
                                           engine::EnumToString(MyDataFormJson->BigEquipTypeID) + "_" +
                                           std::to_string(MyDataFormJson->zerezivID));
}

void BodySmallItem::CloseBuyDialog() {
    const auto& stack = DataManager::Instance()->PanelStack();
    // Goes back only when the buy dialog is on top; otherwise the call would act on some other
    // panel.
    if (!stack.empty() && stack.back() && stack.back()->MyType() == PanelType::Buy) {
        PanelController::Instance()->BackFunction();
    }
}

} // namespace zereziv
