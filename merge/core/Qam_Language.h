#pragma once

#include "zereziv/records/Language.h"

namespace zereziv {

// One text of a merge language table: the same columns as the dress-up game's.
using Qam_Language = Language;

} // namespace zereziv
