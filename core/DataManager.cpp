/*
 * Keeps the game's shared state and announces changes to it. Readers get references into the
 * store, so their edits take effect without a setter call and raise no event. Currency totals, the
 * subscription flag and the two display switches are different: they change through setters that
 * store first and then raise an event, so a handler reading the store sees the new value. Line
 * bounds and save prices bypass the members and live in the stored preferences.
 */
#include "core/DataManager.h"

#include "core/AwardPanel.h"
#include "core/ColorTable.h"
#include "core/EventContent.h"
#include "core/PanelController.h"
#include "engine/core/Debug.h"
#include "engine/io/prefs/PlayerPrefs.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Camera.h"
#include "features/shop/PayController.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace zereziv {
namespace {

// Fills an empty optional with a default value and returns a reference to the content. Later calls
// return the same object, so callers can add to it in place.
template <class T> T& Made(std::optional<T>& field) {
    if (!field) {
        field.emplace();
    }
    return *field;
}

// Announces a rise of a total on the hub's award pop-up.
void ShowRise(const char* sprite, int rise) {
    // Without a hub pop-up the rise goes unshown, but StoreTotal still stores and announces the
    // total.
    AwardPanel* award = AwardPanel::OfHub("a rise of " + std::to_string(rise) + " (" + sprite + ")");
    if (award == nullptr) {
        return;
    }
    // The reward is handed to the pop-up before the panel is opened.
    award->ShowAward(PayController::CurrencySprite(sprite), rise, false, false, 1.0f, 1.0f);
    SingleTon<PanelController>::Instance()->GotoPanel(PanelType::Award);
}

} // namespace

std::string DataManager::ShareUrl() {
    return "https://play.google.com/store/apps/details?id=" + engine::Application::identifier();
}

std::string DataManager::BodyPngIOPath() {
    return engine::Application::persistentDataPath() + "/BodyPng/BodyPng";
}

std::string DataManager::BodyPngWWWPath() {
    return "file://" + BodyPngIOPath();
}

DataManager::DataManager() {
    // Each fresh store (a new game, a relogin) reads the screen anew, so no size outlives its game.
    if (engine::Runtime::Current() != nullptr) {
        // Both sizes are static: a store made while no runtime exists leaves the earlier values in
        // place.
        wide = engine::Screen::width();
        height = engine::Screen::height();
    }
}

std::map<BigEquipTypeID, DataManager::Node>& DataManager::BodyEquipToTransform() {
    return Made(bodyEquipToTransform);
}
// Taken by value and moved in, so a caller that moves its map avoids a copy. The old content is
// replaced, not merged.
void DataManager::BodyEquipToTransform(std::map<BigEquipTypeID, Node> value) {
    bodyEquipToTransform = std::move(value);
}

// A plain map that exists from the start, so it needs no Made call.
std::map<BigEquipTypeID, DataManager::Node>& DataManager::GridEquipToTransform() {
    return gridEquipToTransform;
}
void DataManager::GridEquipToTransform(std::map<BigEquipTypeID, Node> value) {
    gridEquipToTransform = std::move(value);
}

std::map<RoomEquipTypeID, DataManager::Node>& DataManager::RoomBodyEquipToTransform() {
    return Made(roomBodyEquipToTransform);
}
void DataManager::RoomBodyEquipToTransform(std::map<RoomEquipTypeID, Node> value) {
    roomBodyEquipToTransform = std::move(value);
}

std::map<RoomEquipTypeID, DataManager::Node>& DataManager::RoomGridEquipToTransform() {
    return roomGridEquipToTransform;
}
void DataManager::RoomGridEquipToTransform(std::map<RoomEquipTypeID, Node> value) {
    roomGridEquipToTransform = std::move(value);
}

std::vector<engine::Ref<PanelBase>>& DataManager::PanelStack() {
    return Made(panelStack);
}
void DataManager::PanelStack(std::vector<engine::Ref<PanelBase>> value) {
    panelStack = std::move(value);
}

std::map<PanelType, engine::Ref<PanelBase>>& DataManager::PanelDic() {
    return Made(panelDic);
}
void DataManager::PanelDic(std::map<PanelType, engine::Ref<PanelBase>> value) {
    panelDic = std::move(value);
}

std::map<std::int16_t, DataManager::Cell>& DataManager::BodyGridChongTu() {
    return Made(bodyGridChongTu);
}
void DataManager::BodyGridChongTu(std::map<std::int16_t, Cell> value) {
    bodyGridChongTu = std::move(value);
}

std::map<std::int16_t, DataManager::Node>& DataManager::RoomIDAndTargetParent() {
    return Made(roomIDAndTargetParent);
}
void DataManager::RoomIDAndTargetParent(std::map<std::int16_t, Node> value) {
    roomIDAndTargetParent = std::move(value);
}

std::map<std::int16_t, DataManager::Node>& DataManager::SaveIDAndTargetTransform() {
    return Made(saveIDAndTargetTransform);
}
void DataManager::SaveIDAndTargetTransform(std::map<std::int16_t, Node> value) {
    saveIDAndTargetTransform = std::move(value);
}

// The three totals start at 2147483647, so the first store, say 300, counts as a fall and opens no
// pop-up. A later store of 320 shows a rise of 20.
void DataManager::Diamond(int value) {
    StoreTotal(diamond, value, PayController::DiamondSpritePath, &EventManager::OnDiamondChange);
}

void DataManager::Coin(int value) {
    StoreTotal(coin, value, PayController::CoinSpritePath, &EventManager::OnCoinChange);
}

