/*
 * Answers the account requests by parsing the body, changing the player or session rows and
 * wrapping the result in an Envelope. Login and Relogin both put the player's pid and a new token
 * into the Call, while Logout, Heart and Guide work on a pid or token hash that the Call already
 * carries. A body that cannot be read is refused before anything is changed.
 */
#include "server/AccountHandlers.h"

#include "server/DayRollover.h"
#include "server/LoginView.h"
#include "server/Mailbox.h"
#include "server/NewAccount.h"
#include "server/Players.h"
#include "server/ReplyCode.h"
#include "server/Sessions.h"
#include "server/SignCycle.h"
#include "server/Tasks.h"
#include "server/TimedOrders.h"

#include "net/messages/BackMsgAccount.h"
#include "net/messages/SendMsgAccount.h"

#include <fmt/format.h>

#include <vector>

namespace zereziv::server {

namespace {

constexpr std::string_view kPlatform = "android";
constexpr std::string_view kChannel = "Foreign_Google_Android";

} // namespace

Envelope AccountHandlers::Login(Call& call) {
    auto request = call.Read<SendMsg::Login>();
    if (!request) {
        return call.Refuse(ReplyCode::Malformed, call.readError);
    }
    auto& state = call.state;
    std::int32_t pid = request->pid;
    // A pid of 0 or below skips the lookup. An unknown positive pid also ends in a new account,
    // and the note then keeps both numbers.
    if (pid > 0 && Players::Exists(state.db, pid)) {
        call.pid = pid;
        call.Note("login", fmt::format("pid {}", pid));
    } else {
        // A chosen country is kept by later logins; only a new account takes the device's.
        std::string_view country = state.content.IsCountry(request->country)
                                       ? std::string_view(request->country)
                                       : std::string_view("Unknown");
        pid = NewAccount::Create(state, country, call.now);
        call.pid = pid;
        call.Note("login", fmt::format("new player {} for pid {}", pid, request->pid));
    }
    // A different platform or channel is only noted; the login goes on.
    if (request->platform != kPlatform || request->channel != kChannel) {
        call.Note("login_platform",
                  fmt::format("platform \"{}\", channel \"{}\"", request->platform, request->channel));
    }
    // The rollover comes before the view is built, so the reply shows the player's state after it.
    // The token also has to exist by then, because the view takes it as an argument.
    DayRollover::Apply(state, pid, call.Today());
    call.issuedToken = state.tokens.Issue(state.db, pid, call.now);
    return Envelope::Ok(LoginView::Build(call, pid, call.issuedToken));
}

Envelope AccountHandlers::Relogin(Call& call) {
    auto request = call.Read<SendMsg::Relogin>();
    if (!request) {
        return call.Refuse(ReplyCode::Malformed, call.readError);
    }
    auto token = Sessions::Relogin(call, request->pid);
    if (!token) {
        return Envelope::Code(ReplyCode::CannotRenew);
    }
    // The call gets the pid only after the session check has accepted it.
    call.pid = request->pid;
    // Copied here before the next line moves the token into the reply; in the opposite order the
    // call would keep a moved-from string.
    call.issuedToken = *token;
    return Envelope::Ok(BackMsg::Relogin::Data{std::move(*token)});
}

Envelope AccountHandlers::Logout(Call& call) {
    if (!call.Read<SendMsg::Logout>()) {
        return call.Refuse(ReplyCode::Malformed, call.readError);
    }
    // Reached only with a readable body, so a malformed logout leaves the token valid.
    call.state.tokens.Revoke(call.state.db, call.tokenHash);
    return Envelope::Done();
}

Envelope AccountHandlers::Heart(Call& call) {
    if (!call.body.empty()) {
        return call.Refuse(ReplyCode::Malformed, "the heartbeat body must be empty");
    }
    auto& db = call.state.db;
    // Refreshed first, because marker 4 below reads the timed orders that this call brings up to
    // date.
    TimedOrders::Refresh(call.state, call.pid, call.now);
    auto player = Players::Load(db, call.pid);
    // A player row that cannot be loaded gives false, not an error.
    bool signable = player && !SignCycle::SignedToday(player->signLast, call.Today());
    std::vector<BackMsg::Heart::Data> markers{{1, Mailbox::AnyReward(db, call.pid)},
                                              {2, signable},
                                              {3, Tasks::AnyReached(db, call.pid)},
                                              {4, TimedOrders::AnyOpen(db, call.pid)}};
    return Envelope::Ok(markers);
}

Envelope AccountHandlers::Guide(Call& call) {
    if (!call.Read<SendMsg::Guide>()) {
        return call.Refuse(ReplyCode::Malformed, call.readError);
    }
    // Setting the flag again changes nothing, so a repeated report is harmless. The cafe tutorial
    // has its own flag in the cafe table.
    auto update = call.state.db.Prepare("UPDATE players SET guide = 1 WHERE pid = ?");
    update.Bind(1, call.pid);
    update.Run();
    return Envelope::Done();
}

} // namespace zereziv::server
