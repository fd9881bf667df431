#pragma once
// The sound service of a scene: three sources (effects, music, ambience) on child objects of
// its own, four volume channels, and the three clip libraries on the same object. Callers
// name what they want to hear; the libraries turn names into clips.
//
// One manager is in force at a time (Instance). A second one that wakes while the first
// still lives removes its own object; after a scene change the new scene's manager takes
// over from the destroyed one.
#include <string>

#include "audio/ambient_library.h"
#include "audio/audio_channel.h"
#include "audio/music_library.h"
#include "audio/sound_library.h"
#include "platform/audio/audio_source.h"
#include "platform/core/behaviour.h"

class AudioManager : public platform::Behaviour<AudioManager> {
  public:
    float masterVolume = 1;   ///< 0 silent .. 1 full; multiplies every other channel
    float musicVolume = 1;    ///< 0 .. 1
    float ambientVolume = 1;  ///< 0 .. 1
    float fxVolume = 1;       ///< 0 .. 1
    bool MusicIsLooping = true;
    bool AmbientIsLooping = true;
    bool CoroutineRun = false;  ///< true while a music fade runs; set only by the fades

    /// The manager in force (empty once it is destroyed).
    static inline platform::Ref<AudioManager> Instance;

    /// Stores the channel's value, then writes master x channel to the effects, music and
    /// ambient sources, in that order.
    void SetVolume(float volumePercent, AudioChannel channel);
    /// The music clip for the name, started after `delay` seconds (none: nothing sounds).
    void PlayMusic(const std::string& musicName, float delay);
    void StopMusic();
    /// A fade-in over `duration` seconds of game time up to the music source's volume, NOT
    /// started: run it as a routine of the caller's own (it lives as long as that object).
    platform::Routine PlayMusicFade(std::string musicName, float duration);
    /// A fade-out to silence over `duration` seconds that then stops the music and puts its
    /// volume back; NOT started, as above.
    platform::Routine StopMusicFade(float duration);
    void PlayAmbient(const std::string& ambientName, float delay);
    void StopAmbient();
    /// A random clip of the group, once on the effects source at master x fx (so the
    /// product applies twice: source volume and one-shot scale). Effects overlap.
    void PlaySound2D(const std::string& soundName);
    /// A random clip of the group, once at a world position at master x fx, through a
    /// temporary source removed when the clip has played.
    void PlaySound3D(const std::string& soundName, platform::Vec3 soundPosition);

    void onCreate() override;

    static void declare(platform::Declaration<AudioManager>& d) {
        d.field("masterVolume", &AudioManager::masterVolume)
            .unit("0-1 volume")
            .range(0, 1)
            .field("musicVolume", &AudioManager::musicVolume)
            .unit("0-1 volume")
            .range(0, 1)
            .field("ambientVolume", &AudioManager::ambientVolume)
            .unit("0-1 volume")
            .range(0, 1)
            .field("fxVolume", &AudioManager::fxVolume)
            .unit("0-1 volume")
            .range(0, 1)
            .field("MusicIsLooping", &AudioManager::MusicIsLooping)
            .field("AmbientIsLooping", &AudioManager::AmbientIsLooping)
            .field("CoroutineRun", &AudioManager::CoroutineRun)
            .method("StopMusic", &AudioManager::StopMusic)
            .method("StopAmbient", &AudioManager::StopAmbient);
    }

  private:
    platform::AudioSource& makeSource(const char* name, bool looping);
    static platform::Routine fadeIn(platform::Ref<AudioManager> self, std::string musicName,
                                    float duration);
    static platform::Routine fadeOut(platform::Ref<AudioManager> self, float duration);

    platform::Ref<platform::AudioSource> musicSource;
    platform::Ref<platform::AudioSource> ambientSource;
    platform::Ref<platform::AudioSource> fxSource;
    platform::Ref<SoundLibrary> soundLibrary;
    platform::Ref<MusicLibrary> musicLibrary;
    platform::Ref<AmbientLibrary> ambientLibrary;
};
