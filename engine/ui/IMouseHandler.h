#pragma once

namespace engine {

// Mouse events on objects with 3D colliders: a component implements the ones it takes.
class IMouseHandler {
public:
    virtual ~IMouseHandler() = default;
    // The primary button went down over the object's collider.
    virtual void OnMouseDown() {}
    // Every later frame while that button is held, wherever the pointer is.
    virtual void OnMouseDrag() {}
    // The button was released.
    virtual void OnMouseUp() {}
};

} // namespace engine
