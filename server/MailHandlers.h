#pragma once

#include "server/Call.h"
#include "server/Envelope.h"

namespace zereziv::server {

// The mail panel: the list, claiming one mail or all, and deleting the claimed ones.
class MailHandlers {
public:
    // Ascending ids: the client puts the last one on top. Times are "yyyy-MM-dd HH:mm" in game time.
    static Envelope EmailList(Call& call);
    static Envelope EmailReward(Call& call);
    // Claims every unclaimed mail; with none it still answers the totals.
    static Envelope EmailQuickGet(Call& call);
    static Envelope EmailQuickDel(Call& call);
};

} // namespace zereziv::server
