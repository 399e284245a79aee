#pragma once

#include "engine/audio/MixerDevice.h"

#include <cstdint>
#include <vector>

namespace zereziv::tools {

// Short stand-in sounds made of notes: each a sine with a little of its octave, a quick attack and
// an exponential fade; ticks are bursts of seeded noise. Mono 16-bit samples, the same on every run, at the
// mixer's rate: the mixer then loads them without resampling.
class ToneSynth {
public:
    static constexpr int kSampleRate = engine::MixerDevice::Frequency;

    struct Note {
        double start = 0;      // seconds
        double length = 0;     // seconds until it has faded
        double frequency = 0;  // hertz; 0 for a tick of noise
        double volume = 0.5;   // 0 to 1
    };

    // A clip of length seconds with the notes mixed in; notes past its end are cut.
    static std::vector<std::int16_t> Render(const std::vector<Note>& notes, double length);
};

} // namespace zereziv::tools
