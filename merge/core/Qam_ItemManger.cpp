/*
 * Builds the merge board and then runs its clocks. Awake makes the cells, opens those of the
 * current player level and fills a pool of half-transparent ball images; from then on a repeating
 * call pays income and Update counts toward the next surprise box. New balls and boxes go to the
 * front entry of DisableList, while income is summed over ActiveList, so both lists must match
 * what the cells hold. Level-ups and granted boxes arrive as events through the listeners added in
 * Awake.
 */
#include "merge/core/Qam_ItemManger.h"

#include "engine/math/Random.h"
#include "engine/runtime/Application.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/text/FloatToInt.h"
#include "engine/time/tween/Ease.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "merge/core/EventCenter.h"
#include "merge/core/Qam_AssetManager.h"
#include "merge/core/Qam_DataManager.h"
#include "merge/core/Qam_Extension.h"
#include "merge/core/Qam_GameManager.h"
#include "merge/core/Qam_Item.h"
#include "merge/core/Tool.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

namespace zereziv {
namespace {

constexpr engine::Vector2 GhostSize{234.0f, 216.0f};
constexpr float GhostAlpha = 0.5f;
constexpr float DeleteScale = 1.15f;
constexpr float DeleteSeconds = 0.3f;
constexpr int LeastMakesForUpgrade = 30;
constexpr int MostMakesForUpgrade = 70;

} // namespace

void Qam_ItemManger::Declare(engine::ComponentType<Qam_ItemManger>& type) {
    // InvokeRepeating in Awake finds the method by this text, so both strings must change
    // together.
    type.Method("AutoAddCoin", &Qam_ItemManger::AutoAddCoin);
}

bool Qam_ItemManger::IsStopped() {
    // With no game manager present the board counts as running.
    return Qam_GameManager::_instance != nullptr && Qam_GameManager::_instance->IsLeaving();
}

std::int32_t Qam_ItemManger::Percent(float product) {
    return engine::FloatToInt32(std::round(product));
}

Qam_ItemManger::Offsets Qam_ItemManger::LayoutFor(float aspect) {
    // A 1080 by 1920 screen gives 0.5625 and takes this branch, 1080 by 2340 gives about 0.46 and
    // takes the next, and exactly 1 to 2 falls through to the last set.
    if (aspect > 0.5f) {
        return {613.0f, -669.0f, 340.0f, -942.0f};
    }
    if (aspect < 0.5f) {
        return {633.0f, -679.0f, 259.0f, -1052.0f};
    }
    return {613.0f, -669.0f, 383.3f, -1066.0f};
}

bool Qam_ItemManger::Contains(const std::vector<engine::Ref<Qam_Item>>& list, const Qam_Item& item) {
    // Compares addresses, so an entry whose object is gone matches no item.
    return std::any_of(list.begin(), list.end(), [&item](const auto& entry) { return entry.Get() == &item; });
}

void Qam_ItemManger::Remove(std::vector<engine::Ref<Qam_Item>>& list, const Qam_Item& item) {
    // Drops every entry of the item, so a duplicate does not survive; an absent item changes
    // nothing.
    std::erase_if(list, [&item](const auto& entry) { return entry.Get() == &item; });
}

void Qam_ItemManger::Awake() {
    // Set before the cells are made, so that code run while they are instantiated can already
    // reach the board.
    _instance = this;
    listeners_.Add(Qam_Cat::EventType::LvUp, Qam_Cat::CallBack<int>(this, &Qam_ItemManger::OnLvUp));
    listeners_.Add(Qam_Cat::EventType::SurpriseNum,
                   Qam_Cat::CallBack<int>(this, &Qam_ItemManger::OnSurpriseNum));
    surprise1 = Qam_Item::SpriteNamed("surprise1");
    surprise2 = Qam_Item::SpriteNamed("surprise2");
    surprise3 = Qam_Item::SpriteNamed("surprise3");
    surprise4 = Qam_Item::SpriteNamed("surprise4");
    cellSprite_Enter = Qam_Item::SpriteNamed("cellSprite_Enter");
    cellSprite = Qam_Item::SpriteNamed("cellSprite");
    if (const auto cell = Qam_AssetManager::Instance()->LoadTemplate("Other/Cell")) {
        for (int i = 0; i < Cells; ++i) {
            CellList.emplace_back(engine::Instantiate(cell.get(), &transform()));
        }
    }
    // Called by hand because the event reports later level-ups only. It must follow the loop
    // above, since it opens no more cells than CellList holds.
    OnLvUp(Qam_DataManager::Instance()->GameData().Lv());
    InvokeRepeating("AutoAddCoin", IncomeSeconds, IncomeSeconds);
    Layout();
    for (int i = 0; i < GhostImages; ++i) {
        MakeGhost(nullptr, false);
    }
}

void Qam_ItemManger::Start() {
    // The result is dropped: the call is for its SecChange broadcast, which shows the income
    // before the first payment.
    GetAllCoin();
    // The upper bound is exclusive, so the added 1 lets 70 itself be drawn.
    RandomAdsUpLvSum = engine::Random::Range(LeastMakesForUpgrade, MostMakesForUpgrade + 1);
}

void Qam_ItemManger::Layout() {
    auto* board = dynamic_cast<engine::RectTransform*>(&transform());
    if (board == nullptr) {
        return;
    }
    const float aspect =
        static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
    const Offsets offsets = LayoutFor(aspect);
    // Only the vertical offsets come from the table; the horizontal ones stay as the template set
    // them.
    board->SetOffsetMin({board->offsetMin().x, offsets.boardBottom});
    board->SetOffsetMax({board->offsetMax().x, offsets.boardTop});
    if (Qam_DataManager::Instance()->GameData().IsGuide() || transform().parent() == nullptr ||
        transform().parent()->parent() == nullptr) {
        return;
    }
    // The tutorial's ball lies over the board's second cell, wherever the board is.
    if (auto* guide =
            dynamic_cast<engine::RectTransform*>(transform().parent()->parent()->Find("UI/GuideBall"))) {
        guide->SetOffsetMin({board->offsetMin().x, offsets.guideBottom});
        guide->SetOffsetMax({board->offsetMax().x, offsets.guideTop});
    }
}

engine::Image* Qam_ItemManger::MakeGhost(const std::shared_ptr<engine::Sprite>& sprite, bool active) {
    engine::Transform* parent = transform().parent();
    auto& ghost = world().CreateObject("ball", std::make_unique<engine::RectTransform>());
    // The image becomes a sibling of the board rather than its child, so it does not count among
    // the grid's cells.
    ghost.transform().SetParent(parent, false);
    auto& image = ghost.AddComponent<engine::Image>();
    // Lets pointer events pass through to the cell under the image.
    image.raycastTarget = false;
    image.sprite = sprite;
    image.SetNativeSize();
    image.color = engine::Color(1.0f, 1.0f, 1.0f, GhostAlpha);
    ghost.transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    ghost.transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    ghost.transform().SetAsLastSibling();
    ghost.SetActive(active);
    ball_List.emplace_back(&image);
    return &image;
}

// An inactive image counts as free and activating it marks it as taken, so the user returns it by
// deactivating its object. The pool grows when all are in use. A reused image keeps its last
// position, which the caller has to set.
engine::Image* Qam_ItemManger::CreateImage(const std::shared_ptr<engine::Sprite>& sprite) {
    for (const auto& ghost : ball_List) {
        if (ghost != nullptr && !ghost->gameObject().activeSelf()) {
            ghost->sprite = sprite;
            ghost->gameObject().SetActive(true);
            if (auto* rect = ghost->rectTransform()) {
                rect->SetSizeDelta(GhostSize);
            }
            return ghost.Get();
        }
    }
    return MakeGhost(sprite, true);
}

// Starts a new sequence only when the last one is no longer active, so repeated calls share one
// running animation. The icon is looked up once and kept. Without an icon the handle comes back
// inactive, and a later call may replace what the returned reference shows.
const engine::SequenceHandle& Qam_ItemManger::DeleteSq() {
    if (!deleteSq_.IsActive()) {
        if (deleteIcon_ == nullptr && transform().parent() != nullptr &&
            transform().parent()->parent() != nullptr) {
            deleteIcon_ = transform().parent()->parent()->Find("UI/DownButtonList/DeleteIcon");
        }
        if (deleteIcon_ != nullptr) {
            deleteSq_ = Tool::instance().ShowDelete(*deleteIcon_, DeleteScale, DeleteSeconds,
                                                    engine::Ease::InOutSine);
        }
    }
    return deleteSq_;
}

engine::BigInteger Qam_ItemManger::PlainSum() {
    // The field is both accumulator and result: it keeps the last unscaled sum, and every caller
    // overwrites it.
    allAddCoin = 0;
    for (const auto& item : ActiveList) {
        if (item != nullptr) {
            allAddCoin += item->GetCoin();
        }
    }
    return allAddCoin;
}

engine::BigInteger Qam_ItemManger::GetAllCoin() {
    auto& data = Qam_DataManager::Instance()->GameData();
    // The factors are merged into one whole percentage because the sum is a big integer. Earnings
    // 1.5, temporary factor 2 and speed 1 give 300.
    const std::int32_t factor =
        Percent(data.Earnings() * 100.0f * static_cast<float>(data.EarningsTemp()) * data.Speed());
    // Multiplies before dividing to keep the fraction as long as possible: a sum of 7 at 150
    // percent is 1050 / 100 = 10, whereas dividing first would give 0.
    const engine::BigInteger result = PlainSum() * factor / 100;
    Qam_Cat::EventCenter::Broadcast(Qam_Cat::EventType::SecChange, Qam_Extension::GetString(result));
    return result;
}

engine::BigInteger Qam_ItemManger::GetOfflineAllCoin() {
    // Leaves out the earning and speed factors and broadcasts nothing, so the shown income does
    // not change.
    return PlainSum();
}

void Qam_ItemManger::AutoAddCoin() {
    if (IsStopped()) {
        return;
    }
    auto& data = Qam_DataManager::Instance()->GameData();
    // The 3 stands for the seconds between payments and must follow IncomeSeconds. The factors are
    // read again at each payment, so a changed boost counts for the whole interval.
    data.SetCoin(data.Coin() + GetAllCoin() * 3);
}

void Qam_ItemManger::Update() {
    // A full board pauses the timer without clearing it, so the wait resumes where it stood once a
    // cell is free.
    if (IsStopped() || DisableList.empty()) {
        return;
    }
    timer += world().clock().deltaTime();
    if (timer <= SurpriseSeconds) {
        return;
    }
    timer = 0.0f;
    auto& data = Qam_DataManager::Instance()->GameData();
    Qam_Item* first = DisableList.front().Get();
    // The count is tested before it is raised: from 0, four ordinary boxes bring it to 4, and the
    // fifth turn places the high one and starts again at 0. The count moves on even if no box
    // could be placed.
    if (data.HighAirCount() > HighAirEvery) {
        data.SetHighAirCount(0);
        if (first != nullptr) {
            first->SetInsSurpriseHigh(surprise3, false);
        }
    } else {
        data.SetHighAirCount(data.HighAirCount() + 1);
        if (first != nullptr) {
            first->SetInsSurprise(surprise2);
        }
    }
}

bool Qam_ItemManger::CreateItem(int lv) {
    // False tells the caller that no ball was placed, either because the board is full or because
    // the front cell's object is gone.
    if (DisableList.empty() || DisableList.front() == nullptr) {
        return false;
    }
    DisableList.front()->SetLV(lv);
    return true;
}

bool Qam_ItemManger::CreateStoreItem(int lv) {
    if (DisableList.empty() || DisableList.front() == nullptr) {
        return false;
    }
    DisableList.front()->SetInsStoreSurprise(lv, surprise1);
    return true;
}

void Qam_ItemManger::OnLvUp(int lv) {
    // Limits the table's cell count to the cells that exist, which is none if the template failed
    // to load. Cells are only opened here, so a repeated or lower level closes nothing.
    const int open = std::min(Qam_Item::OpenCells(lv), static_cast<int>(CellList.size()));
    for (int i = 0; i < open; ++i) {
        const auto& cell = CellList[static_cast<std::size_t>(i)];
        if (cell == nullptr) {
            continue;
        }
        cell->SetActive(true);
        // Through the cell's item, which keeps its ball even while a drag holds it elsewhere.
        engine::Transform* itemObject = cell->transform().Find("Item");
        auto* item = itemObject != nullptr ? itemObject->gameObject().GetComponent<Qam_Item>() : nullptr;
        if (item != nullptr) {
            item->ShowUnlocked();
            item->Lock();
        }
    }
}

void Qam_ItemManger::OnSurpriseNum(int sum) {
    // Reads the front entry afresh on each pass, so a cell that leaves the list makes way for the
    // next. Boxes beyond the number of empty cells are dropped.
    for (int i = 0; i < sum && !DisableList.empty(); ++i) {
        if (DisableList.front() != nullptr) {
            DisableList.front()->SetInsSurprise(surprise2);
        }
    }
}

} // namespace zereziv
