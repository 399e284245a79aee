#pragma once

#include "engine/scene/Component.h"

namespace zereziv {

// The cloud-message receiver that the server client attaches to its object; it has no behaviour of its own.
class CloudMsg : public engine::MonoBehaviour {};

} // namespace zereziv
