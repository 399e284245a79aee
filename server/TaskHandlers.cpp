/*
 * Answers the requests of the orders panel, each handler first reading its typed request and
 * refusing a malformed one. Tasks come from the configuration, with progress kept by Tasks; timed
 * orders are database rows that point into the configured templates by index. Both claim handlers
 * follow one order: find the entry, refuse it if claimed or not yet due, store the claim, then
 * parse the reward text and grant it.
 */
#include "server/TaskHandlers.h"

#include "server/ReplyCode.h"
#include "server/RewardGrant.h"
#include "server/Tasks.h"
#include "server/TimedOrders.h"

#include "net/messages/BackMsgRewards.h"
#include "net/messages/SendMsgRewards.h"

#include <fmt/format.h>

#include <algorithm>

namespace zereziv::server {

Envelope TaskHandlers::OrderList(Call& call) {
    if (!call.Read<SendMsg::OrderList>()) {
        return call.RefuseMalformed();
    }
    auto& db = call.state.db;
    Tasks::Start(db, call.state.config, call.pid);
    BackMsg::OrderList::Data data;
    for (const auto& task : call.state.config.tasks) {
        auto progress = Tasks::Of(db, call.pid, task.id);
        data.tasks.push_back({task.id, task.name, task.eventTarget, progress.progress, task.targetValue,
                              task.reward, progress.status});
    }
    return Envelope::Ok(data);
}

Envelope TaskHandlers::OrderReward(Call& call) {
    auto request = call.Read<SendMsg::OrderReward>();
    if (!request) {
        return call.RefuseMalformed();
    }
    const auto& tasks = call.state.config.tasks;
    auto task =
        std::find_if(tasks.begin(), tasks.end(), [&](const TaskDef& t) { return t.id == request->id; });
    if (task == tasks.end()) {
        return call.Refuse(ReplyCode::UnknownId, fmt::format("task {} is not configured", request->id));
    }
    auto& db = call.state.db;
    // The row must exist before the claim, because SetStatus only updates and would change nothing
    // for a task the player has never had listed.
    Tasks::Start(db, call.state.config, call.pid);
    auto progress = Tasks::Of(db, call.pid, task->id);
    if (progress.status == Tasks::kClaimed) {
        return call.Refuse(ReplyCode::AlreadyDone, fmt::format("task {} is claimed", task->id));
    }
    if (progress.status != Tasks::kReached) {
        return call.Refuse(ReplyCode::NotYet, fmt::format("task {} is at {} of {}", task->id,
                                                          progress.progress, task->targetValue));
    }
    // The claim is stored before the reward is given, so a repeated request finds kClaimed and is
    // refused.
    Tasks::SetStatus(db, call.pid, task->id, Tasks::kClaimed);
    // A reward text that does not parse counts as an empty list: the claim still succeeds and
    // grants no items.
    auto items = RewardText::Parse(task->reward).value_or(std::vector<RewardText::Item>{});
    return Envelope::Ok(BackMsg::OrderReward::Data{
        RewardGrant::Give<BackMsg::OrderReward::Data::Reward>(db, call.pid, items, 1), task->id});
}

Envelope TaskHandlers::TaskUpdate(Call& call) {
    if (!call.Read<SendMsg::TaskUpdate>()) {
        return call.RefuseMalformed();
    }
    call.CountTask("social_visit");
    return Envelope::Done();
}

Envelope TaskHandlers::List(Call& call) {
    if (!call.Read<SendMsg::List>()) {
        return call.RefuseMalformed();
    }
    auto& state = call.state;
    // Runs before the query, so the reply shows the orders as Refresh leaves them.
    TimedOrders::Refresh(state, call.pid, call.now);
    auto select = state.db.Prepare("SELECT id, template, ends_at, status FROM timed_orders "
                                   "WHERE pid = ? AND (status = 0 OR claimed_day = ?) ORDER BY id");
    select.Bind(1, call.pid).Bind(2, call.Today());
    BackMsg::List::Data data;
    while (select.Step()) {
        auto index = static_cast<std::size_t>(select.Int(1));
        // The stored index may lie beyond the templates when the configuration has become shorter.
        // A negative one turns into a huge unsigned number and is skipped here too.
        if (index >= state.config.timedOrders.size()) {
            continue;
        }
        const auto& order = state.config.timedOrders[index];
        std::int64_t left = std::max<std::int64_t>(0, select.Int(2) - call.now);
        // Status 2 is claimed, 0 still running, 1 ready to claim. With ends_at 1000, a call at 940
        // gives 60 seconds left and status 0; from 1000 on, left is 0 and the status 1.
        std::int32_t status = select.Int(3) == TimedOrders::kClaimed ? 2 : left > 0 ? 0 : 1;
        data.orders.push_back({static_cast<std::int32_t>(select.Int(0)), order.title, order.desc,
                               order.reward, static_cast<std::int32_t>(left), status});
    }
    return Envelope::Ok(data);
}

Envelope TaskHandlers::ListReward(Call& call) {
    auto request = call.Read<SendMsg::ListReward>();
    if (!request) {
        return call.RefuseMalformed();
    }
    if (request->type != 0 && request->type != 1) {
        return call.Refuse(ReplyCode::Malformed, "type: 0 a plain claim, 1 after a video");
    }
    auto& state = call.state;
    auto& db = state.db;
    // The pid in the condition makes another player's order look the same as an id that does not
    // exist.
    auto select = db.Prepare("SELECT template, ends_at, status FROM timed_orders WHERE id = ? AND pid = ?");
    select.Bind(1, request->id).Bind(2, call.pid);
    // Step comes first because the columns can be read only once a row is ready.
    if (!select.Step() || static_cast<std::size_t>(select.Int(0)) >= state.config.timedOrders.size()) {
        return call.Refuse(ReplyCode::UnknownId,
                           fmt::format("timed order {} is not this player's", request->id));
    }
    if (select.Int(2) == TimedOrders::kClaimed) {
        return call.Refuse(ReplyCode::AlreadyDone, fmt::format("timed order {} is claimed", request->id));
    }
    // The client's countdown lags behind the server's and never runs early.
    if (call.now < select.Int(1)) {
        return call.Refuse(ReplyCode::NotYet,
                           fmt::format("timed order {} ends in {} s", request->id, select.Int(1) - call.now));
    }
    // The select still stands on its row, so the template index can be read again.
    const auto& order = state.config.timedOrders[static_cast<std::size_t>(select.Int(0))];
    // The claimed day keeps the order in List for the rest of that day, although its status is no
    // longer 0.
    auto claim =
        db.Prepare("UPDATE timed_orders SET status = 2, claimed_day = ?, claimed_at = ? WHERE id = ?");
    claim.Bind(1, call.Today()).Bind(2, call.now).Bind(3, request->id);
    claim.Run();
    auto items = RewardText::Parse(order.reward).value_or(std::vector<RewardText::Item>{});
    // The factor applies to the whole reward and is 1 for a plain claim.
    std::int32_t times = request->type == 1 ? state.content.globals().orderReward : 1;
    return Envelope::Ok(BackMsg::ListReward::Data{
        RewardGrant::Give<BackMsg::ListReward::Data::Reward>(db, call.pid, items, times), request->id});
}

} // namespace zereziv::server
