/*
 * Checks the merge scene's sound by entering the scene, calling AudioCtr through its static
 * instance and looking at the audio sources on its object. The first source carries the music;
 * effects play on added sources, which are used again once they have finished. The music setting
 * is changed through the game data, or stored in the prefs before the scene is entered. What was
 * played is judged from the source states, the audio journal and the warning count.
 */
#include "merge/core/AudioCtr.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/io/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "merge/core/Qam_DataManager.h"
#include "tests/merge/core/MergeSceneRun.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using zereziv::AudioCtr;

class AudioCtrTest : public ::testing::Test {
protected:
    engine::testing::TestWorld& test() { return run_.test(); }

    // The sources on the sound object, the music first.
    std::vector<engine::AudioSource*> Sources() const {
        // Asked anew on each call, so sources added by an effect show up. It needs the instance,
        // and so a scene that has been entered.
        return AudioCtr::_instance->gameObject().GetComponents<engine::AudioSource>();
    }
    // The vector is a temporary but holds only pointers, so the reference to the source stays good
    // after it is gone. The list must not be empty.
    engine::AudioSource& Music() const { return *Sources().front(); }

    // How often a clip was started.
    std::size_t Plays(const std::string& clip) {
        // Counts over the whole journal, including the start made on entering the scene, so a test
        // that expects a restart has to compare with an earlier count.
        std::size_t plays = 0;
        for (const auto& entry : test().runtime().audio().journal()) {
            plays += entry.clip == clip && entry.action == "Play" ? 1 : 0;
        }
        return plays;
    }

    // Changes the setting in the game data and never calls AudioCtr, so the tests also show that
    // the change reaches the sources.
    static void SetMusic(bool on) { zereziv::Qam_DataManager::Instance()->GameData().SetMusic(on); }

    // Not entered by the fixture: each test calls Enter itself and can store settings first.
    zereziv::testing::MergeSceneRun run_;
};

TEST_F(AudioCtrTest, TheSceneStartsTheMusicOnItsFirstSource) {
    ASSERT_TRUE(run_.Enter());
    ASSERT_TRUE(AudioCtr::_instance);
    ASSERT_GE(Sources().size(), 2u);
    ASSERT_NE(Music().clip(), nullptr);
    EXPECT_EQ(Music().clip()->name(), "bg");
    EXPECT_TRUE(Music().isPlaying());
    EXPECT_FALSE(Music().mute());
    EXPECT_EQ(test().ErrorCount(), 0u);
}

TEST_F(AudioCtrTest, FiveOverlappingEffectsUseFiveSourcesAndLaterOnesReuseAFinishedOne) {
    ASSERT_TRUE(run_.Enter());
    const std::size_t sceneSources = Sources().size();
    std::set<engine::AudioSource*> used;
    // No time passes inside the loop, so all five effects overlap. "compound" comes twice to show
    // that a clip already playing gets a second source and is not cut off.
    for (const char* clip : {"compound", "DelectCoin", "cat1", "cat2", "compound"}) {
        engine::AudioSource* source = AudioCtr::_instance->PlayAudioEffect(clip, 0.3f);
        ASSERT_NE(source, nullptr) << clip;
        EXPECT_TRUE(source->isPlaying());
        EXPECT_FLOAT_EQ(source->volume(), 0.3f);
        EXPECT_NE(source, &Music());
        used.insert(source);
    }
    EXPECT_EQ(used.size(), 5u);
    // The five sources are all new ones: a scene that starts with 2 ends with 7.
    EXPECT_EQ(Sources().size(), sceneSources + 5);

    test().StepSeconds(2.0); // every effect has ended; the music plays on
    engine::AudioSource* again = AudioCtr::_instance->PlayAudioEffect("cat3", 1.0f);
    // Any of the five will do, since all have finished. The volume must be the new 1.0, not the
    // 0.3 left from the source's earlier use.
    EXPECT_TRUE(used.count(again) == 1);
    EXPECT_FLOAT_EQ(again->volume(), 1.0f);
    EXPECT_EQ(Sources().size(), sceneSources + 5);
    EXPECT_TRUE(Music().isPlaying());
}

