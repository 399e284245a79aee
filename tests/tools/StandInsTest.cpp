#include "ArtFixture.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/MixerDevice.h"
#include "engine/io/resources/Resources.h"

#include <algorithm>
#include <set>

namespace {

using namespace arttest;
using zereziv::tools::ArtSources;
using zereziv::tools::PlaceholderArt;

// Every file the tool made, by relative path, with its bytes.
std::map<std::string, std::vector<std::uint8_t>> Contents(const fs::path& folder) {
    std::map<std::string, std::vector<std::uint8_t>> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            files[entry.path().lexically_relative(folder).generic_string()] = ReadBytes(entry.path());
        }
    }
    return files;
}

TEST_F(ArtFixture, TheSameInputGivesTheSameBytes) {
    Run();
    const auto second = temp_.path() / "second";
    PlaceholderArt(resources_, second).Run();
    const auto first = Contents(out_);
    ASSERT_GT(first.size(), 90u);
    const auto again = Contents(second);
    ASSERT_EQ(again.size(), first.size());
    for (const auto& [relative, bytes] : first) {
        const auto other = again.find(relative);
        ASSERT_NE(other, again.end()) << relative;
        EXPECT_TRUE(other->second == bytes) << relative;
    }
}

TEST_F(ArtFixture, EveryClipOfTheAudioFolderLoadsThroughTheMixerAndHasALength) {
    Run();
    engine::Resources resources(out_);
    std::set<std::string> names;
    for (const auto& clip : resources.LoadAll<engine::AudioClip>("Audio")) {
        names.insert(clip->name());
        EXPECT_GT(clip->length(), 0.0f) << clip->name();
    }
    // Named as the audio manager names its effects.
    EXPECT_EQ(names, (std::set<std::string>{"CoinAward", "PanelAward", "RedPoint", "ScreenShot", "TurnTable", "Wish"}));
    // Named as the merge game's sound player asks for them.
    std::set<std::string> mergeNames;
    for (const auto& clip : resources.LoadAll<engine::AudioClip>("Sound")) {
        mergeNames.insert(clip->name());
        EXPECT_GT(clip->length(), 0.0f) << clip->name();
    }
    EXPECT_EQ(mergeNames,
              (std::set<std::string>{"bg", "compound", "DelectCoin", "CoinRain", "cat1", "cat2", "cat3", "cat4"}));
    const auto click = resources.Load<engine::AudioClip>("Music/click");
    ASSERT_NE(click, nullptr);
    EXPECT_GT(click->length(), 0.0f);
    EXPECT_LT(click->length(), 0.2f);
    // The music loop: four bars.
    const auto music = resources.Load<engine::AudioClip>("Music/bgm");
    ASSERT_NE(music, nullptr);
    EXPECT_GT(music->length(), 5.0f);
    EXPECT_EQ(Errors(), 0u);
}

// A clip in the mixer's rate and channels loads without resampling, which costs time and several times the
// sound's memory.
TEST_F(ArtFixture, EveryGeneratedClipIsInTheMixersFormat) {
    Run();
    std::size_t checked = 0;
    for (const auto& entry : fs::recursive_directory_iterator(out_)) {
        if (entry.path().extension() != ".wav") {
            continue;
        }
        const auto bytes = ReadBytes(entry.path());
        ASSERT_GE(bytes.size(), 44u) << entry.path();
        const auto number = [&](std::size_t at, int size) {
            std::uint32_t value = 0;
            for (int i = size - 1; i >= 0; --i) {
                value = (value << 8) | bytes[at + static_cast<std::size_t>(i)];
            }
            return value;
        };
        EXPECT_EQ(number(22, 2), static_cast<std::uint32_t>(engine::MixerDevice::Channels)) << entry.path();
        EXPECT_EQ(number(24, 4), static_cast<std::uint32_t>(engine::MixerDevice::Frequency)) << entry.path();
        EXPECT_EQ(number(34, 2), 16u) << entry.path();
        ++checked;
    }
    EXPECT_GE(checked, 13u);
}

TEST_F(ArtFixture, WithoutTheEmojiFontAndTheSoundThemeTheToolSaysWhichPackageAndFallsBack) {
    const ArtSources missing{temp_.path() / "no-font.ttf", temp_.path() / "no-sounds"};
    const auto summary = PlaceholderArt(resources_, out_, missing).Run();
    EXPECT_EQ(summary.failed, 0u);
    EXPECT_EQ(summary.drawn, 100u);
    // Only what needs no glyph still comes from the table (the doll's garments, the backdrop);
    // everything with a glyph is a labelled shape.
    EXPECT_GT(summary.fellBack, 60u);
    EXPECT_EQ(summary.fromTable + summary.fellBack, summary.drawn);
    EXPECT_EQ(summary.recorded, 0u);
    EXPECT_EQ(summary.generated, 16u);
    const auto warnings = Warnings();
    const auto names = [&](const char* package) {
        return std::any_of(warnings.begin(), warnings.end(),
                           [&](const std::string& line) { return line.find(package) != std::string::npos; });
    };
    EXPECT_TRUE(names("fonts-noto-color-emoji"));
    EXPECT_TRUE(names("sound-theme-freedesktop"));
    EXPECT_TRUE(fs::exists(out_ / "Audio/ScreenShot.wav"));
    EXPECT_EQ(Errors(), 0u);

    // With the font and the theme back, every stand-in is made again from them.
    const auto again = Run();
    EXPECT_EQ(again.drawn, 100u);
    EXPECT_EQ(again.fellBack, 5u);
    EXPECT_EQ(again.recorded, 3u);
    EXPECT_FALSE(fs::exists(out_ / "Audio/ScreenShot.wav"));
    EXPECT_TRUE(fs::exists(out_ / "Audio/ScreenShot.ogg"));
}

} // namespace
