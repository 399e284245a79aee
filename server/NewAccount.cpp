/*
 * Builds a guest account by running the start-up step of each feature in turn. The player row must
 * come first, since it yields the pid the later steps store their data under, and one time value
 * dates them all.
 */
#include "server/NewAccount.h"

#include "server/Mailbox.h"
#include "server/Players.h"
#include "server/Tasks.h"
#include "server/TimedOrders.h"
#include "server/WishHandlers.h"

namespace zereziv::server {

std::int32_t NewAccount::Create(ServerState& state, std::string_view country, std::int64_t now) {
    std::int32_t pid = Players::Create(state.db, state.config, country, now, state.calendar.Day(now));
    Tasks::Start(state.db, state.config, pid);
    const auto& welcome = state.config.welcomeMail;
    Mailbox::Send(state.db, pid, welcome.title, welcome.content, welcome.reward, now);
    TimedOrders::Refresh(state, pid, now);
    WishHandlers::Start(state.db, state.content, pid);
    return pid;
}

} // namespace zereziv::server
