#include "net/ReplyCheck.h"

#include "core/SmallTools.h"
#include "engine/core/Debug.h"

namespace zereziv {

void ReplyFailed(const ReplyCheck& check, std::string_view reason) {
    engine::Debug::LogWarning(std::string(check.owner) + ": the " + std::string(check.what) +
                              " reply does not read" + (reason.empty() ? "" : ": " + std::string(reason)) +
                              "; it counts as failed");
    if (check.failure == FailedReplyShows::Toast) {
        SmallTools::RequestStatus(ServerErrorCode);
    }
}

} // namespace zereziv
