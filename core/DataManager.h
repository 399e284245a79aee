#pragma once

#include "core/AccountData.h"
#include "core/CurrentVideoFrom.h"
#include "core/EventManager.h"
#include "core/PanelType.h"
#include "core/SingleTon.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Object.h"
#include "engine/text/OrderedMap.h"
#include "zereziv/records/BigEquipTypeID.h"
#include "zereziv/records/BodyJsonObject.h"
#include "zereziv/records/ColorJsonObject.h"
#include "zereziv/records/Country.h"
#include "zereziv/records/Global.h"
#include "zereziv/records/GreenSign.h"
#include "zereziv/records/LikeReward.h"
#include "zereziv/records/Pay.h"
#include "zereziv/records/RoomEquipTypeID.h"
#include "zereziv/records/RoomJsonObject.h"
#include "zereziv/records/Sign.h"
#include "zereziv/records/SpecialSuit.h"
#include "zereziv/records/SuitJsonObject.h"
#include "zereziv/records/UnlockGrid.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Camera;
class GameObject;
class Transform;
} // namespace engine

namespace zereziv {

class PanelBase;

// The one in-memory store of the player's state in the dress-up game: currency totals and server
// flags, the configuration tables, the item catalogues, the save-slot data of the login reply and
// the panel stack. Nothing in it is written to disk. Dropping the instance discards everything.
//
// Catalogue rows are shared: the doll's layers and the grid cells hold the same row objects as
// the tables. The containers marked "made on first use" start empty and are made at their first
// read. Cells that have no class of their own yet are held by their objects.
class DataManager : public SingleTon<DataManager> {
public:
    using Node = engine::Ref<engine::Transform>;
    using Cell = engine::Ref<engine::GameObject>;
    using BodyRow = std::shared_ptr<BodyJsonObject>;
    using RoomRow = std::shared_ptr<RoomJsonObject>;
    using SuitRow = std::shared_ptr<SuitJsonObject>;

    // The stored-preference key of the rewarded videos still allowed today.
    static inline const std::string NewDay = "NewDay";
    static inline const std::string DeleVideo = "DeleVideo";
    // Title and store link that go with a shared picture; the link is the store page of the
    // installed game's identifier.
    static inline const std::string ShareTitle = "Wenu's ZerezIv";
    static std::string ShareUrl();
    // The screen's size in pixels, taken when a store is made.
    static inline int wide = 0;
    static inline int height = 0;

    // The persistent data folder followed by "/BodyPng/BodyPng"; callers append the outfit slot
    // id and ".jpg". The second form is the same path as a "file://" address.
    static std::string BodyPngIOPath();
    static std::string BodyPngWWWPath();

    DataManager();

    bool isFirstSub = false;
    engine::OrderedMap<std::string, Country> countryDic;
    std::map<int, std::string> languageDic;
    std::map<int, std::string> codeStatusDic;
    std::map<std::string, Global> globalDic;
    std::vector<Pay> payList;
    std::map<int, Sign> signDic;
    std::vector<LikeReward> likeRewardList;
    std::map<int, GreenSign> greenSignDic;
    std::vector<int> tipsID;

    // Made on first use.
    std::map<BigEquipTypeID, Node>& BodyEquipToTransform();
    void BodyEquipToTransform(std::map<BigEquipTypeID, Node> value);
    // The item grid of each outfit category; each grid adds itself.
    std::map<BigEquipTypeID, Node>& GridEquipToTransform();
    void GridEquipToTransform(std::map<BigEquipTypeID, Node> value);
    // The holder of each room category in the room; made on first use.
    std::map<RoomEquipTypeID, Node>& RoomBodyEquipToTransform();
    void RoomBodyEquipToTransform(std::map<RoomEquipTypeID, Node> value);
    // The item grid of each room category.
    std::map<RoomEquipTypeID, Node>& RoomGridEquipToTransform();
    void RoomGridEquipToTransform(std::map<RoomEquipTypeID, Node> value);

    std::vector<BodyRow> currentBuyBody;

    // The open panels, the back the visible one; made on first use.
    std::vector<engine::Ref<PanelBase>>& PanelStack();
    void PanelStack(std::vector<engine::Ref<PanelBase>> value);
    // Every registered panel by type; made on first use.
    std::map<PanelType, engine::Ref<PanelBase>>& PanelDic();
    void PanelDic(std::map<PanelType, engine::Ref<PanelBase>> value);

    // The highest drawing order handed out to placed room items.
    int LayerMaxIndex = 0;
    // The room item hit by the last touch.
    Node CurrentRaySelect;

    // Per small equipment slot, the outfit cell wearing it; made on first use.
    std::map<std::int16_t, Cell>& BodyGridChongTu();
    void BodyGridChongTu(std::map<std::int16_t, Cell> value);
    // Room save slot id to the node holding its preview; made on first use.
    std::map<std::int16_t, Node>& RoomIDAndTargetParent();
    void RoomIDAndTargetParent(std::map<std::int16_t, Node> value);

    // The outfit and room save slots in use; -1 for none.
    std::int16_t SelectSaveID = -1;
    std::int16_t SelectRoomSaveID = -1;

    // Made on first use.
    std::map<std::int16_t, Node>& SaveIDAndTargetTransform();
    void SaveIDAndTargetTransform(std::map<std::int16_t, Node> value);

    // Currency totals. Storing a higher total than the current one shows the rise in the award
    // pop-up and opens it; every store raises the total's change event with the stored total.
    int Diamond() const { return diamond; }
    void Diamond(int value);
    int Coin() const { return coin; }
    void Coin(int value);
    int Ticket() const { return ticket; }
    void Ticket(int value);

