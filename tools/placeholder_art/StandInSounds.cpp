#include "tools/placeholder_art/StandInSounds.h"

#include "engine/audio/MixerDevice.h"
#include "tools/placeholder_art/ToneSynth.h"
#include "tools/placeholder_art/WavWriter.h"

#include <zlib.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

namespace zereziv::tools {
namespace {

using Note = ToneSynth::Note;

// Raised whenever a generated clip changes.
constexpr int kSynthVersion = 2;

// Equal-tempered pitch of a MIDI note number (69 = A4, 440 Hz).
double Pitch(int midi) {
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// An arpeggio of notes step seconds apart, each ringing for ring seconds.
std::vector<Note> Arpeggio(const std::vector<int>& notes, double start, double step, double ring, double volume) {
    std::vector<Note> out;
    for (std::size_t i = 0; i < notes.size(); ++i) {
        out.push_back({start + step * static_cast<double>(i), ring, Pitch(notes[i]), volume});
    }
    return out;
}

// Four bars of C, A minor, F and G at 96 beats a minute: a bass on the first and third beats and a
// music-box line in eighths. Every note has faded before the loop starts again.
std::vector<Note> MusicLoop(double& length) {
    constexpr double beat = 60.0 / 96.0;
    const int chords[4][3] = {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}};
    const int pattern[8] = {0, 1, 2, 1, 0, 2, 1, 2};
    std::vector<Note> notes;
    for (int bar = 0; bar < 4; ++bar) {
        const double barStart = bar * 4 * beat;
        notes.push_back({barStart, 2 * beat, Pitch(chords[bar][0] - 24), 0.28});
        notes.push_back({barStart + 2 * beat, 2 * beat, Pitch(chords[bar][0] - 24), 0.22});
        for (int eighth = 0; eighth < 8; ++eighth) {
            const int octave = eighth >= 4 ? 24 : 12;
            notes.push_back({barStart + eighth * beat / 2, beat, Pitch(chords[bar][pattern[eighth]] + octave), 0.16});
        }
    }
    length = 16 * beat;
    return notes;
}

std::vector<Note> NotesOf(const std::string& path, double& length) {
    if (path == "Audio/CoinAward") {
        length = 0.5;
        return {{0.0, 0.09, Pitch(83), 0.5}, {0.08, 0.42, Pitch(88), 0.5}};
    }
    if (path == "Audio/PanelAward") {
        length = 0.9;
        return Arpeggio({72, 76, 79, 84}, 0.0, 0.09, 0.6, 0.4);
    }
    if (path == "Audio/RedPoint") {
        length = 0.45;
        return {{0.0, 0.2, Pitch(81), 0.4}, {0.12, 0.3, Pitch(88), 0.35}};
    }
    if (path == "Audio/ScreenShot") {
        length = 0.2;
        return {{0.0, 0.04, 0, 0.6}, {0.07, 0.06, 0, 0.5}};
    }
    if (path == "Audio/TurnTable") {
        // The wheel's ratchet, slowing down.
        std::vector<Note> ticks;
        double at = 0.0;
        double gap = 0.05;
        while (at < 2.2) {
            ticks.push_back({at, 0.03, 0, 0.45});
            ticks.push_back({at, 0.03, Pitch(96), 0.2});
            at += gap;
            gap *= 1.09;
        }
        length = 2.4;
        return ticks;
    }
    if (path == "Audio/Wish") {
        auto notes = Arpeggio({72, 76, 79, 83, 84, 88, 91, 96}, 0.0, 0.07, 0.7, 0.3);
        const auto sparkle = Arpeggio({96, 100, 103, 108}, 0.6, 0.05, 0.4, 0.15);
        notes.insert(notes.end(), sparkle.begin(), sparkle.end());
        length = 1.4;
        return notes;
    }
    if (path == "Sound/compound") {
        length = 0.5;
        return Arpeggio({76, 83, 88}, 0.0, 0.06, 0.35, 0.4);
    }
    if (path == "Sound/DelectCoin") {
        length = 0.45;
        return {{0.0, 0.12, Pitch(91), 0.4}, {0.1, 0.3, Pitch(84), 0.4}};
    }
    if (path == "Sound/CoinRain") {
        // A shimmer of coins that loops without a seam: every note has faded by the end.
        length = 1.2;
        return Arpeggio({96, 91, 100, 93, 98, 95, 103, 96}, 0.0, 0.12, 0.2, 0.25);
    }
    // The four purchase calls: a short glide up, each from its own pitch.
    for (int cat = 1; cat <= 4; ++cat) {
        if (path == "Sound/cat" + std::to_string(cat)) {
            const int from = 74 + 2 * cat;
            length = 0.4;
            return {{0.0, 0.12, Pitch(from), 0.4}, {0.1, 0.25, Pitch(from + 5), 0.35}};
        }
    }
    if (path == "Music/click") {
        length = 0.06;
        return {{0.0, 0.03, 0, 0.3}, {0.0, 0.04, Pitch(93), 0.35}};
    }
    return MusicLoop(length);
}

std::vector<std::uint8_t> ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

const std::vector<StandInSounds::Clip>& StandInSounds::Clips() {
    static const std::vector<Clip> clips = {
        {"Audio/CoinAward", ""},
        {"Audio/PanelAward", "complete.oga"},
        {"Audio/RedPoint", "bell.oga"},
        {"Audio/ScreenShot", "camera-shutter.oga"},
        {"Audio/TurnTable", ""},
        {"Audio/Wish", ""},
        {"Music/click", ""},
        {"Music/bgm", ""},
        {"Sound/bg", ""},
        {"Sound/compound", ""},
        {"Sound/DelectCoin", ""},
        {"Sound/CoinRain", ""},
        {"Sound/cat1", ""},
        {"Sound/cat2", ""},
        {"Sound/cat3", ""},
        {"Sound/cat4", ""},
    };
    return clips;
}

StandInSounds::Sound StandInSounds::Plan(const Clip& clip, const std::filesystem::path& themeFolder) {
    Sound sound;
    if (!clip.recorded.empty()) {
        const auto file = themeFolder / clip.recorded;
        std::error_code error;
        if (std::filesystem::is_regular_file(file, error)) {
            sound.bytes = ReadFile(file);
        }
    }
    if (!sound.bytes.empty()) {
        // The theme's Ogg Vorbis files, under the extension the game reads.
        sound.relative = clip.path + ".ogg";
        sound.recorded = true;
        const auto crc = crc32(crc32(0L, Z_NULL, 0), sound.bytes.data(), static_cast<uInt>(sound.bytes.size()));
        sound.recipe = "recorded " + clip.recorded + " " + std::to_string(crc);
        return sound;
    }
    sound.relative = clip.path + ".wav";
    sound.recipe = "generated " + std::to_string(kSynthVersion);
    return sound;
}

std::vector<std::uint8_t> StandInSounds::Bytes(const Sound& sound, const Clip& clip) {
    if (sound.recorded) {
        return sound.bytes;
    }
    double length = 0;
    const auto notes = NotesOf(clip.path, length);
    // In the mixer's own format, so that loading a clip converts nothing.
    return WavWriter::Pcm16(ToneSynth::Render(notes, length), ToneSynth::kSampleRate, engine::MixerDevice::Channels);
}

} // namespace zereziv::tools
