#pragma once

namespace engine {

// Registers AudioSource and AudioListener with their fields so that templates can author them; idempotent.
void RegisterAudioComponents();

} // namespace engine
