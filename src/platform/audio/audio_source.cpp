/*
 * Turns play, pause and stop calls into voice records whose progress is worked out from
 * timestamps, not counted frame by frame. One optional clip voice and a list of one-shots hold the
 * playback state, and the playing and time queries compare them with the unscaled clock.
 * onCreate() hands the source to the audio module when there is one; onFrame() then drops ended
 * voices and removes finished temporary objects.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_module.h"
#include "platform/core/engine.h"
#include "platform/core/registry.h"

QUIVER_REGISTER_COMPONENT(platform::AudioSource)

namespace platform {

double AudioSource::now() const {
    return engine().time().unscaledTime;
}

// Each start takes a fresh id, so a restarted clip counts as a new voice. Ids are unique within
// one source only.
AudioSource::Voice AudioSource::makeVoice(const AudioClip& sound, float scale, bool looping,
                                          double start) {
    Voice v;
    v.id = nextVoiceId_++;
    v.sound = sound;
    v.volumeScale = scale;
    v.looping = looping;
    v.start = start;
    return v;
}

double AudioSource::position(const Voice& v) const {
    return v.pausedAt ? *v.pausedAt : now() - v.start;
}

// An empty clip counts as finished even when looping, which also keeps time() from calling fmod
// with a zero length.
bool AudioSource::finished(const Voice& v) const {
    if (v.sound.sampleCount() == 0) return true;
    return !v.looping && position(v) >= static_cast<double>(v.sound.duration());
}

void AudioSource::Play() {
    PlayDelayed(0);
}

void AudioSource::PlayDelayed(float seconds) {
    // Cleared before the clip check, so playing with no clip still ends the old voice.
    main_.reset();
    if (!clip) return;
    main_ = makeVoice(*clip.get(), 1, loop, now() + std::max(0.0f, seconds));
}

void AudioSource::Stop() {
    main_.reset();
    oneShots_.clear();
}

void AudioSource::Pause() {
    if (main_ && !main_->pausedAt && !finished(*main_)) main_->pausedAt = position(*main_);
}

void AudioSource::UnPause() {
    if (!main_ || !main_->pausedAt) return;
    // Moves the start so the held position carries on: paused at 2 s and resumed at clock time 20
    // gives a start of 18. A pause during a delay holds a negative position, so the remaining wait
    // is kept too.
    main_->start = now() - *main_->pausedAt;
    main_->pausedAt.reset();
}

bool AudioSource::isPlaying() const {
    return main_ && !main_->pausedAt && !finished(*main_);
}

bool AudioSource::isPaused() const {
    return main_ && main_->pausedAt.has_value();
}

float AudioSource::time() const {
    if (!main_ || finished(*main_)) return 0;
    const double p = position(*main_);
    if (p <= 0) return 0;
    const double length = main_->sound.duration();
    return static_cast<float>(main_->looping ? std::fmod(p, length) : p);
}

void AudioSource::PlayOneShot(const AudioClip& sound, float volumeScale) {
    prune();
    if (sound.sampleCount() == 0) return;
    oneShots_.push_back(makeVoice(sound, std::max(0.0f, volumeScale), false, now()));
}

int AudioSource::oneShotsPlaying() const {
    return static_cast<int>(std::count_if(oneShots_.begin(), oneShots_.end(),
                                          [this](const Voice& v) { return !finished(v); }));
}

void AudioSource::setClip(Asset<AudioClip> newClip) {
    const bool same = clip && newClip && clip->sameSound(*newClip.get());
    if (!same) main_.reset();
    clip = std::move(newClip);
}

void AudioSource::setVolume(float v) {
    volume = clamp01(v);
}

// The pointer goes stale when main_ or oneShots_ changes, so don't keep it across a play, stop or
// prune().
const AudioSource::Voice* AudioSource::findVoice(std::uint64_t id) const {
    if (main_ && main_->id == id) return &*main_;
    for (const Voice& v : oneShots_)
        if (v.id == id) return &v;
    return nullptr;
}

void AudioSource::prune() {
    std::erase_if(oneShots_, [this](const Voice& v) { return finished(v); });
    if (main_ && finished(*main_)) main_.reset();
}

AudioSource& AudioSource::PlayClipAtPoint(Engine& engine, const AudioClip& sound, Vec3 position,
                                          float volume) {
    Object& o = engine.createObject("One shot audio");
    o.transform().setPosition(position);
    AudioSource& source = o.addComponent<AudioSource>();
    source.spatial = true;
    source.volume = clamp01(volume);
    source.removeWhenDone_ = true;
    // The clip must be in place before Play(), which starts nothing without one.
    source.clip.name = sound.name();
    source.clip.ptr = std::make_shared<const AudioClip>(sound);
    source.Play();
    return source;
}

void AudioSource::onCreate() {
    if (auto* audio = engine().module<AudioModule>()) audio->attach(*this);
    if (playOnCreate) Play();
}

void AudioSource::onDisable() {
    Stop();
}

void AudioSource::onFrame() {
    prune();
    // A paused clip still fills main_, so its object stays.
    if (removeWhenDone_ && !main_ && oneShots_.empty() && !object().removalRequested())
        engine().remove(object());
}

void AudioSource::onRemove() {
    Stop();
}

}  // namespace platform
