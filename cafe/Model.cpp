/*
 * Carries the cafe's traffic between the bus and the game server. The constructor loads the
 * tables, then registers for request commands and server replies; Start asks for the first cafe
 * state. Request commands pass through Excute to Send, and the matching reply handler posts the
 * results back on the bus. BarInfoHandler fills the unlocked id lists, UnlockHandler extends them,
 * and SendOrderFood picks from them. Both ways out of the cafe meet in LetGo, guarded by leaving_.
 */
#include "cafe/Model.h"

#include "cafe/BarSprite.h"
#include "cafe/Controller.h"
#include "cafe/Notifier.h"
#include "core/DataManager.h"
#include "core/EventType.h"
#include "core/KorvuSdk.h"
#include "core/SmallTools.h"
#include "core/TableReader.h"
#include "core/Unbuilt.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Debug.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Camera.h"
#include "net/HttpManager.h"
#include "net/ReplyCheck.h"
#include "net/messages/BackMsgAccount.h"
#include "net/messages/BackMsgCafe.h"
#include "net/messages/SendMsgAccount.h"
#include "net/messages/SendMsgCafe.h"

#include <charconv>

namespace zereziv::cafe {
namespace {

// The advert reception's report: the one kind the cafe sends.
constexpr std::int32_t ReceptionAdvert = 1;

ReplyCheck Check(std::string_view what) {
    return ReplyCheck{"Model", what, FailedReplyShows::Toast};
}

// Keys each row by its own id and hands the result of Add back to Fill.
template <class Row>
void ReadTable(const char* table, engine::OrderedMap<std::int32_t, Row>& rows) {
    const TableReader reader(engine::World::Current().resources(), table, TableReader::Format::Lines);
    reader.Fill<Row>(reader.Load(), [&](const TableReader::Entry<Row>& row) {
        return reader.Add(rows, row, row.value.id, row.value);
    });
}

// Null when there is no HttpManager, after one warning that names the request, so callers only
// have to skip their work.
HttpManager* Link(std::string_view request) {
    HttpManager* http = HttpManager::instance.Get();
    if (http == nullptr) {
        engine::Debug::LogWarning("Model: no server link for " + std::string(request));
    }
    return http;
}

// Without a server link the request is dropped, not queued; the sender on the bus gets no answer
// to wait for.
template <class Post> void Send(EventType type, const Post& post) {
    if (HttpManager* http = Link(engine::EnumToString(type))) {
        http->Send(type, post, true, false);
    }
}

// The two whole numbers of a body "{0},{1}".
std::optional<std::pair<std::int32_t, std::int32_t>> NumberPair(const std::string& text) {
    // For "3,17" the comma is at 1, so the first number is read from "3" and the second from "17".
    const auto comma = text.find(',');
    if (comma == std::string::npos) {
        return std::nullopt;
    }
    std::int32_t first = 0;
    std::int32_t second = 0;
    const char* begin = text.data();
    const char* end = begin + text.size();
    const auto one = std::from_chars(begin, begin + comma, first);
    const auto two = std::from_chars(begin + comma + 1, end, second);
    // Each number must use up its whole piece. "3,17,4" fails because the second read stops at the
    // next comma, "3, 17" because from_chars skips no spaces, and "3," because nothing is left to
    // read.
    if (one.ec != std::errc() || one.ptr != begin + comma || two.ec != std::errc() || two.ptr != end) {
        return std::nullopt;
    }
    return std::pair{first, second};
}

// BodyNumber yields a long long, so the range is checked before narrowing: a body of 3000000000 is
// refused with a warning instead of turning into another id.
std::optional<std::int32_t> WholeBody(const Notifier& notifier) {
    const auto number = notifier.BodyNumber();
    if (!number || *number < INT32_MIN || *number > INT32_MAX) {
        engine::Debug::LogWarning("Model: " + engine::EnumToString(notifier.cmd) +
                                  " needs a whole number as its body");
        return std::nullopt;
    }
    return static_cast<std::int32_t>(*number);
}

// Writes the form that NumberPair reads: Pair(1, 12) gives "1,12".
std::string Pair(std::int32_t first, std::int32_t second) {
    return std::to_string(first) + "," + std::to_string(second);
}

} // namespace

// The tables are filled before anything is registered, so no command or reply reaches this object
// while the catalogue is still empty.
Model::Model(Controller& controller) : controller_(controller) {
    LoadLoaclData();
    RegisterCommands();
    AddListeners();
}

void Model::LoadLoaclData() {
    ReadTable(FacilityTable, facilityDic);
    ReadTable(FoodTable, foodDic);
    ReadTable(CustomerTable, customerDic);
    // The order of these two pushes fixes the indexes that readers of spriteList use.
    spriteList.push_back(LoadBarSprite(CatCoinIcon));
    spriteList.push_back(LoadBarSprite(StarIcon));
}

// A command needs both an entry here and a case in Excute; with the entry alone it falls to the
// default and does nothing.
void Model::RegisterCommands() {
    for (Command cmd : {Command::StartScene, Command::UnlockRequest, Command::OrderFoodRequest,
                        Command::FoodEarningRequest, Command::ExchangeCatCoinRequest, Command::GetExchangeListRequest,
                        Command::IncomeRequest, Command::GetIncome, Command::UseRequest, Command::AdsReceptionRequest,
                        Command::Relogin}) {
        controller_.RegisterCommand(cmd, *this);
    }
}

// Pairs each server event with its handler. The subscriptions are kept in listeners_, so that
// LetGo can end them together.
void Model::AddListeners() {
    using Handler = void (Model::*)(const std::string&);
    const struct {
        EventType type;
        Handler handler;
    } replies[] = {
        {EventType::Logout, &Model::LogoutHandler},
        {EventType::BarInfo, &Model::BarInfoHandler},
        {EventType::Unlock, &Model::UnlockHandler},
        {EventType::OrderFood, &Model::OrderFoodHandler},
        {EventType::FoodEarning, &Model::FoodEarningHandler},
        {EventType::ExchangeCatCoin, &Model::ExchangeCatCoinHandler},
        {EventType::DiamondExchangeCatCoin, &Model::DiamondExchangeCatCoinHandler},
        {EventType::Income, &Model::IncomeHandler},
        {EventType::GetIncome, &Model::GetIncomeHandler},
        {EventType::Use, &Model::UseHandler},
        {EventType::Report, &Model::ReportHandler},
        {EventType::RequestError, &Model::RequestErrorHandler},
        {EventType::Relogin, &Model::ReloginHandler},
    };
    for (const auto& reply : replies) {
        listeners_.Add(reply.type, CallBack<std::string>(this, reply.handler));
    }
}

void Model::Post(const Notifier& notifier) {
    controller_.ExcuteCommand(notifier);
}

void Model::Start() {
    Send(EventType::BarInfo, SendMsg::BarInfo{});
    KorvuSdk::onEvent("enterBar", std::nullopt);
}

void Model::Excute(const Notifier& notifier) {
    switch (notifier.cmd) {
    case Command::StartScene:
        // Sent directly because its last argument is true where Send passes false. The scene does
        // not change here: that waits for LogoutHandler to accept the reply.
        if (HttpManager* http = Link("the logout")) {
            http->Send(EventType::Logout, SendMsg::Logout{}, true, true);
        }
        break;
    case Command::UnlockRequest:
        SendUnlock(notifier);
        break;
    case Command::OrderFoodRequest:
        SendOrderFood(notifier);
        break;
    case Command::FoodEarningRequest:
        SendFoodEarning(notifier);
        break;
    // The names cross here: this command makes the exchange through DiamondExchangeCatCoin, while
    // GetExchangeListRequest below uses ExchangeCatCoin to fetch the offer. Their reply handlers
    // follow the same split.
    case Command::ExchangeCatCoinRequest:
        Send(EventType::DiamondExchangeCatCoin, SendMsg::DiamondExchangeCatCoin{});
        break;
    case Command::GetExchangeListRequest:
        Send(EventType::ExchangeCatCoin, SendMsg::ExchangeCatCoin{});
        break;
    case Command::IncomeRequest:
        Send(EventType::Income, SendMsg::Income{});
        break;
    case Command::GetIncome:
        SendGetIncome(notifier);
        break;
    case Command::UseRequest:
        SendUse(notifier);
        break;
    case Command::AdsReceptionRequest:
        Send(EventType::Report, SendMsg::Ad{ReceptionAdvert});
        break;
    case Command::Relogin:
        Relogin();
        break;
    default:
        break;
    }
}

// The body is text such as "1,12"; a missing or malformed one is logged and nothing is sent.
void Model::SendUnlock(const Notifier& notifier) {
    const auto text = notifier.BodyText();
    const auto pair = text ? NumberPair(*text) : std::nullopt;
    if (!pair) {
        engine::Debug::LogWarning("Model: UnlockRequest needs the body \"kind,id\"");
        return;
    }
    Send(EventType::Unlock, SendMsg::Unlock{pair->first, pair->second});
}

void Model::SendOrderFood(const Notifier& notifier) {
    const auto table = WholeBody(notifier);
    if (!table) {
        return;
    }
    // Before the first cafe state arrives, or when it lists no food, there is nothing to choose
    // from, and an empty list must not reach the random pick below.
    if (foodIDs.empty()) {
        engine::Debug::Log("Model: no food unlocked yet; no order for table " + std::to_string(*table));
        return;
    }
    // The pick is used as an index, so this relies on Range leaving out its upper bound: three
    // foods must give 0, 1 or 2.
    const int pick = engine::Random::Range(0, static_cast<int>(foodIDs.size()));
    Send(EventType::OrderFood, SendMsg::OrderFood{*table, foodIDs[static_cast<std::size_t>(pick)]});
}

void Model::SendFoodEarning(const Notifier& notifier) {
    if (const auto table = WholeBody(notifier)) {
        Send(EventType::FoodEarning, SendMsg::FoodEarning{*table});
    }
}

void Model::SendGetIncome(const Notifier& notifier) {
    if (const auto kind = WholeBody(notifier)) {
        Send(EventType::GetIncome, SendMsg::GetIncome{*kind});
    }
}

void Model::SendUse(const Notifier& notifier) {
    if (const auto id = WholeBody(notifier)) {
        Send(EventType::Use, SendMsg::Use{*id});
    }
}

// Sets leaving_ first, so a second way out started during these steps is turned away. Removing the
// listeners stops later server replies from posting commands to a floor and panels that are about
// to go.
void Model::LetGo() {
    leaving_ = true;
    controller_.StopTaps();
    listeners_.RemoveAll();
    if (HttpManager* http = HttpManager::instance.Get()) {
        http->StopHeart();
    }
    DataManager::SetInstance(nullptr);
}

// Loads the dress-up scene while the cafe is still there and unloads the cafe once that has
// finished, whereas LogoutHandler makes a plain scene change.
void Model::Relogin() {
    if (leaving_) {
        return;
    }
    LetGo();
    if (engine::Camera* camera = controller_.cafeCamera()) {
        // Both scenes exist together for a while, so the cafe's audio listener goes before the
        // dress-up scene loads.
        if (auto* listener = camera->gameObject().GetComponent<engine::AudioListener>()) {
            engine::World::Current().Destroy(*listener);
        }
    }
    engine::World* game = &engine::World::Current();
    // The callback captures only the world, not this object, so it does not depend on the model
    // still existing when the load completes.
    game->LoadSceneAsync(DressUpScene, true)->OnCompleted([game](engine::AsyncOperation&) {
        game->UnloadSceneAsync(CafeScene);
    });
}

// A refused logout returns before LetGo, so the cafe keeps its listeners and goes on working.
void Model::LogoutHandler(const std::string& msg) {
    if (!PassedReply<BackMsg::Logout>(msg, Check("logout")) || leaving_) {
        return;
    }
    LetGo();
    engine::World::Current().LoadScene(DressUpScene);
}

void Model::BarInfoHandler(const std::string& msg) {
    // Read only for its code, ahead of the full check, because a refused reply ends the method at
    // the return below. ReloginHandler uses the flag to ask for the cafe state again; any reply
    // that parses sets it anew, so a later success clears it.
    if (const auto code = engine::json::FromJson<BackMsg::Ad>(msg)) {
        barInfoRefused_ = code.Value().code == SmallTools::ReloginCode;
    }
    const auto data = PassedData<BackMsg::BarInfo>(msg, Check("cafe state"));
    if (!data) {
        return;
    }
    // The lists are replaced, not merged, so a repeated cafe state leaves no old ids behind. They
    // are set before the posts, so handlers of Init already see the new ids.
    foodIDs = data->food;
    customerIDs = data->consumer;
    Post(Notifier(Command::UpdateDiamond, data->diamond));
    Post(Notifier(Command::UpdateCatCoin, data->money));
    Post(Notifier(Command::UpdateStar, data->star));
    // The body is the shared pointer itself. BodyAs matches the exact type, so posting the plain
    // data would make InterimMarket report an Init without the cafe state.
    Post(Notifier(Command::Init, data));
    // Calls the own handler instead of posting, so no other handler sees this request. It follows
    // Init, so the cafe state has been handed out before the income is asked for.
    Excute(Notifier(Command::IncomeRequest));
    if (data->guide == 0) {
        Post(Notifier(Command::Guide));
    }
}

void Model::UnlockHandler(const std::string& msg) {
    const auto data = PassedData<BackMsg::Unlock>(msg, Check("unlock"));
    if (!data) {
        return;
    }
    const bool food = data->type != 0;
    // Type 1 adds a food that SendOrderFood can pick from now on. A consumer of 0 means no
    // customer came with it and must not enter the list.
    if (data->type == 1) {
        foodIDs.push_back(data->id);
        if (data->consumer != 0) {
            customerIDs.push_back(data->consumer);
        }
    }
    Post(Notifier(Command::UpdateCatCoin, data->money));
    Post(Notifier(Command::UpdateStar, data->star));
    // Posted after the list and balance updates, so its handlers find them current. Type 1 with id
    // 12 travels as "1,12".
    Post(Notifier(Command::Unlock, Pair(data->type, data->id)));
    KorvuSdk::onEvent(std::string("unlock_") + (food ? "food" : "facility"), std::to_string(data->id));
}

void Model::OrderFoodHandler(const std::string& msg) {
    if (const auto data = PassedData<BackMsg::OrderFood>(msg, Check("order"))) {
        Post(Notifier(Command::OrderFoodFinish, data));
    }
}

void Model::FoodEarningHandler(const std::string& msg) {
    if (const auto data = PassedData<BackMsg::FoodEarning>(msg, Check("table earning"))) {
        // The table is told first, then the new balance goes out.
        Post(Notifier(Command::FoodEarningFinish, data->tableType));
        Post(Notifier(Command::UpdateCatCoin, data->money));
    }
}

// Answers GetExchangeListRequest: this reply only carries the offer and changes no balance.
void Model::ExchangeCatCoinHandler(const std::string& msg) {
    if (const auto data = PassedData<BackMsg::ExchangeCatCoin>(msg, Check("exchange offer"))) {
        Post(Notifier(Command::GetExchangeListFinish, data));
        NotBuiltYet(Unbuilt::CafeRedeem, "opening its panel with the offer");
    }
}

void Model::DiamondExchangeCatCoinHandler(const std::string& msg) {
    if (const auto data = PassedData<BackMsg::DiamondExchangeCatCoin>(msg, Check("exchange"))) {
        Post(Notifier(Command::UpdateCatCoin, data->money));
        Post(Notifier(Command::UpdateDiamond, data->diamond));
        NotBuiltYet(Unbuilt::CafeRedeem, "closing its panel after the exchange");
    }
}

void Model::IncomeHandler(const std::string& msg) {
    if (const auto data = PassedData<BackMsg::Income>(msg, Check("idle income"))) {
        Post(Notifier(Command::IncomeFinish, data));
    }
}

void Model::GetIncomeHandler(const std::string& msg) {
    if (const auto data = PassedData<BackMsg::GetIncome>(msg, Check("income collect"))) {
        Post(Notifier(Command::UpdateCatCoin, data->money));
        Post(Notifier(Command::GetIncomeFinish));
    }
}

// The server's confirmation, not the request, is what puts a facility in use: InterimMarket picks
// up this Use and passes the facility to the floor.
void Model::UseHandler(const std::string& msg) {
    if (const auto data = PassedData<BackMsg::Use>(msg, Check("use"))) {
        Post(Notifier(Command::Use, data->id));
    }
}

void Model::ReportHandler(const std::string& msg) {
    if (PassedReply<BackMsg::Ad>(msg, Check("advert report"))) {
        Post(Notifier(Command::AdsReception));
    }
}

void Model::RequestErrorHandler(const std::string&) {
    Post(Notifier(Command::Error));
}

void Model::ReloginHandler(const std::string& msg) {
    auto reply = engine::json::FromJson<BackMsg::Relogin>(msg);
    // Unlike the other replies, which use Check and its toast, failures here are set to show as a
    // warning.
    const ReplyCheck check{"Model", "relogin", FailedReplyShows::Warning, true};
    if (!reply) {
        ReplyFailed(check, "");
        return;
    }
    // A relogin refused as expired would only ask for another, and so on without end.
    const std::int32_t code = reply.Value().code;
    // The expired case is tested first, so RequestStatus is not called for it.
    if (code == SmallTools::ReloginCode || !SmallTools::RequestStatus(code)) {
        return;
    }
    const auto& data = reply.Value().data;
    HttpManager* http = Link("the relogin reply");
    if (!data) {
        ReplyFailed(check, "no data");
        return;
    }
    if (http == nullptr) {
        return;
    }
    // The token must be in place before the requests below go out again, since they were held up
    // by the old login.
    http->token = data->token;
    http->ResendAfterRelogin();
    if (barInfoRefused_) {
        // Cleared before sending, so another relogin reply asks for the cafe state again only if
        // that request is refused too.
        barInfoRefused_ = false;
        Send(EventType::BarInfo, SendMsg::BarInfo{});
    }
}

} // namespace zereziv::cafe
