#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ComponentTypeFwd.h"
#include "engine/scene/Object.h"
#include "engine/text/BigInteger.h"
#include "engine/time/tween/SequenceHandle.h"
#include "merge/core/Qam_BallItemData.h"
#include "merge/core/Qam_BallObject.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {
class GameObject;
class Image;
class Sprite;
class Text;
} // namespace engine

namespace zereziv {

// One board cell's ball: its level (1 to 50, or none), its place in the board's filled and empty lists,
// its stored slot, the surprise box over it, the level-up after a merge, the sale and the income.
class Qam_Item final : public engine::MonoBehaviour {
public:
    static constexpr float SurpriseOpenSeconds = 10.0f;
    static constexpr float AddTextSeconds = 0.8f;
    static constexpr int NoLevel = -1;
    // Language texts: the level that opens a locked cell, and the highest ball reached.
    static constexpr int LockedCellTip = 6030;
    static constexpr int HighestBallTip = 6013;

    static void Declare(engine::ComponentType<Qam_Item>& type);

    // The level a box holds for the highest ball level and a draw from 1 to 100; none while only level 1
    // has been reached.
    static std::optional<int> SurpriseLevel(int cubeMaxLv, int draw, bool high);
    // The scene's sprite of the name; a missing one is a warning.
    static std::shared_ptr<engine::Sprite> SpriteNamed(const std::string& name);
    // The ball-table row of the level; a missing one is told once and the nearest lower row serves.
    static const Qam_BallObject* BallRow(int lv);
    // The cells open at the player level, or at the current one.
    static int OpenCells(int lv);
    static int OpenCells();
    // Coins per second of a ball-table row.
    static engine::BigInteger IncomePerSecond(const Qam_BallObject& row);

    const Qam_BallObject* m_table = nullptr;
    int pos = 0;
    Qam_BallItemData* slot = nullptr;
    engine::Ref<engine::Image> ballImage;
    engine::Ref<engine::Text> lvText;
    engine::Ref<engine::Text> AddText;
    engine::Ref<engine::GameObject> coinImg;
    engine::Ref<engine::GameObject> shadowImg;
    engine::Ref<engine::GameObject> lvImage;
    engine::Ref<engine::GameObject> surprise;
    engine::Ref<engine::Image> surpriseImage;
    engine::SequenceHandle surprise_Sq;
    int surpriseLv = 0;
    float TextShowTime = 0.0f;
    float timer = 0.0f;

    void InitLv(int lv);
    void SetLV(int lv);
    void SetLv(int lv) { SetLV(lv); }
    void SetUpNull();
    void Lock();
    // The level-up after a merge; a ball of the highest level stays as it is.
    bool CanUpLv() const;
    void UpLv();
    void Delete();
    engine::BigInteger GetCoin() const;
    void AddTextFun();
    // Each tells whether a box was placed.
    bool SetInsSurprise(const std::shared_ptr<engine::Sprite>& sprite);
    bool SetInsSurpriseHigh(const std::shared_ptr<engine::Sprite>& sprite, bool isAutoOpen);
    void SetInsStoreSurprise(int lv, const std::shared_ptr<engine::Sprite>& sprite);
    void OpenSurprise();
    bool IsSurprise() const { return isSurprise_; }
    void SetIsSurprise(bool value);

    // The cell's stored level, -1 when empty.
    int Level() const;
    // A ball that has just taken a merge takes neither a drag nor a drop until its animation ends.
    bool IsMerging() const { return merging_; }
    void SetMerging(bool merging) { merging_ = merging; }
    // The unlocked look: the ball, its badge and its drop target shown, the lock hidden.
    void ShowUnlocked();

    void Awake() override;
    void Update() override;

private:
    void ShowLevel(int lv, bool joinAlways);
    void Store(int lv);
    // A box of the level drawn for the highest level; none while only level 1 has been reached.
    bool PlaceDrawnSurprise(const std::shared_ptr<engine::Sprite>& sprite, bool high, bool autoOpen);
    void PlaceSurprise(int lv, const std::shared_ptr<engine::Sprite>& sprite, bool autoOpen);
    void DropIn();
    void ShowBoxState();
    void OnUnlockTap();

    bool isSurprise_ = false;
    bool merging_ = false;
    engine::SequenceHandle wobble_;
};

} // namespace zereziv
