/*
 * Checks what audio sources do when they are played, stopped, muted, disabled, copied and
 * destroyed. Three views are compared: the audio system's journal of calls, isPlaying, which
 * follows real time and the clip's length, and the number of busy mixer channels. Sources are made
 * by the fixture or instantiated from a template, and much is checked straight after the call
 * because playing and silencing need no frame. Destroying does need one, so a Step follows it.
 */
#include "AudioFixture.h"

#include "engine/audio/AudioSystem.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/World.h"

#include <functional>

using engine::AudioJournalEntry;
using engine::AudioSource;
using engine::GameObject;
using Journal = std::vector<AudioJournalEntry>;

namespace {

TEST_F(AudioFixture, EveryCallIsJournaledWithWhatItAskedFor) {
    auto& music = Source("Music", "Audio/bg");
    music.SetVolume(0.5f);
    music.SetLoop(true);
    auto click = Clip("Audio/click");
    music.Play();
    // The one-shot's scale multiplies the source's volume: 0.5 * 0.5 is journaled as 0.25.
    music.PlayOneShot(click, 0.5f);
    EXPECT_EQ(music.clip(), Clip("Audio/bg")) << "a one-shot leaves the clip alone";
    music.SetMute(true);
    // Muting does not suppress the entry or alter its volume; it only sets the mute flag, so this
    // is journaled at 0.5 * 1 = 0.5.
    music.PlayOneShot(click);
    music.Stop();
    auto& effects = Source("Effects", "Audio/coin");
    effects.SetVolume(2.0f); // clamped
    effects.Play();

    // The one-shots are journaled as not looping although the source loops, because the loop
    // setting applies to its own clip only.
    EXPECT_EQ(audio().journal(), (Journal{
                                     {"Music", "bg", "Play", 0.5f, false, true},
                                     {"Music", "click", "PlayOneShot", 0.25f, false, false},
                                     {"Music", "click", "PlayOneShot", 0.5f, true, false},
                                     {"Music", "bg", "Stop", 0.5f, true, true},
                                     {"Effects", "coin", "Play", 1.0f, false, false},
                                 }));
}

// Real seconds after the call and whether the source is still playing; its clip is "click" (0.3 s).
struct TimingCase {
    const char* name;
    // Gets the source with "click" already set; the time in realSeconds starts after this returns.
    std::function<void(AudioSource&, AudioFixture&)> start;
    double realSeconds;
    bool gamePaused; // time scale 0: game time stands still, real time goes on
    bool expected;
};

class PlayingTime : public AudioFixture, public ::testing::WithParamInterface<TimingCase> {};

const auto kPlay = [](AudioSource& s, AudioFixture&) { s.Play(); };
// Swaps the source's own clip for the 2 s "bg" before playing "click" once. A source timed by its
// own clip would still be playing at 0.31 s, and the row that expects the end would fail.
const auto kOneShot = [](AudioSource& s, AudioFixture& f) {
    auto click = s.clip();
    s.SetClip(f.Clip("Audio/bg"));
    s.PlayOneShot(click);
};

// The rows at 0.29 and 0.301 s close in on the 0.3 s length of "click" from both sides.
const TimingCase kTimings[] = {
    {"PlayingJustBeforeTheEnd", kPlay, 0.29, false, true},
    {"DoneOnceTheClipsLengthHasPassed", kPlay, 0.301, false, false},
    {"DoneAfterTheClipsLength", kPlay, 1.0, false, false},
    {"RealTimeCountsWhileTheGameIsPaused", kPlay, 0.31, true, false},
    {"OneShotPlaysForItsOwnLength", kOneShot, 0.29, false, true},
    {"OneShotEnds", kOneShot, 0.31, false, false},
    {"LoopKeepsPlaying",
     [](AudioSource& s, AudioFixture&) {
         // 30 s is a hundred times the clip's length, so only looping can keep the source playing.
         s.SetLoop(true);
         s.Play();
     },
     30.0, false, true},
    {"PlayAgainStartsFromTheBeginning",
     [](AudioSource& s, AudioFixture& f) {
         s.Play();
         f.test().realTime().Advance(0.2);
         s.Play();
     },
     0.25, false, true}, // 0.45 s after the first Play, 0.25 s after the second
    {"StopEndsPlaying",
     [](AudioSource& s, AudioFixture&) {
         s.SetLoop(true);
         s.Play();
         s.Stop();
     },
     0.0, false, false},
    {"StopEndsOneShotsToo",
     [](AudioSource& s, AudioFixture& f) {
         // "bg" lasts 2 s, so at 0.1 s nothing but the Stop can have ended it.
         s.PlayOneShot(f.Clip("Audio/bg"));
         s.Stop();
     },
     0.1, false, false},
    {"PlayWithoutAClipPlaysNothing",
     [](AudioSource& s, AudioFixture&) {
         // Takes away the clip that the test body had set, so Play has nothing to start.
         s.SetClip(nullptr);
         s.Play();
     },
     0.0, false, false},
};

TEST_P(PlayingTime, FollowsRealTime) {
    const auto& row = GetParam();
    auto& source = Source("Source", "Audio/click");
    ASSERT_NE(source.clip(), nullptr);
    test().Step();
    row.start(source, *this);
    if (row.gamePaused) {
        // Runs real frames at time scale 0, so game time stays put while 0.31 s of real time goes
        // by and ends the clip.
        test().world().clock().SetTimeScale(0.0f);
        test().StepSeconds(row.realSeconds);
    } else {
        // Only moves the clock and runs no frame, so isPlaying must work from the current time and
        // not from a per-frame update.
        test().realTime().Advance(row.realSeconds);
    }
    EXPECT_EQ(source.isPlaying(), row.expected);
}

INSTANTIATE_TEST_SUITE_P(Audio, PlayingTime, ::testing::ValuesIn(kTimings), CaseName{});

struct DisabledCase {
    const char* name;
    // Either way of disabling must have the same effect: the component alone or its whole object.
    std::function<void(AudioSource&)> disable;
};

class DisabledSource : public AudioFixture, public ::testing::WithParamInterface<DisabledCase> {};

const DisabledCase kDisabled[] = {
    {"SourceDisabled", [](AudioSource& s) { s.SetEnabled(false); }},
    {"ObjectInactive", [](AudioSource& s) { s.gameObject().SetActive(false); }},
};

TEST_P(DisabledSource, NeitherPlaysNorReportsPlaying) {
    const auto& row = GetParam();
    auto& source = Source("Source", "Audio/bg");
    // Looping rules out that the sound simply ran out before the source is disabled.
    source.SetLoop(true);
    source.Play();
    ASSERT_TRUE(source.isPlaying());
    ASSERT_EQ(audio().playingChannels(), 1);

    row.disable(source);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(audio().playingChannels(), 0) << "disabling silences it";

    // Drops the earlier Play, so the empty journal below speaks for the two refused calls alone.
    audio().ClearJournal();
    source.Play();
    source.PlayOneShot(Clip("Audio/click"));
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(audio().playingChannels(), 0);
    EXPECT_TRUE(audio().journal().empty());
    // One line for each refused call, Play and PlayOneShot alike.
    EXPECT_EQ(test().CountLog("Can not play a disabled audio source"), 2u);

    // Both switches are turned on whichever the row turned off, so one ending serves both rows.
    source.SetEnabled(true);
    source.gameObject().SetActive(true);
    EXPECT_FALSE(source.isPlaying()) << "nothing resumes";
}

INSTANTIATE_TEST_SUITE_P(Audio, DisabledSource, ::testing::ValuesIn(kDisabled), CaseName{});

// Looping voices keep their channels until stopped, so the count is exact even on the dummy driver.
TEST_F(AudioFixture, SourcesPlayOnMixerChannels) {
    // Plain pointers into the scene: the one at index 2 dangles after the Destroy below and must
    // not be used again.
    std::vector<AudioSource*> sources;
    for (int i = 0; i < 20; ++i) {
        auto& source = Source("Loop" + std::to_string(i), "Audio/coin");
        source.SetLoop(true);
        source.Play();
        sources.push_back(&source);
    }
    EXPECT_EQ(audio().playingChannels(), 20) << "more channels are made when all are busy";
    sources[0]->Play();
    EXPECT_EQ(audio().playingChannels(), 20) << "Play replaces the source's own clip";
    sources[1]->SetVolume(0.1f);
    sources[1]->SetMute(true);
    // From 20 to 19: the Stop frees one channel, while the volume and mute changes before it free
    // none.
    sources[1]->Stop();
    EXPECT_EQ(audio().playingChannels(), 19);
    test().world().Destroy(sources[2]->gameObject());
    test().Step();
    EXPECT_EQ(audio().playingChannels(), 18) << "a destroyed source stops";
}

TEST_F(AudioFixture, TemplateSourcePlaysOnAwakeAndTheListenerDecidesWhetherItIsHeard) {
    // Two sources on one object, of which only the first asks to play on awake, so the journal
    // must show a single Play.
    WriteFile("Prefabs/Rain.json", R"({
      "name": "Rain",
      "components": [
        {"type": "AudioListener"},
        {"type": "AudioSource",
         "fields": {"clip": "Audio/coin", "volume": 0.04, "loop": true, "playOnAwake": true}},
        {"type": "AudioSource", "fields": {"clip": "Audio/click"}}
      ]
    })");
    EXPECT_FALSE(audio().listening());
    GameObject* rain = engine::Instantiate(std::string_view("Prefabs/Rain"));
    ASSERT_NE(rain, nullptr);
    EXPECT_EQ(test().ErrorCount(), 0u);
    const auto sources = rain->GetComponents<AudioSource>();
    ASSERT_EQ(sources.size(), 2u);
    // No Step has run since Instantiate: the source woke and began to play within that call.
    EXPECT_TRUE(sources[0]->isPlaying());
    EXPECT_FALSE(sources[1]->isPlaying()) << "play on awake is off by default";
    EXPECT_EQ(audio().journal(), (Journal{{"Rain(Clone)", "coin", "Play", 0.04f, false, true}}));
    EXPECT_TRUE(audio().listening());

