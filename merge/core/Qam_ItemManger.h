#pragma once

#include "core/Listeners.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentTypeFwd.h"
#include "engine/scene/Object.h"
#include "engine/text/BigInteger.h"
#include "engine/time/tween/SequenceHandle.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class GameObject;
class Image;
class Sprite;
class Transform;
} // namespace engine

namespace zereziv {

class Qam_Item;

// The merge board on the main screen's grid: makes the 12 cells, opens them with the player level, keeps
// the filled and empty lists, pays the board's income every 3 s, drops a box into an empty cell every 20 s
// and places made and bought balls.
class Qam_ItemManger final : public engine::MonoBehaviour {
public:
    static constexpr int Cells = 12;
    static constexpr float IncomeSeconds = 3.0f;
    static constexpr float SurpriseSeconds = 20.0f;
    static constexpr int HighAirEvery = 3;
    static constexpr int GhostImages = 5;

    static void Declare(engine::ComponentType<Qam_ItemManger>& type);

    // The board of the running merge scene.
    static inline engine::Ref<Qam_ItemManger> _instance;

    // From the call that leaves the merge scene, the board's timers, boxes, income and input stop.
    static bool IsStopped();
    // A product of factors as a whole percentage, rounded to the nearest and held within 32 bits.
    static std::int32_t Percent(float product);
    // The board's offsets (bottom, top) and the tutorial ball's for a screen's width over height.
    struct Offsets {
        float boardBottom;
        float boardTop;
        float guideBottom;
        float guideTop;
    };
    static Offsets LayoutFor(float aspect);

    std::vector<engine::Ref<engine::GameObject>> CellList;
    std::vector<engine::Ref<Qam_Item>> ItemList;
    std::vector<engine::Ref<Qam_Item>> ActiveList;
    std::vector<engine::Ref<Qam_Item>> DisableList;
    engine::BigInteger allAddCoin;
    int RandomAdsUpLvSum = 0;
    std::shared_ptr<engine::Sprite> surprise1;
    std::shared_ptr<engine::Sprite> surprise2;
    std::shared_ptr<engine::Sprite> surprise3;
    std::shared_ptr<engine::Sprite> surprise4;
    std::shared_ptr<engine::Sprite> cellSprite_Enter;
    std::shared_ptr<engine::Sprite> cellSprite;
    std::vector<engine::Ref<engine::Image>> ball_List;
    float timer = 0.0f;

    engine::BigInteger GetAllCoin();
    engine::BigInteger GetOfflineAllCoin();
    void AutoAddCoin();
    bool CreateItem(int lv);
    bool CreateStoreItem(int lv);
    engine::Image* CreateImage(const std::shared_ptr<engine::Sprite>& sprite);
    const engine::SequenceHandle& DeleteSq();
    void OnLvUp(int lv);
    void OnSurpriseNum(int sum);

    // The list helpers the cells keep current.
    static bool Contains(const std::vector<engine::Ref<Qam_Item>>& list, const Qam_Item& item);
    static void Remove(std::vector<engine::Ref<Qam_Item>>& list, const Qam_Item& item);

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    engine::BigInteger PlainSum();
    void Layout();
    engine::Image* MakeGhost(const std::shared_ptr<engine::Sprite>& sprite, bool active);

    engine::Ref<engine::Transform> deleteIcon_;
    engine::SequenceHandle deleteSq_;
    Listeners listeners_;
};

} // namespace zereziv
