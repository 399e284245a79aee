#pragma once

#include "cafe/ICommand.h"

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Object.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Image;
class Slider;
class Template;
class Transform;
} // namespace engine

namespace zereziv {
struct Facility;
}

namespace zereziv::cafe {

class Controller;

// The cafe floor: the picture of the cafe dressed by the facilities in use, six tables with their seats, the
// cash register with its earnings tip, a coin pile beside every table, and the customers who queue at the
// gate, walk to a free table, order, eat, pay and walk out.
class Bar final : public ICommand {
public:
    // One table place.
    struct Seat {
        engine::Ref<engine::Transform> tsf;
        int index = 0;
        // The table's number for the server and the facility type of its table, 7 to 12.
        std::int32_t tableType = 0;
        // A customer holds the seat: walking to it, seated or eating.
        bool used = false;
        engine::Ref<engine::Image> table;
        engine::Ref<engine::Image> food;
        // An order bubble is up and waits for the player's tap.
        bool waitOrderFood = false;
        engine::Ref<engine::GameObject> makeFood;
        float makeTime = 0.0f;
        engine::Ref<engine::Image> foodIcon;
        engine::Ref<engine::Slider> slider;
        engine::Ref<engine::GameObject> catCoin;
        engine::Vector3 catCoinPos;
        std::vector<engine::Ref<engine::GameObject>> catCoins;
        // Meals eaten and not yet paid, which the pile shows.
        int unpaidMeals = 0;
    };

    static constexpr float speedParam = 175.0f;
    static constexpr int SeatCount = 6;
    static constexpr std::int32_t FirstTableType = 7;
    static constexpr int PileSiblingIndex = 2;
    static constexpr int WalkingSiblingIndex = 8;
    static constexpr float Aisle = 160.0f;
    static constexpr float LowerRow = -260.0f;
    static constexpr float LeftColumn = -165.0f;
    static constexpr float RightColumn = 195.0f;
    static constexpr float ExitGoal = -250.0f;
    static constexpr float DoorSeconds = 0.2f;
    static constexpr int QueueFullText = 77004;
    static constexpr const char* RoleTemplate = "Prefabs/Bar/role";

    Bar(Controller& controller, engine::Transform& floor);
    ~Bar() override;
    Bar(const Bar&) = delete;
    Bar& operator=(const Bar&) = delete;

    engine::Ref<engine::Transform> transform;
    const engine::Vector3 seatRolePos{0.0f, -88.5f, 0.0f};
    const engine::Vector2 gatePos{250.0f, -260.0f};
    engine::Vector2 rightDoorPos;
    engine::Vector2 leftDoorPos;
    engine::Vector2 doorPos;
    std::vector<Seat> seats;
    engine::Ref<engine::Transform> environment;
    std::shared_ptr<engine::Template> rolePref;
    std::vector<engine::Ref<engine::GameObject>> rolePool;
    std::vector<engine::Ref<engine::GameObject>> waitRole;
    int waitMax = 0;
    // Seconds a customer eats, read once when the floor is built.
    float mealTime = 0.0f;
    engine::Ref<engine::Image> wall;
    engine::Ref<engine::Image> mat;
    engine::Ref<engine::Image> flower;
    engine::Ref<engine::Image> jewelry;
    engine::Ref<engine::Image> cashDesk;
    engine::Ref<engine::Image> cashRegister;
    engine::Ref<engine::Image> barCounter;
    engine::Ref<engine::Image> processingTable;
    engine::Ref<engine::Image> floor;
    engine::Ref<engine::Image> exit;
    engine::Ref<engine::Image> rightDoor;
    engine::Ref<engine::Image> leftDoor;
    engine::Ref<engine::Image> door;
    engine::Ref<engine::GameObject> earningTip;
    engine::Ref<engine::GameObject> earningTipMax;
    const std::vector<engine::Vector2> waitPosArr{{250.0f, -260.0f}, {350.0f, -260.0f}, {450.0f, -260.0f},
                                                  {550.0f, -260.0f}};
    // Where every customer beyond the fourth waits.
    const engine::Vector2 lastWaitPos{650.0f, -260.0f};
    bool isOpen = false;

    void Excute(const Notifier& notifier) override;
    std::string HandlerName() const override { return "Bar"; }

    void UpdateFacilityShow(const Facility& fac);
    // The uniform scale that fits an order icon of that size into the bubble, never enlarging it.
    static float BubbleFit(const engine::Vector2& iconSize);
    void NotifierNextCustomer();

private:
    struct Leg;

    void BuildSeat(engine::Transform& root, int index);
    void ShowTip(std::int32_t money, std::int32_t max);
    void HideTip();
    void FlyPile(std::int32_t tableType);
    void RedrawPile(Seat& seat);
    void TapRegister();

    void CallCustomers(int count);
    void AdsReception();
    void SetCustomer();
    engine::GameObject* GetCustomer();
    void RoleIdle(engine::GameObject& customer);
    void Reception(engine::GameObject& customer);
    Seat* RandomSeat();
    void LineUp();
    void OpenDoor(bool open, Seat* seat, engine::GameObject* customer);
    void RoleMoveToSeat(Seat& seat, engine::GameObject& customer);
    void MoveTargetPos(Seat& seat, engine::GameObject& customer, std::vector<Leg> legs);
    void Arrive(Seat& seat, engine::GameObject& customer);
    void OrderFoodFinish(std::int32_t tableType, std::int32_t foodId);
    void TapBubble(Seat& seat);
    void MakeFood(Seat& seat);
    void EatFoodFinish(Seat& seat);
    void WalkOut(engine::GameObject& customer, float column, int step);
    void PutPool(engine::GameObject& customer);
    void Post(const Notifier& notifier);
    Seat* SeatOfTable(std::int32_t tableType, const char* what);

    Controller& controller_;
};

} // namespace zereziv::cafe
