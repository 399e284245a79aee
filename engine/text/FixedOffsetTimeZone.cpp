/*
 * Answers any UTC time with the offset given at construction.
 */
#include "engine/text/FixedOffsetTimeZone.h"

namespace engine {

TimeSpan FixedOffsetTimeZone::GetUtcOffset(std::int64_t /*utcTicks*/) const { return offset_; }

} // namespace engine
