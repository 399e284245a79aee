// The dress-up scene's sound as the player hears it: the scene started against a real local game server,
// the music switched by the login, clicks and effects under the sound switch.
#include "tests/net/LoginFixture.h"

#include "core/AudioManager.h"
#include "core/AudioName.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioJournalEntry.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/testing/TempFolder.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using zereziv::AudioManager;
using zereziv::AudioName;

// Judges sound by the calls the audio sources log in a journal, not by samples. A test calls
// Started once, acts on the manager, then compares what Heard returns.
class AudioManagerTest : public logintest::LoginFixture {
public:
    // The scene started and logged in, with the stored sound switch given (0 on, 1 off).
    void Started(int audio, double secondsAfterStart) {
        MakeWorld();
        // Has to be stored before the scene loads, because the login reads it to decide whether
        // the music starts or stops.
        engine::PlayerPrefs::SetInt(AudioManager::AudioKey, audio);
        world().LoadScene("Start");
        test().Step();
        ASSERT_TRUE(LoggedIn());
        ASSERT_TRUE(AudioManager::_instance);
        // The login's frames move no game time: the scene is one frame old here.
        test().StepSeconds(secondsAfterStart);
    }

    // The calls the sound sources made since the last look, as "source action clip".
    std::vector<std::string> Heard() {
        auto& audio = test().runtime().audio();
        std::vector<std::string> lines;
        for (const auto& entry : audio.journal()) {
            lines.push_back(entry.source + " " + entry.action + " " + entry.clip);
        }
        // Clearing makes the next call report new entries only, so a result needed twice must be
        // kept in a variable.
        audio.ClearJournal();
        return lines;
    }
};

// The time is in seconds after the start. The action is a plain function pointer, so the lambdas
// in the table cannot capture anything. An empty heard list means that silence is expected.
struct SoundCase {
    const char* name;
    int audio;
    double at;
    void (*act)(AudioManager&);
    std::vector<std::string> heard;
};

class AudioRulesTest : public AudioManagerTest, public ::testing::WithParamInterface<SoundCase> {};

TEST_P(AudioRulesTest, PlaysWhatTheSwitchAndTheClockAllow) {
    const auto& row = GetParam();
    Started(row.audio, row.at);
    // Result dropped on purpose: the login has already started or stopped the music, and that
    // entry would otherwise stand before the ones under test.
    Heard();
    row.act(AudioManager::_instance.Value());
    EXPECT_EQ(Heard(), row.heard);
    EXPECT_EQ(test().ErrorCount(), 0u);
}

// Clicks need the switch on and more than the first two seconds gone: 1.5 is silent, 2.1 sounds.
// Effects need the switch but no wait, as 0.5 shows, and BGM(true) plays whatever the switch says.
// Clicks share the Main source with the music through PlayOneShot, while effects use a source of
// their own.
INSTANTIATE_TEST_SUITE_P(
    Rules, AudioRulesTest,
    ::testing::Values(
        SoundCase{
            "click_in_the_first_two_seconds_is_silent", 0, 1.5, [](AudioManager& m) { m.ClickPlay(); }, {}},
        SoundCase{"click_after_two_seconds_sounds",
                  0,
                  2.1,
                  [](AudioManager& m) { m.ClickPlay(); },
                  {"Main PlayOneShot click"}},
        SoundCase{"click_with_the_sound_off_is_silent", 1, 2.1, [](AudioManager& m) { m.ClickPlay(); }, {}},
        SoundCase{"effect_sounds",
                  0,
                  0.5,
                  [](AudioManager& m) { m.PlayAudioEffect(AudioName::CoinAward); },
                  {"Effect Play CoinAward"}},
        SoundCase{"effect_with_the_sound_off_is_silent",
                  1,
                  2.1,
                  [](AudioManager& m) { m.PlayAudioEffect(AudioName::PanelAward); },
                  {}},
        SoundCase{"music_starts_with_the_sound_off_when_asked",
                  1,
                  0.5,
                  [](AudioManager& m) { m.BGM(true); },
                  {"Main Play bgm"}},
        SoundCase{"music_stops", 0, 0.5, [](AudioManager& m) { m.BGM(false); }, {"Main Stop bgm"}},
        SoundCase{"a_new_effect_cuts_the_old_one_off",
                  0,
                  0.5,
                  [](AudioManager& m) {
                      // Both calls go to the same source, so the second clip takes the place of
                      // the first; the journal still lists both.
                      m.PlayAudioEffect(AudioName::TurnTable);
                      m.PlayAudioEffect(AudioName::Wish);
                  },
                  {"Effect Play TurnTable", "Effect Play Wish"}}),
    logintest::CaseName{});

