#pragma once

namespace zereziv {

// Common base of the catalogue rows that come from the item tables; it carries nothing itself.
struct JsonObjectBase {};

} // namespace zereziv
