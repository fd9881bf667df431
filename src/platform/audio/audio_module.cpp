/*
 * Plays the voices of attached audio sources on a mixer device, and stays silent when sound is off
 * or no device opens. endOfFrame() takes the time and listener position, forgets sources that are
 * gone, refreshes or ends the voices already handed over, then starts those that have come due.
 * voices_ is the shared record of voices already dealt with, including ones that were merged or
 * got no channel, and it is what keeps a voice from being started twice.
 */
#include "platform/audio/audio_module.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/audio/audio_source.h"
#include "platform/audio/clip_loader.h"
#include "platform/audio/mixer_device.h"
#include "platform/audio/spatial.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace platform {
namespace {
// SDL may call this from the thread that posts the event (the app's lifecycle thread on
// phones), hence the atomic flag.
int watchFocus(void* flag, SDL_Event* event) {
    // The pointer must be the one registered in the constructor, the address of an atomic bool;
    // the cast cannot check this.
    auto& focusLost = *static_cast<std::atomic<bool>*>(flag);
    switch (event->type) {
        case SDL_WINDOWEVENT:
            if (event->window.event == SDL_WINDOWEVENT_FOCUS_LOST) focusLost = true;
            if (event->window.event == SDL_WINDOWEVENT_FOCUS_GAINED) focusLost = false;
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            focusLost = true;
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            focusLost = false;
            break;
        default:
            break;
    }
    // SDL ignores the result of an event watch, so this does not filter the event.
    return 0;
}
}  // namespace

AudioModule::AudioModule(const AudioOptions& options) {
    if (!options.enabled) {
        log::info("audio: sound is off for this run; the game runs silently");
        return;
    }
    std::string error;
    device_ = MixerDevice::open(options.voices, error);
    // A failed open is not an error for the game: device_ stays null, and the methods that use the
    // mixer test for that.
    if (!device_) {
        log::warning("audio: no sound device (" + error + "); the game runs silently");
        return;
    }
    log::info("audio: " + device_->describe());
    if (options.muteOnFocusLoss) {
        // SDL keeps the address of focusLost_, so the watch must be removed with the same callback
        // and pointer before this module goes away.
        SDL_AddEventWatch(&watchFocus, &focusLost_);
        watching_ = true;
    }
}

AudioModule::~AudioModule() {
    if (watching_) SDL_DelEventWatch(&watchFocus, &focusLost_);
    if (!device_) return;
    const Counts c = counts();
    log::info("audio: " + std::to_string(c.dropped) + " sounds dropped (every voice busy), " +
              std::to_string(c.gaveWay) + " gave way to more important ones, " +
              std::to_string(c.merged) + " copies merged");
}

AudioModule::Counts AudioModule::counts() const {
    Counts c = counts_;
    // The device itself counts voices that gave way, so that number is fetched here, while the
    // other two are kept in counts_.
    if (device_) c.gaveWay = device_->voicesGivenWay();
    return c;
}

AudioModule& AudioModule::install(Engine& engine, const AudioOptions& options) {
    addAudioLoaders(engine.assets());
    return engine.addModule(std::make_unique<AudioModule>(options));
}

int AudioModule::voicesOnDevice() const {
    return device_ ? device_->busyChannels() : 0;
}

void AudioModule::attach(AudioSource& source) {
    // Attaching twice has no effect, so attachExisting() can meet sources that have already
    // attached themselves.
    for (const auto& s : sources_)
        if (s.get() == &source) return;
    sources_.emplace_back(source);
}

void AudioModule::attachExisting(Engine& engine) {
    attachedExisting_ = true;
    for (const auto& o : engine.objects())
        for (AudioSource* s : o->getComponents<AudioSource>()) attach(*s);
}

Vec2 AudioModule::findListener(Engine& engine) const {
    if (Object* camera = engine.findWithTag("MainCamera"))
        return camera->transform().position().xy();
    return {0, 0};
}

AudioModule::Mix AudioModule::mixOf(const AudioSource& source, float volumeScale) const {
    // Only the source's own volume is clamped here; the product is capped at 1 at the end. Volume
    // 0.5, scale 1, master 0.8 and bus 0.5 give 0.2, and a spatial gain of 0.5 halves that to 0.1.
    float gain = clamp01(source.volume) * volumeScale * masterVolume_ * busVolume(source.bus);
    float pan = 0;
    if (source.spatial) {
        const SpatialMix m = spatialMix(listener_, source.transform().position().xy(),
                                        source.minDistance, source.maxDistance);
        gain *= m.gain;
        pan = m.pan;
    }
    // Muting sets the gain to zero instead of stopping the voice, so it keeps its channel and can
    // be heard again mid-sound.
    if (masterMute()) gain = 0;
    return {std::min(gain, 1.0f), pan};
}

