#pragma once

#include "server/Call.h"
#include "server/ReplyRecords.h"

#include <cstdint>
#include <string>

namespace zereziv::server {

// The whole account as the login reply carries it.
class LoginView {
public:
    static reply::LoginData Build(Call& call, std::int32_t pid, std::string token);
};

} // namespace zereziv::server
