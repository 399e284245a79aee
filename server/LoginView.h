#pragma once

#include "server/Call.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

namespace zereziv::server {

// The whole account as the login reply carries it: the game's login record, whose save slots are written
// from the server's own slot records (server/ReplyRecords.h).
class LoginView {
public:
    static nlohmann::ordered_json Build(Call& call, std::int32_t pid, std::string token);
};

} // namespace zereziv::server
