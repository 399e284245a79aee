#pragma once

#include "engine/scene/Component.h"

namespace zereziv {

// The publisher's controller on the shared object; its creation does nothing.
class SDKController : public engine::MonoBehaviour {};

} // namespace zereziv
