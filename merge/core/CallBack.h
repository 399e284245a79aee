#pragma once

#include "core/CallBack.h"

namespace zereziv::Qam_Cat {

// The merge game's callbacks are the shared kind: equal when they name the same object and operation.
template <class... Args> using CallBack = zereziv::CallBack<Args...>;

} // namespace zereziv::Qam_Cat