void DataManager::Ticket(int value) {
    StoreTotal(ticket, value, PayController::TicketSpritePath, &EventManager::OnTicketChange);
}

// Shared path of the three currencies; the caller picks the total, the icon and the event to
// raise.
void DataManager::StoreTotal(int& total, int value, const char* sprite, Raiser raise) {
    // In 64 bits: a total far below the current one is a fall, never an overflowed rise.
    const std::int64_t rise = std::int64_t{value} - std::int64_t{total};
    if (rise > 0) {
        // The pop-up takes an int, so a larger rise is capped: from -1 to 2147483647 the rise is
        // 2147483648 and 2147483647 is shown.
        const auto shown = static_cast<int>(std::min<std::int64_t>(rise, std::numeric_limits<int>::max()));
        ShowRise(sprite, shown);
    }
    // Stored after the pop-up call, so code run by that call still reads the old total, and before
    // the event, so handlers read the new one.
    total = value;
    (*SingleTon<EventManager>::Instance().*raise)(total);
}

std::map<BigEquipTypeID, std::vector<DataManager::BodyRow>>& DataManager::BodyTypeDic() {
    return Made(bodyTypeDic);
}
void DataManager::BodyTypeDic(std::map<BigEquipTypeID, std::vector<BodyRow>> value) {
    bodyTypeDic = std::move(value);
}

std::map<int, DataManager::SuitRow>& DataManager::TaoJson() {
    return Made(taoJson);
}
void DataManager::TaoJson(std::map<int, SuitRow> value) {
    taoJson = std::move(value);
}

std::vector<DataManager::SuitRow>& DataManager::AlreadyTao() {
    return Made(alreadyTao);
}
void DataManager::AlreadyTao(std::vector<SuitRow> value) {
    alreadyTao = std::move(value);
}

std::map<int, DataManager::BodyRow>& DataManager::BodyJson() {
    return Made(bodyJson);
}
void DataManager::BodyJson(std::map<int, BodyRow> value) {
    bodyJson = std::move(value);
}

std::map<int, DataManager::RoomRow>& DataManager::RoomJson() {
    return Made(roomJson);
}
void DataManager::RoomJson(std::map<int, RoomRow> value) {
    roomJson = std::move(value);
}

std::vector<DataManager::BodyRow>& DataManager::AlreadyBody() {
    return Made(alreadyBody);
}
void DataManager::AlreadyBody(std::vector<BodyRow> value) {
    alreadyBody = std::move(value);
}

// The map is created before the load and then counts as loaded, even if it stays empty. Setting a
// map before the first read means the table is never read by this store.
std::map<std::int16_t, ColorJsonObject>& DataManager::ColorData() {
    if (!colorData) {
        LoadColorTable(colorData.emplace());
    }
    return *colorData;
}
void DataManager::ColorData(std::map<std::int16_t, ColorJsonObject> value) {
    colorData = std::move(value);
}

// The event is raised on every store, even when the value is unchanged.
void DataManager::ExisSub(bool value) {
    exisSub = value;
    SingleTon<EventManager>::Instance()->OnSubChange(value);
}

// Stores only; no event tells listeners about this flag.
void DataManager::ExisAds(bool value) {
    exisAds = value;
}

engine::Camera* DataManager::MainCamera() {
    // While the scene has no main camera the cache stays null, so each call searches again.
    if (mainCamera == nullptr) {
        mainCamera = engine::Camera::main();
    }
    return mainCamera.Get();
}
void DataManager::MainCamera(engine::Camera* value) {
    mainCamera = value;
}

void DataManager::ShowPay(bool value) {
    showPay = value;
    SingleTon<EventManager>::Instance()->PayState(value);
}

void DataManager::ShowH5(bool value) {
    showH5 = value;
    SingleTon<EventManager>::Instance()->H5State(value);
}

// Puts back the same values the two fields are initialised with.
void DataManager::ResetSaveLine() {
    SaveLineXMax = 200.0f;
    SaveLineYMax = 1000.0f;
}

// Each slot has its own pair of keys, formed by appending the index to the two prefixes.
void DataManager::SetLineXY(float x, float y, int index) {
    engine::PlayerPrefs::SetFloat(EventContent::SaveBodyLineX + std::to_string(index), x);
    engine::PlayerPrefs::SetFloat(EventContent::SaveBodyLineY + std::to_string(index), y);
}

engine::Vector2 DataManager::GetLineXY(int index) {
    return {engine::PlayerPrefs::GetFloat(EventContent::SaveBodyLineX + std::to_string(index)),
            engine::PlayerPrefs::GetFloat(EventContent::SaveBodyLineY + std::to_string(index))};
}

// Reading has a side effect: a missing price is written as 50, so the key exists from then on.
int DataManager::GetSavePrice(const std::string& saveName) {
    if (!engine::PlayerPrefs::HasKey(saveName)) {
        engine::PlayerPrefs::SetInt(saveName, 50);
    }
    return engine::PlayerPrefs::GetInt(saveName);
}

// The result depends on whether the key exists. After GetSavePrice has stored 50, this call makes
// it 100, then 150; with no earlier read or raise, the first call only stores 50.
void DataManager::SetSavePrice(const std::string& saveName) {
    if (engine::PlayerPrefs::HasKey(saveName)) {
        engine::PlayerPrefs::SetInt(saveName, engine::PlayerPrefs::GetInt(saveName) + 50);
    } else {
        engine::PlayerPrefs::SetInt(saveName, 50);
    }
}

} // namespace zereziv
