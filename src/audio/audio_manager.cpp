/*
 * Plays music, ambience and effects by name. onCreate() finds the clip libraries beside the
 * manager and builds one child source per kind; the play calls then look a name up and start the
 * clip on its source. SetVolume() keeps the channel values and pushes their products to the
 * sources. The fades are coroutines that move the music source's own volume each frame, and leave
 * the stored channel values alone.
 */
#include "audio/audio_manager.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/registry.h"

QUIVER_REGISTER_COMPONENT(AudioManager)

using platform::Asset;
using platform::AudioClip;
using platform::AudioSource;
using platform::Ref;
using platform::Routine;

void AudioManager::onCreate() {
    // A Ref turns empty when its target is destroyed, so after a scene change this test lets the
    // new manager take over.
    if (!Instance) {
        Instance = Ref<AudioManager>(this);
    } else if (Instance.get() != this) {
        engine().remove(object());  // at the end of the frame; the wake-up still completes
    }
    soundLibrary = getComponent<SoundLibrary>();
    musicLibrary = getComponent<MusicLibrary>();
    ambientLibrary = getComponent<AmbientLibrary>();
    // The sources must exist before the SetVolume calls below, which skip a source that is
    // missing.
    fxSource = makeSource("2D fx source", false);
    musicSource = makeSource("Music source", MusicIsLooping);
    ambientSource = makeSource("Ambient source", AmbientIsLooping);
    SetVolume(masterVolume, AudioChannel::Master);
    SetVolume(fxVolume, AudioChannel::fx);
    SetVolume(musicVolume, AudioChannel::Music);
    SetVolume(ambientVolume, AudioChannel::Ambient);
}

AudioSource& AudioManager::makeSource(const char* name, bool looping) {
    platform::Object& child = engine().createObject(name, &object());
    AudioSource& source = child.addComponent<AudioSource>();
    source.loop = looping;
    // Nothing to play yet: the clip is chosen by a later play call.
    source.playOnCreate = false;
    return source;
}

void AudioManager::SetVolume(float volumePercent, AudioChannel channel) {
    switch (channel) {
        case AudioChannel::Master:
            masterVolume = volumePercent;
            break;
        case AudioChannel::Music:
            musicVolume = volumePercent;
            break;
        case AudioChannel::Ambient:
            ambientVolume = volumePercent;
            break;
        case AudioChannel::fx:
            fxVolume = volumePercent;
            break;
    }
    // All three sources are refreshed on each call, since a new master value changes every
    // product: master 0.5 with fx 0.8 gives 0.4.
    if (fxSource) fxSource->setVolume(masterVolume * fxVolume);
    if (musicSource) musicSource->setVolume(masterVolume * musicVolume);
    if (ambientSource) ambientSource->setVolume(masterVolume * ambientVolume);
}

namespace {
// The named clip of `library` on `source`, after `delay` seconds; without the clip (or the
// library) the source is silenced the same way.
template <class Library>
void playNamed(const Ref<AudioSource>& source, const Ref<Library>& library, const std::string& name,
               float delay) {
    if (!source) return;
    // An unknown name assigns an empty clip rather than returning early, so the previous music or
    // ambience doesn't play on.
    source->setClip(library ? library->GetClipFromName(name) : Asset<AudioClip>{});
    source->PlayDelayed(delay);
}
}  // namespace

void AudioManager::PlayMusic(const std::string& musicName, float delay) {
    playNamed(musicSource, musicLibrary, musicName, delay);
}

void AudioManager::StopMusic() {
    if (musicSource) musicSource->Stop();
}

void AudioManager::PlayAmbient(const std::string& ambientName, float delay) {
    playNamed(ambientSource, ambientLibrary, ambientName, delay);
}

void AudioManager::StopAmbient() {
    if (ambientSource) ambientSource->Stop();
}

void AudioManager::PlaySound2D(const std::string& soundName) {
    if (!fxSource || !soundLibrary) return;
    // The source already carries master x fx, and the one-shot scale multiplies it again: with
    // master 0.5 and fx 0.8 the effect sounds at 0.4 x 0.4 = 0.16.
    if (auto clip = soundLibrary->GetClipFromName(soundName))
        fxSource->PlayOneShot(*clip.get(), masterVolume * fxVolume);
}

void AudioManager::PlaySound3D(const std::string& soundName, platform::Vec3 soundPosition) {
    if (!soundLibrary) return;
    if (auto clip = soundLibrary->GetClipFromName(soundName))
        AudioSource::PlayClipAtPoint(engine(), *clip.get(), soundPosition, fxVolume * masterVolume);
}

// The name is taken by value because the coroutine keeps it across frames, when the caller's
// string may be gone.
Routine AudioManager::PlayMusicFade(std::string musicName, float duration) {
    return fadeIn(Ref<AudioManager>(this), std::move(musicName), duration);
}

Routine AudioManager::StopMusicFade(float duration) {
    return fadeOut(Ref<AudioManager>(this), duration);
}

// The fades hold the manager through a Ref: if it is destroyed while the caller's routine
// still runs, the fade simply ends.
Routine AudioManager::fadeIn(Ref<AudioManager> self, std::string musicName, float duration) {
    if (!self || !self->musicSource) co_return;
    self->CoroutineRun = true;
    const float start = 0;
    // Read before the loop lowers it: this is the level the fade climbs back to.
    const float target = self->musicSource->volume;
    float t = 0;
    self->PlayMusic(musicName, 0);
    while (t < duration) {
        // Tested again on each pass, as the manager or its source may have been destroyed during
        // the wait.
        if (!self || !self->musicSource) co_return;
        t += self->engine().time().deltaTime;
        // With a target of 0.8, a duration of 2 and frames of 0.5 s, the volume goes 0.2, 0.4,
        // 0.6, 0.8. The clamp stops a long last frame from overshooting. A duration of 0 skips the
        // loop, so nothing is divided by zero and the music starts at full level.
        self->musicSource->volume = start + (target - start) * std::clamp(t / duration, 0.0f, 1.0f);
        co_await platform::WaitFrame{};
    }
    if (self) self->CoroutineRun = false;
}

Routine AudioManager::fadeOut(Ref<AudioManager> self, float duration) {
    if (!self || !self->musicSource) co_return;
    self->CoroutineRun = true;
    const float saved = self->musicSource->volume;
    const float start = saved;
    float t = 0;
    while (t < duration) {
        if (!self || !self->musicSource) co_return;
        t += self->engine().time().deltaTime;
        // From 0.6 over 3 seconds, the volume is 0.4 after the first second.
        self->musicSource->volume = start * (1 - std::clamp(t / duration, 0.0f, 1.0f));
        co_await platform::WaitFrame{};
    }
    if (!self || !self->musicSource) co_return;
    // Stopped before the volume is put back, or the music would be heard again at full level. The
    // restored volume is what the next PlayMusic or fade-in starts from.
    self->musicSource->Stop();
    self->musicSource->volume = saved;
    self->CoroutineRun = false;
}
