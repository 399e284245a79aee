#pragma once

#include "device/DeviceMessages.h"
#include "device/Dispatcher.h"
#include "device/FakeAndroidBridge.h"
#include "device/JavaValue.h"
#include "device/Journal.h"
#include "device/PublisherAnswer.h"

#include <optional>
#include <string>

namespace engine::device {

// The publisher's Android service. After "init", and after each "asynInitAppConfig", it sends its
// configuration answer as a message to the object and method "init" registered, after a delay.
class LocalPublisherService {
public:
    static constexpr const char* Sink = "publisher";
    static constexpr const char* BasicClass = "cn.korvu.basic.KorvuService";
    static constexpr const char* UserClass = "cn.korvu.user.UserService";

    LocalPublisherService(Journal& journal, Dispatcher& dispatcher, const DeviceMessages& messages);

    // Makes the two service classes answer through the bridge.
    void Register(FakeAndroidBridge& bridge);

    void Init(const std::string& object, const std::string& method);
    // entries is nullopt for a null map.
    void AsynInitAppConfig(const std::optional<JavaMapEntries>& entries, bool requestOnce);
    void OnEvent(const std::string& name, const std::string& properties);
    void SetGamePlayerId(const std::string& playerId);

    const std::string& GamePlayerId() const { return playerId_; }

    // Controls. The answer is built from SetAnswer unless a raw text was set; SetAnswer drops
    // the raw text.
    void SetAnswer(const PublisherAnswer& answer);
    // Sent verbatim, malformed or not.
    void SetRawAnswer(std::string text);
    void SetNoAnswer() { answering_ = false; }
    // The next times answers carry action 1, then the configured action again.
    void AnswerActionOne(int times) { actionOneLeft_ = times; }
    void SetAnswerDelay(double seconds) { delaySeconds_ = seconds; }

private:
    void ScheduleAnswer();

    Journal& journal_;
    Dispatcher& dispatcher_;
    const DeviceMessages& messages_;
    std::optional<std::pair<std::string, std::string>> receiver_;
    PublisherAnswer answer_;
    std::optional<std::string> rawAnswer_;
    bool answering_ = true;
    int actionOneLeft_ = 0;
    double delaySeconds_ = 0.5;
    std::string playerId_;
};

} // namespace engine::device
