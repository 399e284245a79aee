/*
 * Takes one request from its raw body to a reply envelope. Parsing happens before the database
 * lock is taken; the rollovers, authentication, rate limit and handler then share one transaction.
 * Returning a refusal from that work still commits what was done before it, while an exception
 * undoes everything.
 */
#include "server/Dispatcher.h"

#include "server/Call.h"
#include "server/DayRollover.h"
#include "server/ReplyCode.h"
#include "server/Sessions.h"
#include "server/WeekRollover.h"

#include "engine/io/json/JsonReader.h"

#include <fmt/format.h>

#include <exception>

namespace zereziv::server {

namespace {

// The parser quotes the text it stopped at; a request body may hold anything, so that stays out of the
// journal.
std::string WithoutExcerpt(std::string error) {
    // An error such as "bad value; last read: 'abc'" becomes "bad value"; one without the marker
    // stays whole.
    auto excerpt = error.find("; last read:");
    if (excerpt != std::string::npos) {
        error.erase(excerpt);
    }
    return error;
}

} // namespace

Dispatcher::Outcome Dispatcher::Dispatch(ServerState& state, const Route& route,
                                         std::optional<std::string_view> token,
                                         std::optional<std::string_view> pidHeader, std::string_view body) {
    nlohmann::ordered_json tree;
    std::string parseError;
    // An empty or malformed body does not end the request here: the call gets a null tree, and the
    // error text if parsing failed.
    bool parsed = !body.empty() && engine::json::ParseText(body, tree, parseError);
    Call call(state, route.path, state.clock.Now(), body, parsed ? &tree : nullptr,
              WithoutExcerpt(parseError));

    // This reply stands when the transaction throws, a failed commit included.
    Envelope envelope = Envelope::Code(ReplyCode::ServerError);
    try {
        envelope = state.db.Transact([&] {
            // Read under the lock, so that the requests of one player see time move forward.
            call.now = state.clock.Now();
            // Runs ahead of authentication, so it also happens for open routes and for requests
            // refused later.
            WeekRollover::Apply(state, call.now);
            if (route.access == Route::Access::Session) {
                std::int32_t code = Sessions::Authenticate(call, token, pidHeader, route.GraceFor(call.json));
                if (code != ReplyCode::Ok) {
                    return Envelope::Code(code);
                }
                DayRollover::Apply(state, call.pid, call.Today());
                // The limit counts by player, so it needs the pid that authentication has set.
                if (!state.rate.Admit(call.pid, call.now)) {
                    return call.Refuse(
                        ReplyCode::TooManyRequests,
                        fmt::format("over {} requests in one second", ServerState::kRequestsPerSecond));
                }
            }
            state.db.Exec("SAVEPOINT handler");
            Envelope reply = route.handler(call);
            if (reply.code() != ReplyCode::Ok) {
                // ROLLBACK TO undoes the writes but leaves the savepoint open, so the RELEASE
                // below is needed in both cases.
                state.db.Exec("ROLLBACK TO handler");
            }
            state.db.Exec("RELEASE handler");
            return reply;
        });
    } catch (const std::exception& error) {
        call.Note("server_error", error.what());
    }

    // A request that came without a token is tagged by the one issued during the call, if there
    // was one.
    std::string_view tagged = token ? *token : std::string_view(call.issuedToken);
    return {envelope, call.pid, RequestLog::TokenTag(tagged)};
}

} // namespace zereziv::server
