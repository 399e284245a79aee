#pragma once

#include "server/Envelope.h"
#include "server/ServerState.h"
#include "server/Sha256.h"
#include "server/StrictRequest.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace zereziv::server {

// One game request on its way through the server: what arrived, who sent it, and the state it may touch.
// Handlers run inside the request's transaction.
struct Call {
    Call(ServerState& stateIn, std::string_view pathIn, std::int64_t nowIn, std::string_view bodyIn,
         const nlohmann::ordered_json* jsonIn, std::string jsonErrorIn)
        : state(stateIn), path(pathIn), now(nowIn), body(bodyIn), json(jsonIn),
          jsonError(std::move(jsonErrorIn)) {}

    ServerState& state;
    // The normalised path, e.g. "/player/login".
    std::string_view path;
    std::int64_t now = 0;
    std::string_view body;
    // The body parsed as JSON; null when it is not JSON (or empty).
    const nlohmann::ordered_json* json = nullptr;
    // The body's parse error when json is null.
    std::string jsonError;

    // Set by authentication on session paths, and by the login for its player.
    std::int32_t pid = 0;
    Sha256::Digest tokenHash{};
    // A token handed out by this request (login, relogin), for the log tag only.
    std::string issuedToken;

    std::int64_t Today() const { return state.calendar.Day(now); }

    // The body read as a request record by the strict rules; on failure readError says why.
    template <class T> std::optional<T> Read() {
        if (json == nullptr) {
            readError = body.empty() ? "empty body" : jsonError;
            return std::nullopt;
        }
        return StrictRequest::Read<T>(*json, readError);
    }
    std::string readError;

    // Journals the refusal with its reason and returns the code alone.
    Envelope Refuse(std::int32_t code, std::string reason);
    void Note(std::string_view kind, std::string detail);
    // One more occurrence of a task event for the calling player.
    void CountTask(std::string_view event);
    // Malformed (code 1) with the read error as the reason.
    Envelope RefuseMalformed() { return Refuse(1, readError); }
};

} // namespace zereziv::server
