#pragma once

#include "core/EventType.h"
#include "engine/io/json/Json.h"
#include "engine/io/web/WebHeader.h"
#include "engine/io/web/WebRequestOptions.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentTypeFwd.h"
#include "engine/scene/Object.h"
#include "engine/time/Routine.h"
#include "net/ServerContent.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class WebRequestOperation;
}

namespace zereziv {

class StartPanel;

// The single client of the game server, on the shared object "Common(Clone)" that survives scene changes.
// Requests are posted as JSON to the address of their event type; the reply text is broadcast under the
// same event type and each listener checks its code itself. A guarded request (`defense`) is refused inside
// the rate window, dropped while another guarded one is in flight and abandoned by the watchdog.
class HttpManager : public engine::MonoBehaviour {
public:
    static constexpr const char* ContentType = "application/json;charset=UTF-8";
    static constexpr const char* LoadingPanelTag = "loadingPanel";
    // The texts between the messages of the debug overlay.
    static constexpr const char* MessageSeparator = "     \n\r      ";

    static inline engine::Ref<HttpManager> instance;

    static void Declare(engine::ComponentType<HttpManager>& type);

    // Set in the shared template: shows the debug overlay, lets the back key close any panel and skips
    // the after-login extras.
    bool IsDebug = false;
    // A guarded request is in flight.
    bool isBusy = false;
    // Unset until the first login reply; sent as the headers "token" and "pid".
    std::optional<std::string> token;
    std::optional<std::string> pid;
    // The hub, built by LoginStartPanel.
    engine::Ref<StartPanel> startPanel;
    float rateTime = 0.1f;
    float rateTimer = 0.0f;
    float requestTime = 5.0f;
    // Seconds left to the latest watched request (guarded, or the login and relogin); their senders may
    // lengthen it right after sending.
    float requestTimer = 0.0f;
    // Transport limit of the requests the watchdog does not watch; they end as a connection error.
    float transportTime = 15.0f;
    // The longest reply taken; a longer one ends its request as a transport error.
    std::size_t maxReplyBytes = engine::WebRequestOptions::DefaultMaxReplyBytes;
    // The debug overlay's text, newest message first.
    std::string info;
    // The last remote configuration answer.
    ServerContent date;

    void Awake() override;
    void Update() override;
    void OnGUI() override;
    void OnDestroy() override;

    // Posts the JSON text of post to the address of type.
    template <class Record> void Send(EventType type, const Record& post, bool sendID, bool defense) {
        SendBody(type, engine::json::ToJsonValue(post), sendID, defense);
    }
    // Posts the JSON literal null.
    void Send(EventType type, std::nullptr_t, bool sendID, bool defense);

    // One heartbeat request now; it ignores the guard and the watchdog.
    void SendHeart();
    // The heartbeat after 1 s and then every 40 s, until StopHeart.
    void CallHeart();
    // Cancels the repeating heartbeat and stops the one in flight.
    void StopHeart();

    // Builds the hub, the account panel and the subscription panel of the current scene.
    void LoginStartPanel();
    // After 2 s asks the publisher's service again when its last answer had no configuration.
    void RevertFunction();
    // The publisher's remote configuration, delivered as a device message.
    void InitServerDate(const std::string& args);
    // Puts msg in front of the overlay's text.
    void ShowMsg(const std::string& msg);

    const std::string& Notice() const { return notice; }
    void Notice(std::string value) { notice = std::move(value); }

    // Sends once more, with the new token, each value-carrying request whose reply asked for a relogin.
    void ResendAfterRelogin();

    // The requests kept for ResendAfterRelogin.
    std::size_t PendingResends() const { return resends_.size(); }
    // Requests and heartbeats sent and not yet completed, expired or stopped.
    std::size_t RequestsInFlight() const { return pending_.size(); }

private:
    struct Pending;
    struct Resend {
        EventType type;
        std::string body;
        bool sendID;
    };

    void SendBody(EventType type, const nlohmann::ordered_json& body, bool sendID, bool defense);
    void StartRequest(EventType type, std::string body, bool carriesValue, bool sendID, bool defense,
                      bool resent);
    std::shared_ptr<Pending> Post(EventType type, const std::vector<engine::WebHeader>& headers,
                                  std::string body, bool watched);
    void Complete(const std::shared_ptr<Pending>& request);
    void CompleteHeart(const engine::WebRequestOperation& operation);
    void Expire(const std::shared_ptr<Pending>& request);
    void Forget(const std::shared_ptr<Pending>& request);
    std::vector<engine::WebHeader> Headers(bool sendID) const;
    engine::Routine RevertRoutine();

    std::string notice;
    // Every request in flight, the heartbeats included.
    std::vector<std::shared_ptr<Pending>> pending_;
    // The request whose countdown is requestTimer.
    std::weak_ptr<Pending> latestWatched_;
    std::weak_ptr<Pending> heartCor;
    std::vector<Resend> resends_;
};

} // namespace zereziv
