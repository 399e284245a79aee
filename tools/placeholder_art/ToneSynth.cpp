/*
 * Renders a list of notes into one buffer of samples. Each note is shaped by an envelope and added
 * to a mix of doubles, so overlapping notes sum; only the finished mix is clamped and turned into
 * integers. The noise generator starts from a fixed seed and runs on from one tick to the next, so
 * the order of the notes matters.
 */
#include "tools/placeholder_art/ToneSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zereziv::tools {

std::vector<std::int16_t> ToneSynth::Render(const std::vector<Note>& notes, double length) {
    const auto count = static_cast<std::size_t>(std::max(0.0, length) * kSampleRate);
    std::vector<double> mix(count, 0.0);
    std::uint32_t noise = 22222u;
    for (const auto& note : notes) {
        const auto first = static_cast<std::size_t>(std::max(0.0, note.start) * kSampleRate);
        const auto span = static_cast<std::size_t>(note.length * kSampleRate);
        // A quarter of the length caps the attack of very short notes: 0.008 s gives 0.002 s.
        const double attack = std::min(0.004, note.length / 4);
        for (std::size_t i = 0; i < span && first + i < count; ++i) {
            const double t = static_cast<double>(i) / kSampleRate;
            // Fades to about 1/50 by the note's end, so that notes join without clicks.
            const double envelope = std::min(1.0, t / attack) * std::exp(-4.0 * t / note.length);
            double wave;
            if (note.frequency > 0) {
                const double phase = 2.0 * std::numbers::pi * note.frequency * t;
                wave = 0.8 * std::sin(phase) + 0.2 * std::sin(2.0 * phase);
            } else {
                // Relies on unsigned wrap-around; the upper 24 bits are then scaled to the range
                // from -1 to just below 1.
                noise = noise * 1664525u + 1013904223u;
                wave = static_cast<double>(noise >> 8) / static_cast<double>(1u << 24) * 2.0 - 1.0;
            }
            mix[first + i] += note.volume * envelope * wave;
        }
    }
    std::vector<std::int16_t> samples(count);
    std::transform(mix.begin(), mix.end(), samples.begin(), [](double value) {
        // Clamping comes first, so a sum of 1.5 becomes 32000 and cannot overflow 16 bits.
        return static_cast<std::int16_t>(std::lround(std::clamp(value, -1.0, 1.0) * 32000.0));
    });
    return samples;
}

} // namespace zereziv::tools
