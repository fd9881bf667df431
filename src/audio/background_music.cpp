/*
 * Chooses an ambience by scene index, plays it on one audio source and ties the music volume to
 * the stored preferences. A scene load runs from the name look-up through the check that this
 * object may play to a stop and a fresh start. The first frame settles which object holds
 * `instance`, and only that holder reads the stored volume back.
 */
#include "audio/background_music.h"

#include "audio/effects_control.h"
#include "hero/progress_keys.h"
#include "platform/core/engine.h"
#include "platform/core/registry.h"

using namespace platform;

QUIVER_REGISTER_COMPONENT(BackgroundMusic)

void BackgroundMusic::declare(Declaration<BackgroundMusic>& d) {
    d.field("ambientSource", &BackgroundMusic::ambientSource)
        .field("ambientLibrary", &BackgroundMusic::ambientLibrary)
        .field("ambientVolume", &BackgroundMusic::ambientVolume, "0 silent .. 1 full")
        .field("AmbientIsLooping", &BackgroundMusic::AmbientIsLooping)
        .method("StopAmbient", &BackgroundMusic::StopAmbient);
}

std::string ambienceForScene(int sceneIndex) {
    switch (sceneIndex) {
        case 0:
            return "Menu";
        case 2:
            return "Sand";
        case 7:
            return "Dange";
        case 12:
            return "Forest";
        // The empty name makes onSceneLoaded return before StopAmbient: going from scene 2 to
        // scene 3 leaves "Sand" playing.
        default:
            return {};
    }
}

void BackgroundMusic::PlayAmbient(const std::string& ambientName, float delay) {
    if (!ambientSource) return;
    // With no library, or a name it has not registered, the source is given an empty clip.
    ambientSource->setClip(ambientLibrary ? ambientLibrary->GetClipFromName(ambientName)
                                          : Asset<AudioClip>{});
    ambientSource->PlayDelayed(delay);
}

void BackgroundMusic::StopAmbient() {
    if (ambientSource) ambientSource->Stop();
}

void BackgroundMusic::SetVolume(float volumePercent) {
    ambientVolume = volumePercent;
    if (ambientSource) ambientSource->setVolume(volumePercent);
    engine().prefs().setFloat(progress_keys::Settings, volumePercent);
}

void BackgroundMusic::onFirstFrame() {
    if (!instance) {
        instance = Ref<BackgroundMusic>(this);
        ambientVolume = engine().prefs().getFloat(progress_keys::Settings, 1.0f);
        if (ambientSource) ambientSource->setVolume(ambientVolume);
        // The run's one settings holder also brings back the effects volume.
        applyStoredEffectsVolume(engine());
    } else if (instance.get() != this) {
        engine().remove(object());
    }
    engine().keepAcrossLoads(object());
}

// A copy that is going to remove itself stays silent: the object in force plays.
bool BackgroundMusic::mayPlay() const {
    // An empty `instance` counts as permission, so a scene-loaded call that comes before the first
    // frame can still start the ambience.
    return !instance || instance.get() == this;
}

void BackgroundMusic::onSceneLoaded(int sceneIndex) {
    const std::string name = ambienceForScene(sceneIndex);
    if (name.empty() || !mayPlay()) return;
    StopAmbient();
    PlayAmbient(name, 0);
}
