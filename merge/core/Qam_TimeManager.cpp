/*
 * Turns the exit stamp kept in PlayerPrefs into a span of time up to now, in the unit the caller
 * asks for. The stamp is read in the clock's time zone and converted to UTC before the
 * subtraction.
 */
#include "merge/core/Qam_TimeManager.h"

#include "engine/core/Debug.h"
#include "engine/io/prefs/PlayerPrefs.h"
#include "engine/text/FloatToInt.h"
#include "engine/text/PackedStamp.h"
#include "engine/time/WallClock.h"
#include "merge/core/Qam_Const.h"

#include <string>

namespace zereziv {

int Qam_TimeManager::GetOfflineTimeToInt(TimeType type) const {
    // Tested separately so that a player without a stamp gets 0 with no warning.
    if (!engine::PlayerPrefs::HasKey(Qam_Const::Qam_LastTime)) {
        return 0;
    }
    const engine::WallClock& clock = *engine::WallClock::Current();
    const std::string text = engine::PlayerPrefs::GetString(Qam_Const::Qam_LastTime);
    const auto last = engine::TryReadPackedStamp(text, clock.TimeZone());
    if (!last) {
        engine::Debug::LogWarning("Qam_TimeManager: the exit stamp \"" + text +
                                  "\" does not read; no time away");
        return 0;
    }
    // Between instants, so that a change of the clocks in between counts no hour twice.
    const engine::TimeSpan away = clock.UtcNow() - last->ToUniversalTime(clock.TimeZone());
    // For 5400 seconds away, Hour gives 1 (1.5 truncated), Minute 90 and Second 5400. Minute
    // leaves the switch for the last return.
    switch (type) {
    case TimeType::Hour:
        return engine::DoubleToInt32(away.TotalHours());
    case TimeType::Second:
        return away.TotalSecondsAsInt32();
    case TimeType::Minute:
        break;
    }
    return engine::DoubleToInt32(away.TotalMinutes());
}

} // namespace zereziv
