#pragma once
// A sound source on an object: one clip it plays (once or looping, now or after a delay) and
// any number of overlapping one-shots. The source keeps its state on the real-time clock
// (unscaled time), so pausing the game does not hold sounds, and it works the same with or
// without a sound device: isPlaying(), time() and the voices are exact either way. The
// audio module, when present, plays the voices on the mixer at the end of each frame.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/behaviour.h"
#include "platform/core/field_traits.h"

namespace platform {

/// Which of the player's volume settings a source follows: music apart from the effects.
enum class AudioBus { Effects, Music };

template <>
struct EnumNames<AudioBus> {
    static constexpr std::array names{"Effects", "Music"};
};

class AudioSource : public Behaviour<AudioSource> {
  public:
    Asset<AudioClip> clip;      ///< what Play() plays; none: Play() sounds nothing
    float volume = 1;           ///< 0 silent .. 1 full; also scales the one-shots
    bool loop = false;          ///< Play() repeats the clip until Stop()
    bool playOnCreate = false;  ///< plays the clip when the component is created (effect copies)
    bool spatial = false;       ///< panned and faded by distance from the listener
    float minDistance = 4;      ///< world units: full volume up to here [>= 0]
    float maxDistance = 24;     ///< world units: silent from here on [>= minDistance]
    /// 0 most important .. 255 least: when every voice is busy, a sound takes the place of
    /// one with a higher number (the oldest first), never of a more important one.
    int priority = 128;
    AudioBus bus = AudioBus::Effects;  ///< the volume setting this source answers to

    /// Starts the clip from its beginning now (a clip already playing restarts).
    void Play();
    /// Starts the clip from its beginning `seconds` of real time from now; until then
    /// isPlaying() is already true and time() is 0. Negative delays count as 0.
    void PlayDelayed(float seconds);
    /// Silences the source: the clip and every one-shot stop.
    void Stop();
    /// Holds the clip where it is; UnPause() goes on from there, Play() starts over.
    void Pause();
    void UnPause();
    /// The clip is playing or scheduled to play (not paused). One-shots don't count.
    bool isPlaying() const;
    bool isPaused() const;
    /// Seconds into the clip (0 when not playing or not yet started).
    float time() const;

    /// Plays `sound` once over whatever the source plays, at volume × volumeScale.
    void PlayOneShot(const AudioClip& sound, float volumeScale = 1);
    /// The same for a designer's clip field; an empty one plays nothing.
    void PlayOneShot(const Asset<AudioClip>& sound, float volumeScale = 1) {
        if (sound) PlayOneShot(*sound.get(), volumeScale);
    }
    /// One-shots still sounding.
    int oneShotsPlaying() const;

    /// Sets the clip; a different clip stops the one playing (call Play() to hear it).
    void setClip(Asset<AudioClip> newClip);
    /// volume = v clamped to [0, 1]; takes effect on the sounding voices at the frame's end.
    void setVolume(float v);

    /// Plays `sound` once at `position` through a new temporary object with a spatial source
    /// at `volume`; the object is removed when the clip has played. Returns its source.
    static AudioSource& PlayClipAtPoint(Engine& engine, const AudioClip& sound, Vec3 position,
                                        float volume = 1);

    // ---- For the audio module ----------------------------------------------------------
    struct Voice {
        std::uint64_t id = 0;
        AudioClip sound;
        float volumeScale = 1;
        bool looping = false;
        double start = 0;                ///< unscaled time the voice starts (or started)
        std::optional<double> pausedAt;  ///< position held while paused
    };
    /// Seconds since the voice started (negative while scheduled), on the real-time clock.
    double position(const Voice& v) const;
    bool finished(const Voice& v) const;
    /// Calls f(const Voice&) for the clip voice and each one-shot that still sounds or waits.
    template <class F>
    void forEachVoice(F&& f) const {
        if (main_ && !finished(*main_)) f(*main_);
        for (const Voice& v : oneShots_)
            if (!finished(v)) f(v);
    }
    const Voice* findVoice(std::uint64_t id) const;

    void onCreate() override;
    void onDisable() override;
    void onFrame() override;
    void onRemove() override;

    static void declare(Declaration<AudioSource>& d) {
        d.field("clip", &AudioSource::clip)
            .field("volume", &AudioSource::volume)
            .unit("0-1 volume")
            .range(0, 1)
            .field("loop", &AudioSource::loop)
            .field("playOnCreate", &AudioSource::playOnCreate)
            .field("spatial", &AudioSource::spatial)
            .field("minDistance", &AudioSource::minDistance, "world units of full volume")
            .field("maxDistance", &AudioSource::maxDistance, "world units where it falls silent")
            .field("priority", &AudioSource::priority, "0 most important .. 255 least")
            .field("bus", &AudioSource::bus)
            .method("Play", &AudioSource::Play)
            .method("Stop", &AudioSource::Stop)
            .method("Pause", &AudioSource::Pause)
            .method("UnPause", &AudioSource::UnPause);
    }

  private:
    double now() const;
    Voice makeVoice(const AudioClip& sound, float scale, bool looping, double start);
    void prune();

    std::optional<Voice> main_;
    std::vector<Voice> oneShots_;
    std::uint64_t nextVoiceId_ = 1;
    bool removeWhenDone_ = false;
};

}  // namespace platform
