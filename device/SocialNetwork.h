#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine::device {

// The answer to a login: nothing (no token), an error, a cancel, or a token.
struct SocialLoginResult {
    enum class Kind { None, Error, Cancelled, Success };

    Kind kind = Kind::None;
    std::string error;
    // The service's raw answer text.
    std::string rawResult;
    std::string userId;
    std::vector<std::string> permissions;
};

// The social network's service.
class SocialNetwork {
public:
    virtual ~SocialNetwork() = default;

    virtual bool IsInitialized() const = 0;
    virtual void Init(std::function<void()> completion) = 0;
    virtual void ActivateApp() = 0;
    virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                          std::function<void(const SocialLoginResult&)> callback) = 0;
    virtual bool IsLoggedIn() const = 0;
    // The current token's user id and permissions; empty when logged out.
    virtual std::string CurrentUserId() const = 0;
    virtual std::vector<std::string> CurrentPermissions() const = 0;
    virtual void LogAppEvent(const std::string& name) = 0;
    // amount is decimal text.
    virtual void LogPurchase(const std::string& amount, const std::string& currency) = 0;
};

} // namespace engine::device
