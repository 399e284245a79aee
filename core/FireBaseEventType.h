#pragma once

#include "engine/text/EnumNames.h"

namespace zereziv {

// How often an analytics event counts: once per install, or at every occurrence.
enum class FireBaseEventType {
    Once = 0,
    More = 1,
};

ZZ_ENUM_NAMES(FireBaseEventType, {FireBaseEventType::Once, "Once"}, {FireBaseEventType::More, "More"})

} // namespace zereziv
