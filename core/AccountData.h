#pragma once

#include "net/messages/BackMsgLogin.h"

#include <cstdint>

namespace zereziv {

// The account facts the data store keeps: the unlocked save-slot counts and the last login reply.
struct AccountData {
    // The login reply's outfit slot count, then the id of the last outfit slot unlocked.
    std::int32_t unLockBodyGrid = 0;
    // The same for the room slots.
    std::int32_t unLockRoomGrid = 0;
    BackMsg::Login login;
};

} // namespace zereziv
