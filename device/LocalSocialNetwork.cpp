/*
 * Journals each call at once, while initialisation and login take effect inside work posted to the
 * dispatcher. Until that work runs, the state getters keep their earlier answers.
 */
#include "device/LocalSocialNetwork.h"

#include <utility>

namespace engine::device {

LocalSocialNetwork::LocalSocialNetwork(Journal& journal, Dispatcher& dispatcher)
    : journal_(journal), dispatcher_(dispatcher) {}

void LocalSocialNetwork::Init(std::function<void()> completion) {
    journal_.Record(Sink, "Init");
    if (holdInitialization_) {
        heldCompletions_.push_back(std::move(completion));
        return;
    }
    PostCompletion(std::move(completion));
}

bool LocalSocialNetwork::CompleteInitialization() {
    if (heldCompletions_.empty()) {
        return false;
    }
    // The list is emptied before anything is posted, so each held completion is posted once and a
    // second call returns false.
    for (auto& completion : std::exchange(heldCompletions_, {})) {
        PostCompletion(std::move(completion));
    }
    return true;
}

void LocalSocialNetwork::PostCompletion(std::function<void()> completion) {
    dispatcher_.Post([this, completion = std::move(completion)] {
        // Set before the completion runs, so that code called from it already sees IsInitialized
        // as true. An empty completion still initialises.
        initialized_ = true;
        if (completion) {
            completion();
        }
    });
}

void LocalSocialNetwork::ActivateApp() {
    journal_.Record(Sink, "ActivateApp");
}

void LocalSocialNetwork::LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                                  std::function<void(const SocialLoginResult&)> callback) {
    journal_.Record(Sink, "LogInWithReadPermissions", permissions);
    // The result is copied at the call, so a later SetLoginResult affects only later logins. An
    // answer other than Success leaves an existing login as it was.
    dispatcher_.Post([this, result = loginResult_, callback = std::move(callback)] {
        if (result.kind == SocialLoginResult::Kind::Success) {
            loggedIn_ = true;
            userId_ = result.userId;
            permissions_ = result.permissions;
        }
        callback(result);
    });
}

std::string LocalSocialNetwork::CurrentUserId() const {
    // The stored id outlasts SetLoggedIn(false) and is merely hidden, so SetLoggedIn(true) shows
    // it again.
    return loggedIn_ ? userId_ : std::string();
}

std::vector<std::string> LocalSocialNetwork::CurrentPermissions() const {
    return loggedIn_ ? permissions_ : std::vector<std::string>();
}

void LocalSocialNetwork::LogAppEvent(const std::string& name) {
    journal_.Record(Sink, "LogAppEvent", {name});
}

void LocalSocialNetwork::LogPurchase(const std::string& amount, const std::string& currency) {
    journal_.Record(Sink, "LogPurchase", {amount, currency});
}

} // namespace engine::device
