#pragma once

#include "core/SingleTon.h"

namespace zereziv {

// A shared manager the game declares and never fills.
class TemplateSet : public SingleTon<TemplateSet> {};

} // namespace zereziv
