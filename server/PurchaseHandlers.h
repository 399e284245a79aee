#pragma once

#include "server/Call.h"
#include "server/Envelope.h"

namespace zereziv::server {

// Store purchases and the subscription. The store's receipts never reach this server, so an order is
// credited by its order id and the store's transaction id, once per transaction.
class PurchaseHandlers {
public:
    // Order ids start above 2^53, so a client that reads them as doubles fails in tests.
    static constexpr std::int64_t kFirstOrderId = 9007199254740993;
    static constexpr std::size_t kMaxTransactCharacters = 128;

    static Envelope CreateOrder(Call& call);
    // Credits an order once; a transaction credited to this player already is answered again with the
    // current totals, so that a purchase re-sent after a lost reply is safe.
    static Envelope Notify(Call& call);
    // The device's store decides: the value sent is stored. The subscriber suit comes with the first one.
    static Envelope Subscribe(Call& call);
};

} // namespace zereziv::server
