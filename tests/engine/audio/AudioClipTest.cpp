/*
 * Checks that a clip takes its length from its WAV file, that loads by folder and by path give the
 * same clip objects, and that an unreadable file gives null and one error. The files are generated
 * on the spot. The last test uses no world and loads straight from disk.
 */
#include "AudioFixture.h"

#include "engine/audio/MixerDevice.h"

#include <SDL2/SDL.h>
#include <unistd.h>

using engine::AudioClip;

namespace {

struct WavCase {
    const char* name;
    std::uint32_t rate;
    std::uint16_t channels;
    std::uint16_t bits;
    std::uint32_t frames;
    float seconds;
};

class ClipLength : public AudioFixture, public ::testing::WithParamInterface<WavCase> {};

// The length is frames divided by rate, whatever the channels and bits: 6615 / 22050 = 0.3 s and
// 60000 / 48000 = 1.25 s.
const WavCase kWavs[] = {
    {"Mono16Bit22k", 22050, 1, 16, 6615, 0.3f},
    {"Stereo16Bit44k", 44100, 2, 16, 8820, 0.2f},
    {"Mono8Bit8k", 8000, 1, 8, 4000, 0.5f},
    {"Stereo16Bit48k", 48000, 2, 16, 60000, 1.25f},
};

TEST_P(ClipLength, ComesFromTheFilesOwnDescription) {
    const auto& row = GetParam();
    WriteWav(root() / "Sounds" / (std::string(row.name) + ".wav"), row.rate, row.channels, row.bits,
             row.frames);
    // Written under "Sounds" but asked for as "sounds", so the lookup must ignore case. The file
    // also appears only after the world was created.
    auto clip = Clip(std::string("sounds/") + row.name);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), row.name);
    EXPECT_NEAR(clip->length(), row.seconds, 1e-4f);
    EXPECT_EQ(test().ErrorCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Audio, ClipLength, ::testing::ValuesIn(kWavs), CaseName{});

TEST_F(AudioFixture, LoadAllListsTheClipsInPathOrderAndTheCacheKeepsThem) {
    const auto clips = test().world().resources().LoadAll<AudioClip>("Audio/");
    ASSERT_EQ(clips.size(), 3u);
    EXPECT_EQ(clips[0]->name(), "bg");
    EXPECT_EQ(clips[1]->name(), "click");
    EXPECT_EQ(clips[2]->name(), "coin");
    // Compares pointers: a second load must return the cached object, not an equal copy.
    EXPECT_EQ(Clip("Audio/click"), clips[1]);
    // A missing clip is null without an error line, unlike a broken one.
    EXPECT_EQ(Clip("Audio/missing"), nullptr);
    EXPECT_EQ(test().ErrorCount(), 0u);
}

TEST_F(AudioFixture, ABrokenFileGivesNoClipAndOneErrorLine) {
    WriteFile("Audio/broken.wav", "RIFF? not really");
    EXPECT_EQ(Clip("Audio/broken"), nullptr);
    EXPECT_EQ(test().ErrorCount(), 1u);
}

// Loading needs a mixer; without an audio system the loader opens SDL's dummy driver for the moment.
TEST(AudioClipWithoutSystem, KnowsItsLengthHeadless) {
    // The process id keeps test runs at the same time out of each other's folder.
    const auto folder =
        std::filesystem::temp_directory_path() / ("zereziv-clip-" + std::to_string(::getpid()));
    WriteWav(folder / "tick.wav", 11025, 1, 16, 2205);
    auto clip = AudioClip::LoadFromFile(folder / "tick.wav", "tick");
    ASSERT_NE(clip, nullptr);
    EXPECT_NEAR(clip->length(), 0.2f, 1e-4f);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "the dummy device is closed again";
    EXPECT_FALSE(engine::MixerDevice::audible());
    std::filesystem::remove_all(folder);
}

} // namespace
