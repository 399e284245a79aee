/*
 * Reads the code alone out of a reply to spot a relogin request, and reports replies that could
 * not be used.
 */
#include "net/ReplyCheck.h"

#include "core/SmallTools.h"
#include "engine/core/Debug.h"
#include "engine/io/json/JsonRecord.h"

#include <cstdint>

namespace zereziv {
namespace {

// Only the code of a reply.
struct ReplyCode {
    std::int32_t code = 0;
};
ZZ_JSON_RECORD(ReplyCode, code)

} // namespace

bool AsksForRelogin(const std::string& reply) {
    auto read = engine::json::FromJson<ReplyCode>(reply);
    // A reply that does not parse gives false, so it never counts as a relogin request.
    return read && read.Value().code == SmallTools::ReloginCode;
}

void ReplyFailed(const ReplyCheck& check, std::string_view reason) {
    engine::Debug::LogWarning(std::string(check.owner) + ": the " + std::string(check.what) +
                              " reply does not read" + (reason.empty() ? "" : ": " + std::string(reason)) +
                              "; it counts as failed");
    // The warning is logged in both modes; Toast additionally passes code 2 to RequestStatus.
    if (check.failure == FailedReplyShows::Toast) {
        SmallTools::RequestStatus(ServerErrorCode);
    }
}

} // namespace zereziv
