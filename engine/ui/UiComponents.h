#pragma once

namespace engine {

// Declares every user-interface component type with its fields and named methods, so that scene and template
// files can author them. Calling it again changes nothing.
void RegisterUiComponents();

} // namespace engine
