#pragma once

#include "device/Dispatcher.h"
#include "device/Journal.h"
#include "device/SocialNetwork.h"

#include <functional>
#include <vector>

namespace engine::device {

// The desktop's social network: journals the calls; controls choose what login answers.
class LocalSocialNetwork final : public SocialNetwork {
public:
    static constexpr const char* Sink = "social";

    LocalSocialNetwork(Journal& journal, Dispatcher& dispatcher);

    bool IsInitialized() const override { return initialized_; }
    void Init(std::function<void()> completion) override;
    void ActivateApp() override;
    void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                  std::function<void(const SocialLoginResult&)> callback) override;
    bool IsLoggedIn() const override { return loggedIn_; }
    std::string CurrentUserId() const override;
    std::vector<std::string> CurrentPermissions() const override;
    void LogAppEvent(const std::string& name) override;
    void LogPurchase(const std::string& amount, const std::string& currency) override;

    // Controls.
    void SetInitialized(bool initialized) { initialized_ = initialized; }
    // While held, Init completes only when CompleteInitialization is called.
    void HoldInitialization(bool hold) { holdInitialization_ = hold; }
    // Completes the held initialisations; false when none was waiting.
    bool CompleteInitialization();
    // What the next logins answer; Success also logs in with its user id and permissions.
    void SetLoginResult(SocialLoginResult result) { loginResult_ = std::move(result); }
    void SetLoggedIn(bool loggedIn) { loggedIn_ = loggedIn; }

private:
    void PostCompletion(std::function<void()> completion);

    Journal& journal_;
    Dispatcher& dispatcher_;
    bool initialized_ = false;
    bool holdInitialization_ = false;
    std::vector<std::function<void()>> heldCompletions_;
    SocialLoginResult loginResult_;
    bool loggedIn_ = false;
    std::string userId_;
    std::vector<std::string> permissions_;
};

} // namespace engine::device
