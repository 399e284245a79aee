#pragma once

#include "engine/io/json/Json.h"

#include <cstdint>
#include <string>

namespace zereziv::SendMsg {

// Request bodies of the login, the session and the profile. Every field starts at its zero value:
// the sender fills what the request needs.

// The heartbeat posts an empty body, not this record.
struct Heart {};

struct Login {
    std::string country;
    // 0 asks the server for a new guest account.
    std::int32_t pid = 0;
    std::string platform;
    std::string channel;
};

struct Bind {
    std::string account;
    std::int32_t type = 0;
};

struct ModifyName {
    std::string name;
};

struct ModiftAvatar {
    std::string avatar;
};

struct ModifyCountry {
    std::string country;
};

// Both tutorials report their end with it: the dress-up one and the cafe one.
struct Guide {};

struct Feedback {
    std::string content;
};

struct Relogin {
    std::int32_t pid = 0;
};

struct Logout {};

// The server-address query, built but never posted.
struct GetUrlObj {
    std::string appId;
};

ZZ_JSON_RECORD(Heart)
ZZ_JSON_RECORD(Login, country, pid, platform, channel)
ZZ_JSON_RECORD(Bind, account, type)
ZZ_JSON_RECORD(ModifyName, name)
ZZ_JSON_RECORD(ModiftAvatar, avatar)
ZZ_JSON_RECORD(ModifyCountry, country)
ZZ_JSON_RECORD(Guide)
ZZ_JSON_RECORD(Feedback, content)
ZZ_JSON_RECORD(Relogin, pid)
ZZ_JSON_RECORD(Logout)
ZZ_JSON_RECORD(GetUrlObj, appId)

} // namespace zereziv::SendMsg
