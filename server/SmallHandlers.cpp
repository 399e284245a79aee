/*
 * Answers requests that need little work: Report adds to a daily counter per player and kind,
 * while Nothing and PayFood leave the database alone.
 */
#include "server/SmallHandlers.h"

#include "server/ReplyCode.h"

#include "net/messages/BackMsgCafe.h"
#include "net/messages/SendMsgCafe.h"

namespace zereziv::server {

namespace {

// Kinds of advert reports.
constexpr std::int64_t kInterstitial = 0;
constexpr std::int64_t kCafeReception = 1;

} // namespace

Envelope SmallHandlers::Report(Call& call) {
    std::int64_t kind = kInterstitial;
    // Only a JSON null counts as an interstitial. A null pointer goes on to Read like a real body,
    // and a failed Read is refused with its error text.
    if (call.json == nullptr || !call.json->is_null()) {
        auto request = call.Read<SendMsg::Ad>();
        if (!request) {
            return call.Refuse(ReplyCode::Malformed, call.readError);
        }
        if (request->type != 1) {
            return call.Refuse(ReplyCode::Malformed, "type: only 1 is an advert report");
        }
        kind = kCafeReception;
    }
    // The first report of a day inserts 1; a later one meets the same pid, day and kind and adds 1
    // to that row.
    auto count = call.state.db.Prepare("INSERT INTO ad_reports(pid, day, kind, count) VALUES(?, ?, ?, 1) "
                                       "ON CONFLICT(pid, day, kind) DO UPDATE SET count = count + 1");
    count.Bind(1, call.pid).Bind(2, call.Today()).Bind(3, kind);
    count.Run();
    return Envelope::Done();
}

Envelope SmallHandlers::Nothing(Call&) {
    return Envelope::Done();
}

Envelope SmallHandlers::PayFood(Call& call) {
    auto request = call.Read<SendMsg::PayFood>();
    if (!request) {
        return call.Refuse(ReplyCode::Malformed, call.readError);
    }
    return Envelope::Ok(BackMsg::PayFood::Data{request->tableType});
}

} // namespace zereziv::server