void AudioModule::endOfFrame(Engine& engine) {
    now_ = engine.time().unscaledTime;
    if (!attachedExisting_) attachExisting(engine);
    listener_ = findListener(engine);
    // Runs before the device check, so dead references do not pile up in a silent game.
    // startDueVoices() dereferences the entries without a test and depends on this step.
    std::erase_if(sources_, [](const Ref<AudioSource>& s) { return !s; });
    if (!device_) return;
    // Ended voices are stopped first, so their channels can be free for the voices started next.
    updateVoices();
    startDueVoices();
}

// Voices already on the mixer: drop the ended ones, refresh volume, pan and pause.
void AudioModule::updateVoices() {
    std::erase_if(voices_, [this](DeviceVoice& dv) {
        AudioSource* source = dv.owner.get();
        const AudioSource::Voice* v = source ? source->findVoice(dv.voice) : nullptr;
        // A destroyed source also ends up here, since its voice can no longer be looked up.
        if (!v || source->finished(*v)) {
            device_->stop(dv.channel, dv.token);
            return true;
        }
        // Channel numbers are reused, so the token given at the start shows whether the channel
        // still plays this voice. The entry stays until the source reports the voice finished.
        if (!device_->owns(dv.channel, dv.token)) {
            dv.channel = -1;  // the mixer finished it first; never start it twice
            return false;
        }
        const Mix mix = mixOf(*source, v->volumeScale);
        device_->set(dv.channel, dv.token, mix.gain, mix.pan, v->pausedAt.has_value());
        return false;
    });
}

bool AudioModule::started(const AudioSource& source, std::uint64_t voice) const {
    return std::any_of(voices_.begin(), voices_.end(), [&](const DeviceVoice& dv) {
        return dv.owner.get() == &source && dv.voice == voice;
    });
}

int AudioModule::copiesSoundingSince(const void* sound, double now) {
    // Old starts are pruned on each call, which keeps the list short. A start exactly kCopyWindow
    // old still counts.
    std::erase_if(recent_, [now](const RecentStart& r) { return now - r.time > kCopyWindow; });
    return static_cast<int>(
        std::count_if(recent_.begin(), recent_.end(),
                      [sound](const RecentStart& r) { return r.sound == sound; }));
}

void AudioModule::startDueVoices() {
    for (const auto& ref : sources_) {
        AudioSource& source = *ref;
        source.forEachVoice([&](const AudioSource::Voice& v) {
            double at = source.position(v);
            // A negative position means the voice is not due yet. A paused voice waits too and
            // starts from its current position once resumed.
            if (at < 0 || v.pausedAt || started(source, v.id)) return;
            Mix mix = mixOf(source, v.volumeScale);
            DeviceVoice dv{Ref<AudioSource>(&source), v.id, nextToken_++, -1};
            const void* sound = v.sound.sharedSamples().get();
            // Loops are exempt from merging and are not added to recent_ either, so they never
            // count as copies of another sound.
            const int copies = v.looping ? 0 : copiesSoundingSince(sound, now_);
            if (copies >= kMaxCopies) {
                ++counts_.merged;  // remembered as started, so it is never tried again
                voices_.push_back(std::move(dv));
                return;
            }
            // Each further copy a little quieter and a few milliseconds on, out of phase.
            mix.gain *= std::pow(0.7f, static_cast<float>(copies));
            // With two copies already started, the gain is multiplied by 0.49 and playback begins
            // 9.4 ms further into the clip.
            at += 0.0047 * copies;
            dv.channel = device_->start(v.sound, v.looping, at, dv.token, mix.gain, mix.pan,
                                        source.priority);
            // A voice without a channel is still recorded below with its negative channel, so it
            // is dropped for good rather than retried next frame.
            if (dv.channel < 0) ++counts_.dropped;
            if (!v.looping) recent_.push_back({sound, now_});
            voices_.push_back(std::move(dv));
        });
    }
}

}  // namespace platform
