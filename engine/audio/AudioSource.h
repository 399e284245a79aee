#pragma once

#include "engine/scene/Component.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class AudioClip;

// Plays clips on its object. Whether it is playing follows real time (the frame clock's real time since
// start), so a paused or slowed game does not stretch a sound. A disabled source, or one on an inactive
// object, neither plays nor reports playing; disabling it silences it.
class AudioSource final : public Behaviour {
public:
    // Setters take const references so that templates can set these values as properties.
    std::shared_ptr<AudioClip> clip() const { return clip_; }
    void SetClip(const std::shared_ptr<AudioClip>& clip) { clip_ = clip; }
    float volume() const { return volume_; }
    // Clamped to [0, 1]; sounds already playing follow it.
    void SetVolume(const float& volume);
    bool mute() const { return mute_; }
    void SetMute(const bool& mute);
    // Read when Play starts the clip.
    bool loop() const { return loop_; }
    void SetLoop(const bool& loop) { loop_ = loop; }
    // Plays the clip each time the source becomes enabled and active; off by default.
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(const bool& playOnAwake) { playOnAwake_ = playOnAwake; }

    // Starts the clip from the beginning, replacing the clip this source was playing.
    void Play();
    // Ends the clip and every one-shot.
    void Stop();
    // Plays a clip once over whatever plays, at volume() x volumeScale, leaving clip() alone.
    void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1.0f);
    // True while the played clip (until Stop, when it loops) or a one-shot has not reached its end.
    bool isPlaying() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Voice {
        std::shared_ptr<AudioClip> clip;
        double endsAt; // real time since start
        bool loops;
        float scale;
        std::uint64_t id; // the audio system's voice, 0 without one
    };

    double Now() const;
    void Journal(const std::string& clipName, const char* action, float volume, bool loop) const;
    void Silence();
    void ApplyVolume();
    float Audible(float scale) const { return mute_ ? 0.0f : volume_ * scale; }

    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1.0f;
    bool mute_ = false;
    bool loop_ = false;
    bool playOnAwake_ = false;
    std::optional<Voice> main_;
    std::vector<Voice> oneShots_;
};

} // namespace engine
