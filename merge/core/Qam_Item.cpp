/*
 * Runs one cell of the merge board: the ball's level, picture and income label, and the surprise
 * box that can cover it. Level changes pass through ShowLevel or SetUpNull, which write the cell's
 * record and keep the board's shared ActiveList and DisableList in step. Emptying an open cell may
 * at once fill it again with a pending box. A box only hides a ball that is already placed and
 * stored, so opening it changes what is seen, not the level. Awake must come first, since it binds
 * the record and the child objects the other methods use.
 */
#include "merge/core/Qam_Item.h"

#include "core/RequiredChild.h"
#include "engine/core/Debug.h"
#include "engine/math/Random.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Tweens.h"
#include "engine/scene/World.h"
#include "engine/text/FloatToInt.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "merge/core/BoardEffect.h"
#include "merge/core/Qam_AssetManager.h"
#include "merge/core/Qam_DataManager.h"
#include "merge/core/Qam_Extension.h"
#include "merge/core/Qam_FrontCanvas.h"
#include "merge/core/Qam_ItemManger.h"
#include "merge/core/Tool.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <utility>

namespace zereziv {
namespace {

// Local heights of the box at the start of its fall and at rest, a drop of 1692 units.
constexpr float SurpriseDropFrom = 1630.0f;
constexpr float SurpriseRestY = -62.0f;
constexpr float WobbleAngle = 15.0f;
constexpr float WobbleDelay = 4.0f;
// Counted at each merge beside the new level. It lies far above the highest level, 50, so the two
// keys cannot meet.
constexpr int MergeAchievement = 10001;
constexpr int UplvRandomAfterNewBall = 10;
constexpr int UplvRandomFromLevel = 5;

// The row of the key or, when the table lacks it, the nearest lower one (told once per key).
template <class Row> const Row* RowOrLower(const std::map<int, Row>& table, int key, const char* tableName) {
    // The result points into the table, and items keep it in m_table, so the ball table's rows
    // must stay in place while items use them.
    const auto found = table.find(key);
    if (found != table.end()) {
        return &found->second;
    }
    // The table's address is part of the key, so two tables with the same row type are told apart.
    static std::set<std::pair<const void*, int>> told;
    if (told.insert({&table, key}).second) {
        engine::Debug::LogWarning(std::string("Qam_Item: ") + tableName + " has no row " +
                                  std::to_string(key));
    }
    // The key is absent, so this finds the first greater row, and the one before it is the nearest
    // lower. With rows 1, 2 and 5, key 4 gives row 2, key 9 gives row 5, and key 0 gives null.
    auto lower = table.lower_bound(key);
    if (lower == table.begin()) {
        return nullptr;
    }
    return &std::prev(lower)->second;
}

} // namespace

void Qam_Item::Declare(engine::ComponentType<Qam_Item>& type) {
    // PlaceSurprise invokes the method by this text, so the two must match.
    type.Method("OpenSurprise", &Qam_Item::OpenSurprise);
}

// Picks a level from the highest ball reached and a draw of 1 to 100; the result never passes that
// highest level. With 10 reached, draws up to 5 give 4, up to 35 give 5, and the rest 6; a high
// box adds 1. With 20 reached, draws up to 80 give 10, the rest 11, and a high box 12. At level 1
// there is no box at all.
std::optional<int> Qam_Item::SurpriseLevel(int cubeMaxLv, int draw, bool high) {
    const int m = cubeMaxLv;
    if (m <= 1) {
        return std::nullopt;
    }
    if (m <= 3) {
        return high ? 2 : 1;
    }
    if (m < 20) {
        const int step = draw <= 5 ? 0 : (draw <= 35 ? 1 : 2);
        return m / 2 - 1 + step + (high ? 1 : 0);
    }
    if (high) {
        return m - 8;
    }
    return draw > 80 ? m - 9 : m - 10;
}

std::shared_ptr<engine::Sprite> Qam_Item::SpriteNamed(const std::string& name) {
    const auto& sprites = Qam_AssetManager::Instance()->SpriteAssets;
    const auto found = sprites.find(name);
    if (found == sprites.end()) {
        engine::Debug::LogWarning("Qam_Item: no sprite \"" + name + "\"");
        return nullptr;
    }
    return found->second;
}

const Qam_BallObject* Qam_Item::BallRow(int lv) {
    return RowOrLower(Qam_DataManager::Instance()->BallTable, lv, "the ball table");
}

int Qam_Item::OpenCells() {
    return OpenCells(Qam_DataManager::Instance()->GameData().Lv());
}

int Qam_Item::OpenCells(int lv) {
    const auto* row = RowOrLower(Qam_DataManager::Instance()->LvTable, lv, "the level table");
    // Clamped to the number of slots, so a table value cannot open cells the board lacks. Without
    // a row every cell counts as locked.
    return row != nullptr ? std::clamp(row->CheckNum, 0, Qam_BallItemData::Slots) : 0;
}

engine::BigInteger Qam_Item::IncomePerSecond(const Qam_BallObject& row) {
    engine::BigInteger perCycle;
    if (row.goldRewardWeight < 1) {
        perCycle = engine::FloatToInt32(row.goldRewardBase);
    } else {
        // The first factor of 1000 is taken while the base is still a float, which keeps three
        // decimals. Base 1.5 with weight 2 becomes 1500, then 1500000; over a 3 second cycle that
        // is 500000 per second.
        perCycle = engine::FloatToInt32(row.goldRewardBase * 1000.0f);
        for (int step = 1; step < row.goldRewardWeight; ++step) {
            perCycle *= 1000;
        }
    }
    // The cycle in whole milliseconds; the tables keep it at 1 ms or more.
    const engine::BigInteger cycleMs = std::max(engine::FloatToInt32(row.returnsTime * 1000.0f), 1);
    // Multiplied before dividing, so the fraction is lost only once: 5 coins in 2000 ms give 2.
    // The lower bound of 1 keeps the divisor from being 0.
    return perCycle * 1000 / cycleMs;
}

void Qam_Item::Awake() {
    // The index is that of the parent cell among its siblings, so the order of the cells in the
    // scene decides which record belongs to which item.
    const engine::Transform* cell = transform().parent();
    pos = cell != nullptr ? cell->GetSiblingIndex() : 0;
    ballImage = RequiredChild<engine::Image>(*this, "Ball");
    lvText = RequiredChild<engine::Text>(*this, "Image/LV");
    AddText = RequiredChild<engine::Text>(*this, "Ball/AddText");
    coinImg = RequiredChild<engine::GameObject>(*this, "Ball/AddText/Image");
    shadowImg = RequiredChild<engine::GameObject>(*this, "shadow");
    lvImage = RequiredChild<engine::GameObject>(*this, "Image");
    if (auto board = Qam_ItemManger::_instance) {
        board->ItemList.emplace_back(this);
    }
    slot = &Qam_DataManager::Instance()->BallDatas().Item(std::clamp(pos, 0, Qam_BallItemData::Slots - 1));
    // Shows the stored level. An empty open cell can already take a pending box here.
    InitLv(slot->lv);
    if (cell == nullptr) {
        return;
    }
    if (auto* unlock = cell->Find("unLock"); unlock != nullptr) {
        if (auto* button = unlock->gameObject().GetComponent<engine::Button>()) {
            // The button sits on the cell, not on this item, and may outlive it.
            const engine::Ref<Qam_Item> self(this);
            button->onClick.AddListener([self] {
                if (self) {
                    self->OnUnlockTap();
                }
            });
        }
    }
}

void Qam_Item::OnUnlockTap() {
    const auto& texts = Qam_DataManager::Instance()->LanguageDict;
    const auto text = texts.find(LockedCellTip);
    if (text == texts.end()) {
        engine::Debug::LogWarning("Qam_Item: no language text " + std::to_string(LockedCellTip) +
                                  "; the tip is not shown");
        return;
    }
    if (Qam_FrontCanvas::_instance != nullptr) {
        Qam_FrontCanvas::_instance->ShowTips(engine::Format(text->second, pos - 2));
    }
}

int Qam_Item::Level() const {
    // Until Awake has bound the slot, an item reads as empty.
    return slot != nullptr ? slot->lv : NoLevel;
}

// For a level that is already stored: the item joins the active balls only if its cell is open.
// SetLV joins in any case.
void Qam_Item::InitLv(int lv) {
    ShowLevel(lv, false);
}

void Qam_Item::SetLV(int lv) {
    ShowLevel(lv, true);
}

void Qam_Item::ShowLevel(int lv, bool joinAlways) {
    if (lv == NoLevel) {
        SetUpNull();
        return;
    }
    const Qam_BallObject* row = BallRow(lv);
    // No row at or below this level: the cell is emptied, its record included.
    if (row == nullptr) {
        SetUpNull();
        return;
    }
    if (!gameObject().activeSelf()) {
        gameObject().SetActive(true);
    }
    m_table = row;
    TextShowTime = row->returnsTime;
    if (ballImage != nullptr) {
        ballImage->sprite = SpriteNamed(std::to_string(row->plan));
    }
    if (lvText != nullptr) {
        // Shows the level asked for, even when the picture and the income come from a lower row.
        lvText->text = std::to_string(lv);
    }
    // Stored before the board is looked up, so the level is kept without a board too.
    Store(lv);
    auto board = Qam_ItemManger::_instance;
    if (board == nullptr) {
        return;
    }
    // The test for an existing entry keeps the item in the list once, however often its level is
    // shown.
    if (!Qam_ItemManger::Contains(board->ActiveList, *this) && (joinAlways || pos < OpenCells())) {
        board->ActiveList.emplace_back(this);
    }
    Qam_ItemManger::Remove(board->DisableList, *this);
}

// Leaves m_table pointing at the last ball's row, which is why the methods that pay or merge also
// test the level.
void Qam_Item::SetUpNull() {
    Store(NoLevel);
    gameObject().SetActive(false);
    if (lvText != nullptr) {
        lvText->text.clear();
    }
    const bool unlocked = pos < OpenCells();
    if (auto board = Qam_ItemManger::_instance) {
        if (unlocked && !Qam_ItemManger::Contains(board->DisableList, *this)) {
            board->DisableList.emplace_back(this);
        }
        // Must come before a box is placed: placing one calls SetLV, which adds the item to this
        // list again, and a later removal would take the new ball out.
        Qam_ItemManger::Remove(board->ActiveList, *this);
        if (!unlocked) {
            return;
        }
        // A pending box waits for a cell; its counter goes down only when it is placed.
        auto& data = Qam_DataManager::Instance()->GameData();
        // High boxes go first, and one emptied cell takes at most one box.
        if (data.HighAirOverFlow() > 0) {
            if (SetInsSurpriseHigh(board->surprise4, true)) {
                data.SetHighAirOverFlow(data.HighAirOverFlow() - 1);
            }
        } else if (data.AirOverFlow() > 0) {
            if (SetInsSurprise(board->surprise2)) {
                data.SetAirOverFlow(data.AirOverFlow() - 1);
            }
        }
    }
}

void Qam_Item::Store(int lv) {
    Qam_BallItemData record;
    record.pos = pos;
    record.lv = lv;
    Qam_DataManager::Instance()->BallDatas().SetItem(pos, record);
}

void Qam_Item::Lock() {
    // Locks nothing by itself: it shows the stored level again, and OpenCells decides which list
    // the item may join.
    InitLv(slot->lv);
}

void Qam_Item::ShowUnlocked() {
    for (const auto& shown :
         {ballImage.Get() != nullptr ? &ballImage->gameObject() : nullptr, lvImage.Get()}) {
        if (shown != nullptr) {
            shown->SetActive(true);
        }
    }
    // The loop above has just turned the level label on; a box still closed has to hide it again.
    if (isSurprise_) {
        ShowBoxState();
    }
    if (engine::Transform* cell = transform().parent()) {
        // The second name is the one an instantiated copy gets, so that child must not be renamed.
        for (const auto& [path, active] : {std::pair{"unLock", false}, std::pair{"Cell(Clone)", true}}) {
            if (auto* child = cell->Find(path)) {
                child->gameObject().SetActive(active);
            }
        }
    }
}

bool Qam_Item::CanUpLv() const {
    return Level() < Qam_GameData::HighestLevel;
}

void Qam_Item::UpLv() {
    const int old = Level();
    if (old == NoLevel || m_table == nullptr) {
        return;
    }
    if (!CanUpLv()) {
        Qam_FrontCanvas::ShowLanguageTips(HighestBallTip, "Qam_Item");
        return;
    }
    auto& data = Qam_DataManager::Instance()->GameData();
    const auto* lvRow = RowOrLower(Qam_DataManager::Instance()->LvTable, data.Lv(), "the level table");
    const float levelExp = lvRow != nullptr ? static_cast<float>(lvRow->Exp) : 1.0f;
    // EXP is a fraction of the player's level. The old ball's row counts, so this stands before
    // SetLV, which replaces m_table. With 0.8 held, a ball worth 30 and a level needing 100, EXP
    // becomes 1.1; the player then rises one level and keeps 0.1.
    data.SetEXP(data.EXP() + m_table->exp / levelExp);
    const int next = old + 1;
    SetLV(next);
    if (next > data.CubeMaxLv()) {
        // Applies only to a ball reached for the first time, from level 6 up.
        if (next > UplvRandomFromLevel) {
            data.SetUplvRandomIndex(UplvRandomAfterNewBall);
        }
        data.SetCubeMaxLv(next);
    }
    // One merge gives at most one player level; anything above 1 that is left over counts at the
    // next merge.
    if (data.EXP() >= 1.0f) {
        data.SetLv(data.Lv() + 1);
        data.SetEXP(data.EXP() - 1.0f);
    }
    data.SetAchieveLv(next);
    data.SetAchieveLv(MergeAchievement);
}

// Pays the ball's price but leaves the cell filled; emptying it is the caller's step.
void Qam_Item::Delete() {
    if (m_table == nullptr || Level() == NoLevel) {
        return;
    }
    auto& data = Qam_DataManager::Instance()->GameData();
    data.SetCoin(data.Coin() + Qam_Extension::GetBigInt(m_table->goldPriceBase, m_table->goldPriceWeight));
}

// The plain rate of the row, without the speed and earnings factors. A ball still hidden in a box
// counts as well.
engine::BigInteger Qam_Item::GetCoin() const {
    if (Level() == NoLevel || m_table == nullptr) {
        return 0;
    }
    return IncomePerSecond(*m_table);
}

void Qam_Item::Update() {
    if (m_table == nullptr || Qam_ItemManger::IsStopped()) {
        return;
    }
    timer += world().clock().deltaTime();
    const bool doubled = Qam_DataManager::Instance()->GameData().SpeedTime() > 0.0f;
    TextShowTime = doubled ? m_table->returnsTime / 2.0f : m_table->returnsTime;
    if (timer > TextShowTime) {
        // Reset to 0 rather than reduced by the cycle, so a long frame shows one label, not
        // several.
        timer = 0.0f;
        AddTextFun();
    }
}

// Only shows the sum; no coins are added to the store here.
void Qam_Item::AddTextFun() {
    if (isSurprise_ || m_table == nullptr || AddText == nullptr || lvImage == nullptr ||
        !lvImage->activeSelf()) {
        return;
    }
    if (coinImg != nullptr) {
        coinImg->SetActive(true);
    }
    AddText->gameObject().SetActive(true);
    auto& data = Qam_DataManager::Instance()->GameData();
    // The factors become a whole percentage, so the big number is never turned into a float.
    // Earnings 1.5, speed 2 and a temporary factor of 1 give 300, and a reward of 1000 shows as
    // 3000.
    const std::int32_t percent = Qam_ItemManger::Percent(data.Earnings() * data.Speed() *
                                                         static_cast<float>(data.EarningsTemp()) * 100.0f);
    const auto reward =
        Qam_Extension::GetBigInt(m_table->goldRewardBase, m_table->goldRewardWeight) * percent / 100;
    AddText->text = "+" + Qam_Extension::GetString(reward);
    auto* rect = AddText->rectTransform();
    if (rect == nullptr) {
        return;
    }
    // Back to the start each time, since the last run left the label at height 120.
    rect->SetAnchoredPosition({70.0f, 0.0f});
    const engine::Ref<Qam_Item> self(this);
    engine::DOAnchorPosY(*rect, 120.0f, AddTextSeconds).OnComplete([self] {
        if (!self) {
            return;
        }
        if (self->AddText != nullptr) {
            self->AddText->gameObject().SetActive(false);
        }
        if (self->coinImg != nullptr) {
            self->coinImg->SetActive(false);
        }
    });
}

bool Qam_Item::SetInsSurprise(const std::shared_ptr<engine::Sprite>& sprite) {
    return PlaceDrawnSurprise(sprite, false, true);
}

bool Qam_Item::SetInsSurpriseHigh(const std::shared_ptr<engine::Sprite>& sprite, bool isAutoOpen) {
    return PlaceDrawnSurprise(sprite, true, isAutoOpen);
}

bool Qam_Item::PlaceDrawnSurprise(const std::shared_ptr<engine::Sprite>& sprite, bool high, bool autoOpen) {
    const int draw = engine::Random::Range(1, 101);
    const auto lv = SurpriseLevel(Qam_DataManager::Instance()->GameData().CubeMaxLv(), draw, high);
    // Tells SetUpNull that nothing was placed, so the pending box stays counted.
    if (!lv) {
        return false;
    }
    PlaceSurprise(*lv, sprite, autoOpen);
    return true;
}

void Qam_Item::SetInsStoreSurprise(int lv, const std::shared_ptr<engine::Sprite>& sprite) {
    PlaceSurprise(lv, sprite, true);
}

void Qam_Item::PlaceSurprise(int lv, const std::shared_ptr<engine::Sprite>& sprite, bool autoOpen) {
    surpriseLv = lv;
    // The ball is placed and stored before the box opens. This also turns the object back on after
    // SetUpNull has switched it off.
    SetLV(lv);
    if (surprise == nullptr) {
        surprise = RequiredChild<engine::GameObject>(*this, "Ball/Surprise");
        surpriseImage = OptionalChild<engine::Image>(*this, "Ball/Surprise");
    }
    if (surpriseImage != nullptr) {
        surpriseImage->sprite = sprite;
    }
    SetIsSurprise(true);
    // Otherwise the box stays closed until a later call opens it.
    if (autoOpen) {
        Invoke("OpenSurprise", SurpriseOpenSeconds);
    }
}

void Qam_Item::OpenSurprise() {
    // A call on a box already open does nothing, so the timer may fire after the box was opened
    // another way.
    if (isSurprise_ && !Qam_ItemManger::IsStopped()) {
        SetIsSurprise(false);
    }
}

void Qam_Item::SetIsSurprise(bool value) {
    // One wobble per box: it stops when the box opens or another one comes.
    wobble_.Kill();
    wobble_ = {};
    surprise_Sq.Kill();
    surprise_Sq = {};
    isSurprise_ = value;
    ShowBoxState();
    if (value) {
        DropIn();
    } else if (ballImage != nullptr) {
        BoardEffect::Compound(ballImage->transform());
    }
}

void Qam_Item::ShowBoxState() {
    if (lvImage != nullptr) {
        lvImage->SetActive(!isSurprise_);
    }
    if (surprise != nullptr) {
        surprise->SetActive(isSurprise_);
    }
    if (ballImage != nullptr) {
        // Only the picture is disabled, not its object: the box is a child of the ball and would
        // vanish with it.
        ballImage->SetEnabled(!isSurprise_);
    }
}

void Qam_Item::DropIn() {
    if (surprise == nullptr || surpriseImage == nullptr) {
        return;
    }
    engine::Transform& box = surprise->transform();
    auto start = box.localPosition();
    start.y = SurpriseDropFrom;
    box.SetLocalPosition(start);
    surpriseImage->color.a = 0.0f;
    const engine::Ref<Qam_Item> self(this);
    surprise_Sq = engine::DOSequence();
    // Fade, fall and squash to half height run together, the longest for 0.3 seconds; the box then
    // stretches back in 0.1, and the wobble starts. The random lengths keep boxes that drop
    // together from moving as one.
    surprise_Sq.Append(engine::DOFade(*surpriseImage, 1.0f, engine::Random::Range(0.2f, 0.3f)))
        .Join(engine::DOLocalMoveY(box, SurpriseRestY, engine::Random::Range(0.2f, 0.3f)))
        .Join(engine::DOScaleY(box, 0.5f, 0.3f))
        .Append(engine::DOScaleY(box, 1.0f, 0.1f))
        .AppendCallback([self] {
            // The box may have been opened or destroyed by now. The handle is kept so that
            // SetIsSurprise can stop the wobble.
            if (self && self->isSurprise_ && self->surprise != nullptr) {
                self->wobble_ =
                    Tool::instance().Shake2D(self->surprise->transform(), WobbleAngle, WobbleDelay);
            }
        });
}

} // namespace zereziv
