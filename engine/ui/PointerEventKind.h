/*
 * Names the pointer events, from press and click to drop.
 */
#pragma once

namespace engine {

enum class PointerEventKind { PointerDown, PointerUp, PointerClick, BeginDrag, Drag, EndDrag, Drop };

} // namespace engine
