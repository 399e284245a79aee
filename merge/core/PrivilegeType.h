#pragma once

namespace zereziv {

// What a privilege improves: the earnings or the coin prices.
enum class PrivilegeType { Buff = 0, Discount = 1 };

} // namespace zereziv
