#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace zereziv::tools {

// The stand-in sounds of the dress-up game: the six effect clips of the folder "Audio", named as
// the audio manager names its effects, and the click and the music loop of the folder "Music". A
// clip takes a recorded sound of the desktop's sound theme where one fits, and is made by
// ToneSynth otherwise.
class StandInSounds {
public:
    static constexpr const char* kThemeFolder = "/usr/share/sounds/freedesktop/stereo";
    static constexpr const char* kThemePackage = "sound-theme-freedesktop";

    struct Clip {
        // Resource path without extension.
        std::string path;
        // The sound theme's file that fits; empty when none does.
        std::string recorded;
    };
    static const std::vector<Clip>& Clips();

    // One clip as it is written.
    struct Sound {
        // The file's path relative to the output folder, with its extension.
        std::string relative;
        // What decides its bytes: equal recipes give equal files.
        std::string recipe;
        bool recorded = false;
        // The recorded file's bytes; empty for a generated clip until Bytes makes them.
        std::vector<std::uint8_t> bytes;
    };

    // The clip from the theme folder when that holds its recording, else generated.
    static Sound Plan(const Clip& clip, const std::filesystem::path& themeFolder);
    // The file's bytes: the recording, or the generated tones as WAV.
    static std::vector<std::uint8_t> Bytes(const Sound& sound, const Clip& clip);
};

} // namespace zereziv::tools
