#pragma once

#include "cafe/ICommand.h"
#include "core/Listeners.h"
#include "engine/text/OrderedMap.h"
#include "zereziv/records/Customer.h"
#include "zereziv/records/Facility.h"
#include "zereziv/records/Food.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Sprite;
}

namespace zereziv::cafe {

class Controller;

// The cafe's catalogue and its only link to the game server: request commands of the bus become server
// requests, and every reply becomes commands for the floor and the panels. It also leaves the cafe.
class Model final : public ICommand {
public:
    static constexpr const char* FacilityTable = "BarData/facility";
    static constexpr const char* FoodTable = "BarData/food";
    static constexpr const char* CustomerTable = "BarData/customer";
    static constexpr const char* CatCoinIcon = "StaticImage/catCoin";
    static constexpr const char* StarIcon = "StaticImage/star";
    static constexpr const char* DressUpScene = "Start";
    static constexpr const char* CafeScene = "Bar";

    explicit Model(Controller& controller);
    Model(const Model&) = delete;
    Model& operator=(const Model&) = delete;

    engine::OrderedMap<std::int32_t, Facility> facilityDic;
    engine::OrderedMap<std::int32_t, Food> foodDic;
    engine::OrderedMap<std::int32_t, Customer> customerDic;
    // Index 0 the cat-coin icon, 1 the star icon.
    std::vector<std::shared_ptr<engine::Sprite>> spriteList;
    // What the server says the player has unlocked, in its order; duplicates make an id likelier.
    std::vector<std::int32_t> foodIDs;
    std::vector<std::int32_t> customerIDs;

    // The three tables in the order facility, food, customer, then the two price icons.
    void LoadLoaclData();
    // The scene's first frame: asks for the cafe state.
    void Start();

    void Excute(const Notifier& notifier) override;
    std::string HandlerName() const override { return "Model"; }

private:
    void RegisterCommands();
    void AddListeners();
    void Post(const Notifier& notifier);

    void SendUnlock(const Notifier& notifier);
    void SendOrderFood(const Notifier& notifier);
    void SendFoodEarning(const Notifier& notifier);
    void SendGetIncome(const Notifier& notifier);
    void SendUse(const Notifier& notifier);
    void Relogin();
    // What leaving by either way does before the dress-up scene loads.
    void LetGo();

    void LogoutHandler(const std::string& msg);
    void BarInfoHandler(const std::string& msg);
    void UnlockHandler(const std::string& msg);
    void OrderFoodHandler(const std::string& msg);
    void FoodEarningHandler(const std::string& msg);
    void ExchangeCatCoinHandler(const std::string& msg);
    void DiamondExchangeCatCoinHandler(const std::string& msg);
    void IncomeHandler(const std::string& msg);
    void GetIncomeHandler(const std::string& msg);
    void UseHandler(const std::string& msg);
    void ReportHandler(const std::string& msg);
    void RequestErrorHandler(const std::string& msg);
    // The new token after a refused login: value-carrying requests go again, and so does a refused cafe state.
    void ReloginHandler(const std::string& msg);

    Controller& controller_;
    Listeners listeners_;
    // On the way back to the dress-up scene: a second way out does nothing.
    bool leaving_ = false;
    bool barInfoRefused_ = false;
};

} // namespace zereziv::cafe
