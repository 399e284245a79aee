#pragma once

#include "engine/io/json/Json.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zereziv::BackMsg {

// Replies of the session and the profile (the login reply has its own header). Every reply starts with
// `code`, 0 = success; `data` stays null when the server refuses or leaves it out.

struct Relogin {
    struct Data {
        std::string token;
    };

    std::int32_t code = 0;
    std::shared_ptr<Data> data;
};

struct Bind {
    struct Data {
        // True: the social account already belongs to player `pid`, and the game switches to it.
        bool relogin = false;
        std::int32_t pid = 0;
    };

    std::int32_t code = 0;
    std::shared_ptr<Data> data;
};

struct ModifyName {
    struct Data {
        std::string name;
        std::int32_t gold = 0;
    };

    std::int32_t code = 0;
    std::shared_ptr<Data> data;
};

struct ModifyAvatar {
    struct Data {
        std::string avatar;
    };

    std::int32_t code = 0;
    std::shared_ptr<Data> data;
};

struct ModifyCountry {
    struct Data {
        std::string country;
    };

    std::int32_t code = 0;
    std::shared_ptr<Data> data;
};

// The heartbeat reply: a list of hub markers, not an object.
struct Heart {
    struct Data {
        // 1 mail, 2 daily sign-in, 3 tasks, 4 timed orders.
        std::int32_t type = 0;
        bool status = false;
    };

    std::int32_t code = 0;
    std::vector<Data> data;
};

struct Logout {
    std::int32_t code = 0;
};

struct Feedback {
    std::int32_t code = 0;
};

struct Guide {
    std::int32_t code = 0;
};

// The server-address reply has no `code`: `status` 0 is success.
struct BackUrl {
    std::string serverUrl;
    std::int32_t status = 0;
};

ZZ_JSON_RECORD(Relogin::Data, token)
ZZ_JSON_RECORD(Relogin, code, data)
ZZ_JSON_RECORD(Bind::Data, relogin, pid)
ZZ_JSON_RECORD(Bind, code, data)
ZZ_JSON_RECORD(ModifyName::Data, name, gold)
ZZ_JSON_RECORD(ModifyName, code, data)
ZZ_JSON_RECORD(ModifyAvatar::Data, avatar)
ZZ_JSON_RECORD(ModifyAvatar, code, data)
ZZ_JSON_RECORD(ModifyCountry::Data, country)
ZZ_JSON_RECORD(ModifyCountry, code, data)
ZZ_JSON_RECORD(Heart::Data, type, status)
ZZ_JSON_RECORD(Heart, code, data)
ZZ_JSON_RECORD(Logout, code)
ZZ_JSON_RECORD(Feedback, code)
ZZ_JSON_RECORD(Guide, code)
ZZ_JSON_RECORD(BackUrl, serverUrl, status)

} // namespace zereziv::BackMsg
