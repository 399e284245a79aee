/*
 * Gives audio tests a headless world over a temporary resource folder filled with silent WAV
 * files. SetUp registers the audio components, writes the clips and then creates the world on that
 * folder; TearDown destroys the world before it deletes the files. Tests load clips through the
 * world's resources, put sources into its scene and read the results from the audio system.
 */
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioComponents.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/io/resources/Resources.h"
#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace engine {
// Has to stand in the entry's own namespace, where gtest looks it up, so that a failed journal
// comparison prints readable entries.
inline void PrintTo(const AudioJournalEntry& e, std::ostream* out) {
    *out << "(" << e.source << ", " << e.clip << ", " << e.action << ", " << e.volume << ", "
         << (e.mute ? "mute" : "sound") << ", " << (e.loop ? "loop" : "once") << ")";
}
} // namespace engine

// A PCM WAV file of silence: frames x channels samples of bits each, at rate frames a second.
inline void WriteWav(const std::filesystem::path& file, std::uint32_t rate, std::uint16_t channels,
                     std::uint16_t bits, std::uint32_t frames) {
    std::vector<char> bytes;
    // Writes the low byte first, as WAV requires, whatever the machine's byte order: 22050 is
    // 0x5622 and becomes 0x22, 0x56.
    const auto put = [&bytes](std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i) {
            bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFFu));
        }
    };
    // Copies exactly four characters without the terminator, which is why "fmt " needs its
    // trailing space.
    const auto tag = [&bytes](const char* text) { bytes.insert(bytes.end(), text, text + 4); };
    // Bytes in one frame over all channels: stereo at 16 bits gives 2 * 2 = 4, so 44100 frames
    // take 176400 bytes.
    const std::uint32_t blockAlign = channels * (bits / 8u);
    const std::uint32_t dataSize = frames * blockAlign;
    tag("RIFF");
    // The RIFF size counts what follows this field: 4 bytes for "WAVE", 24 for the format chunk
    // and 8 for the data header, 36 in all, plus the samples.
    put(36 + dataSize, 4);
    tag("WAVE");
    tag("fmt ");
    put(16, 4);
    put(1, 2); // PCM
    put(channels, 2);
    put(rate, 4);
    put(rate * blockAlign, 4);
    put(blockAlign, 2);
    put(bits, 2);
    tag("data");
    put(dataSize, 4);
    // 8-bit PCM is unsigned: its silence is 128.
    bytes.insert(bytes.end(), dataSize, bits == 8 ? static_cast<char>(0x80) : '\0');
    // An ofstream does not create missing folders.
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A headless world over a temporary resource folder with generated clips, and a silent audio system:
//   Audio/bg.wav 2 s, Audio/click.wav 0.3 s, Audio/coin.wav 0.5 s.
class AudioFixture : public ::testing::Test {
public:
    void SetUp() override {
        engine::RegisterAudioComponents();
        std::string pattern = (std::filesystem::temp_directory_path() / "zereziv-audio-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so it needs a writable string, which
        // afterwards holds the real folder name.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        WriteWav(root_ / "Audio" / "bg.wav", 22050, 2, 16, 44100);
        WriteWav(root_ / "Audio" / "click.wav", 22050, 1, 16, 6615);
        WriteWav(root_ / "Audio" / "coin.wav", 8000, 1, 8, 4000);
        // WriteFile creates no folders, so this one must exist before a test writes a template
        // into it.
        std::filesystem::create_directories(root_ / "Prefabs");
        engine::testing::TestWorldOptions options;
        options.resourceRoot = root_;
        test_ = std::make_unique<engine::testing::TestWorld>(options);
    }
    void TearDown() override {
        test_.reset();
        // With an error code, remove_all reports a failed deletion there instead of throwing out
        // of TearDown.
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }

    engine::testing::TestWorld& test() { return *test_; }
    // The runtime's audio system, on SDL's dummy driver.
    engine::AudioSystem& audio() { return test_->runtime().audio(); }
    const std::filesystem::path& root() const { return root_; }
    std::shared_ptr<engine::AudioClip> Clip(const std::string& path) {
        return test_->world().resources().Load<engine::AudioClip>(path);
    }
    // The scene object owns the returned source, so the reference ends with that object. Without a
    // clip name the source is left with no clip.
    engine::AudioSource& Source(const std::string& name, const std::string& clip = {}) {
        auto& source = engine::GameObject::Create(name).AddComponent<engine::AudioSource>();
        if (!clip.empty()) {
            source.SetClip(Clip(clip));
        }
        return source;
    }
    void WriteFile(const std::string& relative, const std::string& text) {
        std::ofstream(root_ / relative, std::ios::binary) << text;
    }

private:
    std::filesystem::path root_;
    std::unique_ptr<engine::testing::TestWorld> test_;
};

// Supplies the row's name as the test name, so names must be unique within a table and use only
// letters, digits and underscores.
struct CaseName {
    template <class P> std::string operator()(const P& row) const { return row.param.name; }
};
