#pragma once

#include "core/SingleTon.h"
#include "merge/core/TimeType.h"

namespace zereziv {

// The time since the player last left the merge game.
class Qam_TimeManager : public SingleTon<Qam_TimeManager> {
public:
    // Whole hours, minutes or seconds between the stored exit stamp and now, truncated and held within
    // 32 bits; negative when the clock was set back. 0 without a stamp, and for one that does not read
    // (one log line).
    int GetOfflineTimeToInt(TimeType type) const;
};

} // namespace zereziv
