#pragma once

#include <string>

namespace engine {

// One call a source made: which object, which clip, "Play", "Stop" or "PlayOneShot", and the volume, mute
// and loop it asked for. A one-shot's volume is the source's volume times the one-shot's scale.
struct AudioJournalEntry {
    std::string source;
    std::string clip;
    std::string action;
    float volume = 1.0f;
    bool mute = false;
    bool loop = false;

    bool operator==(const AudioJournalEntry& other) const = default;
};

} // namespace engine
