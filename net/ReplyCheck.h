#pragma once

#include "core/SmallTools.h"
#include "engine/io/json/Json.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace zereziv {

// How a handler tells the player of a reply that does not read or lacks its data.
enum class FailedReplyShows {
    // The code table's server error as a toast, where the game gives one.
    Toast,
    // One warning line only.
    Warning,
};

// Who checks a reply, for the log line of a failure.
struct ReplyCheck {
    // The handler's class, e.g. "Login".
    std::string_view owner;
    // The reply, e.g. "heartbeat".
    std::string_view what;
    FailedReplyShows failure = FailedReplyShows::Warning;
    // The reply carries the player's token: the reader's message, which may quote it, stays out of the log.
    bool carriesToken = false;
};

// The code of the code table's server error.
inline constexpr int ServerErrorCode = 2;

// The reply's code asks for a new token: its value-carrying request is sent again after the relogin.
bool AsksForRelogin(const std::string& reply);

// Tells of a failed reply as the check says: one warning line, and the toast where it asks for one.
void ReplyFailed(const ReplyCheck& check, std::string_view reason);

// The reply in msg when it reads and its code passes; nothing otherwise, the failure told.
template <class Reply> std::optional<Reply> PassedReply(const std::string& msg, const ReplyCheck& check) {
    auto reply = engine::json::FromJson<Reply>(msg);
    if (!reply) {
        ReplyFailed(check, check.carriesToken ? std::string_view() : std::string_view(reply.Error()));
        return std::nullopt;
    }
    // A refusing code has shown its toast.
    if (!SmallTools::RequestStatus(reply.Value().code)) {
        return std::nullopt;
    }
    return std::move(reply.Value());
}

// The data of a passing reply, which it must carry; nothing otherwise, the failure told.
template <class Reply>
std::shared_ptr<typename Reply::Data> PassedData(const std::string& msg, const ReplyCheck& check) {
    auto reply = PassedReply<Reply>(msg, check);
    if (!reply) {
        return nullptr;
    }
    if (!reply->data) {
        ReplyFailed(check, "no data");
    }
    return reply->data;
}

} // namespace zereziv
