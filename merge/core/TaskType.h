#pragma once

namespace zereziv {

// The kind of a task row: a lasting achievement, or a daily count of merges or adverts.
enum class TaskType { Achieve = 1, TaskCompound = 2, TaskAds = 3 };

} // namespace zereziv