TEST_F(AudioCtrTest, AnUnknownClipPlaysNothingAndAnswersNone) {
    ASSERT_TRUE(run_.Enter());
    const std::size_t sceneSources = Sources().size();
    const std::size_t warnings = test().WarningCount();
    EXPECT_EQ(AudioCtr::_instance->PlayAudioEffect("meow", 1.0f), nullptr);
    AudioCtr::_instance->PlayBGaudio("march");
    // One warning for the unknown effect and one for the unknown music. The failed music call must
    // also leave "bg" in place and playing.
    EXPECT_EQ(test().WarningCount(), warnings + 2);
    EXPECT_EQ(test().CountLog("AudioCtr: no clip \"meow\" in Sound; not played"), 1u);
    EXPECT_EQ(Sources().size(), sceneSources);
    EXPECT_EQ(Music().clip()->name(), "bg");
    EXPECT_TRUE(Music().isPlaying());
    EXPECT_EQ(test().ErrorCount(), 0u);
}

TEST_F(AudioCtrTest, MusicOffSilencesTheSceneSourcesAndOnRestartsTheMusic) {
    ASSERT_TRUE(run_.Enter());
    // Entering the scene has already started the music, so the restart is measured from here and
    // must add exactly one.
    const std::size_t started = Plays("bg");
    SetMusic(false);
    EXPECT_FALSE(Music().isPlaying());
    for (auto* source : Sources()) {
        EXPECT_FALSE(source->enabled());
    }
    // An effect still plays, muted, on a source of its own.
    engine::AudioSource* effect = AudioCtr::_instance->PlayAudioEffect("compound", 1.0f);
    ASSERT_NE(effect, nullptr);
    EXPECT_TRUE(effect->mute());
    EXPECT_TRUE(effect->enabled());

    SetMusic(true);
    EXPECT_TRUE(Music().isPlaying());
    EXPECT_FALSE(Music().mute());
    EXPECT_EQ(Plays("bg"), started + 1);
    // The mute follows the setting at the time of the call, so an effect after the switch is heard
    // even though the earlier one was muted.
    EXPECT_FALSE(AudioCtr::_instance->PlayAudioEffect("compound", 1.0f)->mute());
}

TEST_F(AudioCtrTest, WithMusicStoredOffTheMusicWaitsMutedUntilTheSoundComesOn) {
    // Has to be stored before Enter, so that the scene already finds the music off when it starts.
    engine::PlayerPrefs::SetInt("Qam_Music", 0);
    ASSERT_TRUE(run_.Enter());
    const std::size_t warnings = test().WarningCount();
    EXPECT_EQ(Plays("bg"), 0u);
    // With the music off this call only sets the clip and mutes the source. Playback begins with
    // SetMusic(true) below, which the count of one start confirms.
    AudioCtr::_instance->PlayBGaudio("bg");
    ASSERT_NE(Music().clip(), nullptr);
    EXPECT_EQ(Music().clip()->name(), "bg");
    EXPECT_TRUE(Music().mute());
    EXPECT_FALSE(Music().isPlaying());
    SetMusic(true);
    EXPECT_EQ(Plays("bg"), 1u);
    EXPECT_FALSE(Music().mute());
    EXPECT_EQ(test().WarningCount(), warnings);
}

TEST_F(AudioCtrTest, LeavingTheSceneEmptiesTheInstance) {
    ASSERT_TRUE(run_.Enter());
    test().world().LoadScene("Start");
    // The scene change is given three frames to finish. After that the static instance must test
    // as empty and not still lead to the old scene's object.
    test().Step(3);
    EXPECT_FALSE(AudioCtr::_instance);
}

} // namespace
