#pragma once

namespace zereziv {

// The unit of a span of time away.
enum class TimeType { Hour = 0, Minute = 1, Second = 2 };

} // namespace zereziv
