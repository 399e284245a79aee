/*
 * Posts the game's JSON requests and turns each outcome into an event or a toast. Send goes
 * through SendBody, which applies the rate window, StartRequest, which takes the busy flag, and
 * Post, which hands the text to the web layer and lists a record in pending_. A record leaves the
 * list through Complete, through Expire when Update's countdown runs out, or through StopHeart or
 * OnDestroy. Heartbeats share Post and the list but skip the guard. Value-carrying requests
 * answered with a call for relogin wait in resends_ until ResendAfterRelogin.
 */
#include "net/HttpManager.h"

#include "engine/scene/ComponentRegistry.h"

#include "bridges/Upltvmgr.h"
#include "core/ConstNumber.h"
#include "core/DataManager.h"
#include "core/EventCenter.h"
#include "core/KorvuSdk.h"
#include "core/LanguageText.h"
#include "core/SmallTools.h"
#include "engine/core/Debug.h"
#include "engine/io/web/WebRequests.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/text/EnumNames.h"
#include "engine/text/NumberParse.h"
#include "net/CloudMsg.h"
#include "net/ReplyCheck.h"
#include "net/SDKController.h"
#include "net/TokenRedaction.h"
#include "net/URL.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <utility>

namespace zereziv {
namespace {

constexpr int kRateCode = 998;
constexpr int kSlowText = 50062;
constexpr int kTimedOutText = 50063;
constexpr float kHeartDelay = 1.0f;
constexpr float kHeartPeriod = 40.0f;
constexpr float kRevertDelay = 2.0f;
constexpr int kOverlayFontSize = 30;

// The requests that carry value for the player: after an expired login they are sent once more.
bool CarriesValue(EventType type, const nlohmann::ordered_json& body) {
    switch (type) {
    case EventType::Notify:
    case EventType::WatchAd:
    case EventType::UnlockGird:
    case EventType::UnlockItem:
    case EventType::Wish:
    case EventType::DrawWheels:
    case EventType::ListReward:
    case EventType::DiamondExchangeCatCoin:
    case EventType::Report:
        return true;
    case EventType::Sign:
    case EventType::GetIncome: {
        if (!body.is_object()) {
            return false;
        }
        // These two count only when the body's "type" is the integer 1: {"type":1} gives true,
        // while {"type":2}, {"type":"1"} and a body without the key give false.
        const auto kind = body.find("type");
        return kind != body.end() && kind->is_number_integer() && kind->get<std::int64_t>() == 1;
    }
    default:
        return false;
    }
}

bool IsLogin(EventType type) {
    return type == EventType::Login || type == EventType::Relogin;
}

void Toast(const std::string& text) {
    if (SmallTools::_instance) {
        SmallTools::_instance->ShowToast(text, 0);
    } else {
        engine::Debug::LogWarning("HttpManager: no toast to show \"" + text + "\"");
    }
}

} // namespace

struct HttpManager::Pending {
    EventType type = EventType::Code;
    std::string body;
    bool sendID = false;
    bool defense = false;
    bool carriesValue = false;
    bool resent = false;
    // Counted down by the watchdog; unwatched requests have a transport limit instead.
    bool watched = false;
    float secondsLeft = 0.0f;
    bool heartbeat = false;
    std::shared_ptr<engine::WebRequestOperation> operation;
};

void HttpManager::Declare(engine::ComponentType<HttpManager>& type) {
    type.Field("IsDebug", &HttpManager::IsDebug)
        .Method("SendHeart", &HttpManager::SendHeart)
        .Method("CallHeart", &HttpManager::CallHeart)
        .Method("StopHeart", &HttpManager::StopHeart)
        .Method("RevertFunction", &HttpManager::RevertFunction)
        .Method("InitServerDate", &HttpManager::InitServerDate);
}

void HttpManager::Awake() {
    // The first instance wins. A second one destroys its own object and returns before it can add
    // the components or build the panels again.
    if (instance && instance.Get() != this) {
        world().Destroy(gameObject());
        return;
    }
    world().DontDestroyOnLoad(gameObject());
    instance = this;
    KorvuSdk::onStart("Common(Clone)", "InitServerDate");
    gameObject().AddComponent<SmallTools>();
    gameObject().AddComponent<Upltvmgr>();
    gameObject().AddComponent<CloudMsg>();
    gameObject().AddComponent<SDKController>();
    LoginStartPanel();
}

void HttpManager::OnDestroy() {
    engine::WebRequests* web = engine::WebRequests::Current();
    // The list is swapped out before the loop, so code reached from Abort cannot change the vector
    // being walked.
    for (const auto& request : std::exchange(pending_, {})) {
        if (web != nullptr) {
            web->Abort(request->operation);
        }
    }
    // A duplicate destroyed by Awake also comes through here and must leave the first instance
    // registered.
    if (instance.Get() == this) {
        instance = nullptr;
    }
}

void HttpManager::Send(EventType type, std::nullptr_t, bool sendID, bool defense) {
    SendBody(type, nlohmann::ordered_json(nullptr), sendID, defense);
}

void HttpManager::SendBody(EventType type, const nlohmann::ordered_json& body, bool sendID, bool defense) {
    // Each send that passes this check, guarded or not, restarts the window of 0.1 s. A guarded
    // request 0.05 s after another Send gets the toast, one 0.2 s after it is let through.
    if (defense && rateTimer > 0.0f) {
        const auto& codes = DataManager::Instance()->codeStatusDic;
        const auto found = codes.find(kRateCode);
        Toast(found != codes.end() ? found->second : fmt::format("Error Code : {}", kRateCode));
        return;
    }
    rateTimer = rateTime;
    StartRequest(type, engine::json::WriteText(body), CarriesValue(type, body), sendID, defense, false);
}

void HttpManager::StartRequest(EventType type, std::string body, bool carriesValue, bool sendID, bool defense,
                               bool resent) {
    if (defense) {
        if (isBusy) {
            return;
        }
        isBusy = true;
    }
    // The watchdog watches the guarded requests and the login and relogin, whose senders lengthen it.
    const bool watched = defense || IsLogin(type);
    auto request = Post(type, Headers(sendID), body, watched);
    if (!request) {
        // Nothing was sent, so no completion will come to free the guard; left set, it would block
        // every later guarded request.
        if (defense) {
            isBusy = false;
        }
        return;
    }
    request->body = std::move(body);
    request->sendID = sendID;
    request->defense = defense;
    request->carriesValue = carriesValue;
    request->resent = resent;
    if (watched) {
        requestTimer = requestTime;
        request->secondsLeft = requestTime;
        latestWatched_ = request;
    }
}

// Without a web layer or an address for the type this logs an error, lists nothing in pending_ and
// returns null, so callers must check the result.
std::shared_ptr<HttpManager::Pending> HttpManager::Post(EventType type,
                                                        const std::vector<engine::WebHeader>& headers,
                                                        std::string body, bool watched) {
    engine::WebRequests* web = engine::WebRequests::Current();
    if (web == nullptr) {
        engine::Debug::LogError(
            fmt::format("HttpManager: no web requests to send {}", engine::EnumToString(type)));
        return nullptr;
    }
    const auto url = URL::GetUrl(type);
    if (!url) {
        engine::Debug::LogError(
            fmt::format("HttpManager: {} has no address; nothing is sent", engine::EnumToString(type)));
        return nullptr;
    }
    engine::WebRequestOptions options;
    options.maxReplyBytes = maxReplyBytes;
    // A watched request gets no transport limit, since Update aborts it. The others get
    // transportTime in milliseconds: 15.0 s becomes 15000.
    if (!watched) {
        options.timeout = std::chrono::milliseconds(static_cast<std::int64_t>(transportTime * 1000.0f));
    }
    auto request = std::make_shared<Pending>();
    request->type = type;
    request->watched = watched;
    request->operation = web->Post(*url, headers, std::move(body), options);
    const engine::Ref<HttpManager> self(this);
    // The record owns the operation, which keeps this callback, so a strong pointer here would
    // make a cycle. A failed lock means that the record has been let go and the result is ignored.
    const std::weak_ptr<Pending> weak = request;
    request->operation->OnCompleted([self, weak](engine::AsyncOperation&) {
        auto done = weak.lock();
        if (self && done) {
            self->Complete(done);
        }
    });
    pending_.push_back(request);
    return request;
}

std::vector<engine::WebHeader> HttpManager::Headers(bool sendID) const {
    std::vector<engine::WebHeader> headers{{"Content-Type", ContentType}};
    if (sendID) {
        headers.push_back({"token", token.value_or("")});
        headers.push_back({"pid", pid.value_or("")});
    }
    return headers;
}

// Compares pointers, not contents, and a request no longer listed is no error. Callers keep their
// own pointer, since they go on using the record after it has left the list.
void HttpManager::Forget(const std::shared_ptr<Pending>& request) {
    std::erase(pending_, request);
}

// The record leaves the list and the guard is freed before anything is broadcast, so a listener
// that sends a new guarded request does not find the client busy with the one that just ended.
void HttpManager::Complete(const std::shared_ptr<Pending>& request) {
    Forget(request);
    if (request->heartbeat) {
        CompleteHeart(*request->operation);
        return;
    }
    if (request->defense) {
        isBusy = false;
    }
    const engine::WebRequestOperation& operation = *request->operation;
    if (operation.Result() != engine::WebRequestResult::Success) {
        engine::Debug::LogWarning(fmt::format("HttpManager: {} failed: {}",
                                              engine::EnumToString(request->type), operation.Error()));
        EventCenter::Broadcast(EventType::AdsRewardError, request->type, operation.Error());
        EventCenter::Broadcast(EventType::RequestError, operation.Error());
        return;
    }
    const std::string& text = operation.Text();
    engine::Debug::Log(RedactTokens(text));
    // Kept before the broadcast, because a listener may start the relogin that sends it again. A
    // request already resent is not kept, which limits it to one repeat.
    if (request->carriesValue && !request->resent && AsksForRelogin(text)) {
        resends_.push_back({request->type, request->body, request->sendID});
    }
    EventCenter::Broadcast(request->type, text);
}

void HttpManager::Update() {
    const float frame = world().clock().deltaTime();
    if (rateTimer > 0.0f) {
        rateTimer -= frame;
    }
    // The server's answer is awaited in wall time, whatever the frame rate of a headless run.
    const float waited = world().clock().timeoutDeltaTime();
    const auto latest = latestWatched_.lock();
    // Expired requests are collected first, because Expire erases from pending_ and would
    // invalidate the loop over it.
    std::vector<std::shared_ptr<Pending>> expired;
    for (const auto& request : pending_) {
        if (!request->watched) {
            continue;
        }
        if (request == latest) {
            // For the latest request requestTimer leads and secondsLeft copies it, so a value
            // written right after sending takes effect here. With 5.0 replaced by 20 and 0.5 s
            // waited, both hold 19.5.
            requestTimer -= waited;
            request->secondsLeft = requestTimer;
        } else {
            request->secondsLeft -= waited;
        }
        if (request->secondsLeft <= 0.0f) {
            expired.push_back(request);
        }
    }
    for (const auto& request : expired) {
        Expire(request);
    }
}

// Ends a watched request that got no answer. There is no reply text, so nothing is broadcast under
// its type and it is not kept for a resend.
void HttpManager::Expire(const std::shared_ptr<Pending>& request) {
    Forget(request);
    if (engine::WebRequests* web = engine::WebRequests::Current(); web != nullptr) {
        web->Abort(request->operation);
    }
    if (request->defense) {
        isBusy = false;
    }
    engine::Debug::LogWarning(
        fmt::format("HttpManager: {} got no answer in time", engine::EnumToString(request->type)));
    const bool loading = engine::GameObject::FindWithTag(LoadingPanelTag) != nullptr;
    const std::string text = LanguageString(loading ? kTimedOutText : kSlowText);
    // A login that never answers leads to the lost-connection panel, the way back to a new attempt.
    if (loading || IsLogin(request->type)) {
        EventCenter::Broadcast(EventType::RequestError, text);
    } else {
        Toast(text);
    }
}

void HttpManager::SendHeart() {
    std::vector<engine::WebHeader> headers{
        {"Content-Type", ContentType}, {"token", token.value_or("")}, {"pid", pid.value_or("")}};
    // Being unwatched, it is limited by transportTime. It bypasses SendBody, so it neither opens
    // the rate window nor touches isBusy.
    if (auto request = Post(EventType::Heart, headers, "", false)) {
        request->heartbeat = true;
        heartCor = request;
    }
}

void HttpManager::CompleteHeart(const engine::WebRequestOperation& operation) {
    if (operation.Result() != engine::WebRequestResult::Success) {
        engine::Debug::LogWarning(fmt::format("HttpManager: Heart failed: {}", operation.Error()));
        EventCenter::Broadcast(EventType::RequestError, operation.Error());
        return;
    }
    engine::Debug::Log(RedactTokens(operation.Text()));
    EventCenter::Broadcast(EventType::Heart, operation.Text());
}

void HttpManager::CallHeart() {
    // One schedule at a time: a second login restarts it rather than doubling the heartbeat.
    CancelInvoke("SendHeart");
    InvokeRepeating("SendHeart", kHeartDelay, kHeartPeriod);
}

void HttpManager::StopHeart() {
    CancelInvoke("SendHeart");
    // A heartbeat may still be under way after the schedule is cancelled; it is taken off the list
    // and aborted so that its reply does not reach the next scene's listeners.
    if (auto heart = heartCor.lock()) {
        Forget(heart);
        if (engine::WebRequests* web = engine::WebRequests::Current(); web != nullptr) {
            web->Abort(heart->operation);
        }
    }
    heartCor.reset();
}

void HttpManager::ResendAfterRelogin() {
    // The queue is emptied first, so a second relogin does not send the same requests twice. They
    // go out unguarded, because isBusy would drop all but the first. The headers are built now, so
    // the new token must already be stored.
    for (auto& resend : std::exchange(resends_, {})) {
        StartRequest(resend.type, std::move(resend.body), true, resend.sendID, false, true);
    }
}

void HttpManager::RevertFunction() {
    StartCoroutine(RevertRoutine());
}

engine::Routine HttpManager::RevertRoutine() {
    // The action is read after the wait, so a usable configuration that arrives within the 2 s
    // prevents the new request.
    co_await engine::WaitForSeconds{kRevertDelay};
    if (date.action == 1) {
        const KorvuSdk::Map empty;
        KorvuSdk::initAppConfigAsyn(&empty, true);
    }
}

void HttpManager::InitServerDate(const std::string& args) {
    DataManager::Instance()->ShowPay(true);
    auto read = engine::json::FromJson<ServerContent>(args);
    engine::Debug::Log("VQ" + args);
    if (!read) {
        engine::Debug::LogWarning("HttpManager: the remote configuration is not readable, ignored: " +
                                  read.Error());
        return;
    }
    // The answer replaces the old one before it is judged, so RevertFunction sees the latest
    // action. Action 1 asks for the configuration again and applies nothing from this answer.
    date = std::move(read).Value();
    if (date.action == 1) {
        engine::Debug::Log("VQactoin =1");
        const KorvuSdk::Map empty;
        KorvuSdk::initAppConfigAsyn(&empty, true);
        return;
    }
    if (!date.data) {
        engine::Debug::LogWarning("HttpManager: the remote configuration carries no data, ignored");
        return;
    }
    const ServerInitObject& data = *date.data;
    DataManager::Instance()->ShowH5(data.H5 == 1);
    // Text that does not fit 16 bits keeps the old value: "45" sets 45, "40000" exceeds 32767 and
    // changes nothing.
    if (auto coolDown = engine::TryParseInt16(data.adRule)) {
        ConstNumber::playChaTime = *coolDown;
    } else {
        engine::Debug::LogWarning("HttpManager: the interstitial cool-down \"" + data.adRule +
                                  "\" is not a 16-bit number, kept at " +
                                  std::to_string(ConstNumber::playChaTime));
    }
    notice = data.notice;
}

void HttpManager::ShowMsg(const std::string& msg) {
    info = msg + MessageSeparator + info;
}

void HttpManager::OnGUI() {
    if (IsDebug) {
        DrawLabel(info, kOverlayFontSize, engine::Color::red());
    }
}

} // namespace zereziv