    // Destroys just the listener component. The source goes on playing, since whether anything is
    // heard is kept apart from whether it plays.
    test().world().Destroy(*rain->GetComponent<engine::AudioListener>());
    test().Step();
    EXPECT_FALSE(audio().listening());
    EXPECT_TRUE(sources[0]->isPlaying());

    rain->SetActive(false);
    rain->SetActive(true);
    // One entry from the first awakening and one from this activation; the silencing by
    // SetActive(false) adds none.
    EXPECT_EQ(audio().journal().size(), 2u) << "each activation plays it again";

    GameObject* copy = engine::Instantiate(*rain);
    ASSERT_NE(copy, nullptr);
    const auto copied = copy->GetComponents<AudioSource>();
    ASSERT_EQ(copied.size(), 2u);
    // Copies share the clip objects by pointer, while loop and volume are carried over as values.
    EXPECT_EQ(copied[0]->clip(), sources[0]->clip());
    EXPECT_EQ(copied[1]->clip(), sources[1]->clip());
    EXPECT_TRUE(copied[0]->loop());
    EXPECT_FLOAT_EQ(copied[0]->volume(), 0.04f);
    // The copy also plays on awake. Its name is read from the object, so the check does not depend
    // on how a copy of a copy is named.
    EXPECT_EQ(audio().journal().back(),
              (AudioJournalEntry{copy->name(), "coin", "Play", 0.04f, false, true}));
}

} // namespace