TEST_F(AudioManagerTest, TheNewEffectIsTheOneStillPlaying) {
    Started(0, 0.5);
    auto& manager = AudioManager::_instance.Value();
    manager.PlayAudioEffect(AudioName::TurnTable);
    // Lets game time pass between the two calls, so the second meets a source that was started
    // earlier.
    test().StepSeconds(0.5);
    manager.PlayAudioEffect(AudioName::Wish);
    ASSERT_TRUE(manager.audioSourceEffect);
    EXPECT_TRUE(manager.audioSourceEffect->isPlaying());
    EXPECT_EQ(manager.audioSourceEffect->clip()->name(), "Wish");
}

TEST_F(AudioManagerTest, TheLoginStartsTheMusicWhenTheSoundIsOn) {
    Started(0, 0.5);
    // Read directly and not through Heard, since whole entries are compared here, with the fields
    // Heard leaves out. Note the order: the entry has the clip before the action, the text lines
    // have it after.
    const auto& journal = test().runtime().audio().journal();
    EXPECT_NE(std::find(journal.begin(), journal.end(),
                        engine::AudioJournalEntry{"Main", "bgm", "Play", 1.0f, false, true}),
              journal.end());
    EXPECT_TRUE(AudioManager::_instance->MainAudio->isPlaying());
}

TEST_F(AudioManagerTest, TheLoginStopsTheMusicWhenTheSoundIsOff) {
    Started(1, 0.5);
    EXPECT_FALSE(AudioManager::_instance->MainAudio->isPlaying());
    const auto lines = Heard();
    // Silence alone is not enough: the login must make an explicit Stop call, and no Play may come
    // before or after it.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Main Stop bgm"), lines.end());
    EXPECT_EQ(std::find(lines.begin(), lines.end(), "Main Play bgm"), lines.end());
}

// The stored number runs against the function's sense: open is kept as 0 and closed as 1, so
// IsOpenAudio(false) writes 1.
TEST_F(AudioManagerTest, TheSwitchReadsAndWritesTheStoredValue) {
    Started(0, 0.5);
    EXPECT_TRUE(AudioManager::IsOpenAudio());
    AudioManager::IsOpenAudio(false);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(AudioManager::AudioKey), 1);
    EXPECT_FALSE(AudioManager::IsOpenAudio());
    AudioManager::IsOpenAudio(true);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(AudioManager::AudioKey), 0);
}

// A clip in the effect folder that names no effect is skipped with one line; the others still play.
TEST_F(AudioManagerTest, AClipThatNamesNoEffectIsSkipped) {
    // Declared before the worlds, so it is destroyed after them and the folder exists for as long
    // as they may read from it.
    engine::testing::TempFolder extra;
    std::filesystem::create_directories(extra.path() / "Audio");
    auto options = zereziv::testing::GameSession::GameOptions();
    options.extraResourceRoots.push_back(extra.path());
    {
        // A real clip under a name that is no effect's.
        engine::testing::TestWorld probe(options);
        // This first world serves only to learn which file lies behind the Wish clip, and it is
        // gone at the end of the block, before the tested one starts.
        const auto wish = probe.world().resources().Load<engine::AudioClip>("Audio/Wish");
        ASSERT_NE(wish, nullptr);
        // The extension is kept so the copy stays a loadable clip; the new stem becomes the clip's
        // name.
        std::filesystem::copy_file(wish->file(),
                                   extra.path() / "Audio" / ("Thunder" + wish->file().extension().string()));
    }
    // Managers are held statically, so those of the earlier world are dropped before the next
    // scene creates its own.
    zereziv::testing::DropManagers();
    // Hides the fixture's test() on purpose of the extra root: this world takes its own options,
    // so Started and Heard do not apply to it.
    engine::testing::TestWorld test(options);
    test.world().LoadScene("Start");
    test.Step();
    ASSERT_TRUE(AudioManager::_instance);
    EXPECT_EQ(test.CountLog("AudioManager: the clip \"Thunder\" names no sound effect; skipped"), 1u);
    AudioManager::_instance->PlayAudioEffect(AudioName::Wish);
    EXPECT_TRUE(AudioManager::_instance->audioSourceEffect->isPlaying());
    // The skipped clip is logged, but not as an error.
    EXPECT_EQ(test.ErrorCount(), 0u);
}

} // namespace
