#pragma once

#include "engine/physics/Collision2D.h"

namespace engine {

// Implemented by a behaviour that wants to hear when one of its object's colliders starts touching another:
//   class Crate : public MonoBehaviour, public ICollisionEnter2D {
//       void OnCollisionEnter2D(const Collision2D& collision) override;
//   };
class ICollisionEnter2D {
public:
    virtual ~ICollisionEnter2D() = default;
    virtual void OnCollisionEnter2D(const Collision2D& collision) = 0;
};

} // namespace engine
