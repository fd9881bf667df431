#pragma once
// The one background-music object of the run: it plays the ambience that the loaded scene
// asks for ("Menu" at 0, "Sand" at 2, "Dange" at 7, "Forest" at 12; any other scene keeps
// what plays) and holds the player's music volume, stored under "Settings".
//
// The first such object takes `instance` before its first frame and survives scene loads;
// one met later (each scene carries its own, so any scene can be started alone) removes
// itself, and does not touch its own source meanwhile.
#include <string>

#include "audio/ambient_library.h"
#include "platform/audio/audio_source.h"
#include "platform/core/behaviour.h"

class BackgroundMusic : public platform::Behaviour<BackgroundMusic> {
  public:
    static inline platform::Ref<BackgroundMusic> instance;

    platform::Ref<platform::AudioSource> ambientSource;
    platform::Ref<AmbientLibrary> ambientLibrary;
    float ambientVolume = 1;       ///< 0 silent .. 1 full: the player's music setting
    bool AmbientIsLooping = true;  ///< the source's own loop flag decides; kept for the scenes

    /// The library's clip for the name on the source, started after `delay` seconds.
    void PlayAmbient(const std::string& ambientName, float delay);
    void StopAmbient();
    /// Sets the volume and the source's volume, and stores it under "Settings".
    void SetVolume(float volumePercent);

    void onFirstFrame() override;
    void onSceneLoaded(int sceneIndex) override;

    static void declare(platform::Declaration<BackgroundMusic>& d);

  private:
    bool mayPlay() const;
};

/// Ambience name for a scene list index, or empty for scenes that keep what plays.
std::string ambienceForScene(int sceneIndex);