    int todayDouble = 0;
    // What the rewarded video now playing is for.
    CurrentVideoFrom currentVideoFrom = CurrentVideoFrom::coinDouble;

    // Suit cells by suit id: shown in the shop, owned, not owned.
    std::map<int, Cell> AllShowSuit;
    std::map<int, Cell> AllBuySuit;
    std::map<int, Cell> AllDidSuit;

    // Made on first use: outfit items per category in table order, the suit table by id, the
    // owned suits, the outfit table by id, the room table by id and the owned outfit items.
    std::map<BigEquipTypeID, std::vector<BodyRow>>& BodyTypeDic();
    void BodyTypeDic(std::map<BigEquipTypeID, std::vector<BodyRow>> value);
    std::map<int, SuitRow>& TaoJson();
    void TaoJson(std::map<int, SuitRow> value);
    std::vector<SuitRow>& AlreadyTao();
    void AlreadyTao(std::vector<SuitRow> value);
    std::map<int, BodyRow>& BodyJson();
    void BodyJson(std::map<int, BodyRow> value);
    std::map<int, RoomRow>& RoomJson();
    void RoomJson(std::map<int, RoomRow> value);
    std::vector<BodyRow>& AlreadyBody();
    void AlreadyBody(std::vector<BodyRow> value);

    // The file of the last screenshot.
    std::string currentScreenPath;
    // The largest layer size of the outfit being saved.
    float SaveLineXMax = 200.0f;
    float SaveLineYMax = 1000.0f;
    // The suit cell last picked in the shop.
    Cell CurrentSuitItem;

    // Tint colours by row id; the first read loads table "total_color".
    std::map<std::int16_t, ColorJsonObject>& ColorData();
    void ColorData(std::map<std::int16_t, ColorJsonObject> value);

    // An active subscription; storing raises SubChange.
    bool ExisSub() const { return exisSub; }
    void ExisSub(bool value);
    // The ad-removal item is owned.
    bool ExisAds() const { return exisAds; }
    void ExisAds(bool value);

    // Save-slot unlock rows of the outfit slots and of the room slots.
    std::vector<UnlockGrid> BodyGridList;
    std::vector<UnlockGrid> RoomGridList;
    AccountData accountData;
    // Saved outfits and rooms by slot id.
    std::map<int, std::vector<BodyRow>> BodySaveData;
    std::map<int, std::vector<RoomRow>> RoomSaveData;
    // Outfit cells shown locked.
    std::vector<Cell> unLockList;
    std::map<int, SpecialSuit> SpecialsuitList;
    // Suit cells kept out of the shop until the suit is won, by suit id.
    std::map<int, Cell> WishSuitCells;

    // The cached main camera, looked up again when missing or destroyed; nullptr when the scene
    // has none.
    engine::Camera* MainCamera();
    void MainCamera(engine::Camera* value);

    // The publisher's switches for the purchase buttons and the mini-game centre button; storing
    // raises CtrPayEvent or CtrH5Event.
    bool ShowPay() const { return showPay; }
    void ShowPay(bool value);
    bool ShowH5() const { return showH5; }
    void ShowH5(bool value);

    int PayOrderID = 0;

    void ResetSaveLine();
    // The picture bounds of outfit slot index, stored under "SaveBodyLineX" and "SaveBodyLineY"
    // followed by the index; 0 for a missing key.
    void SetLineXY(float x, float y, int index);
    engine::Vector2 GetLineXY(int index);
    // The stored price under saveName, 50 (and stored) when missing; SetSavePrice raises it by 50.
    int GetSavePrice(const std::string& saveName);
    void SetSavePrice(const std::string& saveName);

private:
    using Raiser = void (EventManager::*)(int) const;
    static void StoreTotal(int& total, int value, const char* sprite, Raiser raise);

    std::optional<std::map<BigEquipTypeID, Node>> bodyEquipToTransform;
    std::map<BigEquipTypeID, Node> gridEquipToTransform;
    std::optional<std::map<RoomEquipTypeID, Node>> roomBodyEquipToTransform;
    std::map<RoomEquipTypeID, Node> roomGridEquipToTransform;
    std::optional<std::vector<engine::Ref<PanelBase>>> panelStack;
    std::optional<std::map<PanelType, engine::Ref<PanelBase>>> panelDic;
    std::optional<std::map<std::int16_t, Cell>> bodyGridChongTu;
    std::optional<std::map<std::int16_t, Node>> roomIDAndTargetParent;
    std::optional<std::map<std::int16_t, Node>> saveIDAndTargetTransform;
    int diamond = 2147483647;
    int coin = 2147483647;
    int ticket = 2147483647;
    std::optional<std::map<BigEquipTypeID, std::vector<BodyRow>>> bodyTypeDic;
    std::optional<std::map<int, SuitRow>> taoJson;
    std::optional<std::vector<SuitRow>> alreadyTao;
    std::optional<std::map<int, BodyRow>> bodyJson;
    std::optional<std::map<int, RoomRow>> roomJson;
    std::optional<std::vector<BodyRow>> alreadyBody;
    std::optional<std::map<std::int16_t, ColorJsonObject>> colorData;
    bool exisSub = false;
    bool exisAds = false;
    engine::Ref<engine::Camera> mainCamera;
    bool showPay = false;
    bool showH5 = false;
};

} // namespace zereziv
