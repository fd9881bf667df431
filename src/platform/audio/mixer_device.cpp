/*
 * Plays clips on SDL_mixer channels and limits the summed output. open() brings up the audio
 * system and hooks postMix() in; start() converts a clip once, finds or frees a channel and
 * records the caller's token there. Later calls to set() and stop() must present the same channel
 * and token, so a caller whose channel went to another voice can't disturb it. The limiter runs in
 * the mixer's callback, apart from the thread that starts voices.
 */
#include "platform/audio/mixer_device.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <span>

#include "platform/audio/spatial.h"

namespace platform {

std::unique_ptr<MixerDevice> MixerDevice::open(int channels, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    // Floats: SDL sums them without cutting at full scale, so the limiter sees the real mix.
    if (Mix_OpenAudio(AudioClip::kSampleRate, AUDIO_F32SYS, 2, 1024) != 0) {
        error = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // The device may open with another rate or channel count than requested, so conversion and
    // offsets use what it reports.
    int frequency = 0, outChannels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &outChannels);
    const int mixChannels = std::clamp(channels, 1, 256);
    Mix_AllocateChannels(mixChannels);
    std::unique_ptr<MixerDevice> device(
        new MixerDevice(frequency, format, outChannels, mixChannels));
    // The callback keeps this raw address. It stays valid when the unique_ptr moves, and the
    // destructor unhooks it.
    Mix_SetPostMix(&MixerDevice::postMix, device.get());
    return device;
}

void MixerDevice::postMix(void* self, Uint8* stream, int length) {
    auto& device = *static_cast<MixerDevice*>(self);
    // The length is in bytes. Other sample formats can't be read as floats, so they pass through
    // unlimited.
    if (device.format_ != AUDIO_F32SYS || length <= 0) return;
    std::span<float> samples(reinterpret_cast<float*>(stream),
                             static_cast<size_t>(length) / sizeof(float));
    device.limiter_.process(samples, device.outputChannels_);
}

// Stereo floats give 32 / 8 * 2 = 8 bytes a frame. The channel limit is four times the starting
// count but at most 256: 32 may grow to 128, 100 to 256. The limiter holds the mix at 0.891 of
// full scale, about -1 dB.
MixerDevice::MixerDevice(int frequency, Uint16 format, int channels, int mixChannels)
    : frequency_(frequency),
      format_(format),
      outputChannels_(channels),
      frameBytes_(static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8) * channels),
      channels_(static_cast<size_t>(mixChannels)),
      maxChannels_(std::min(256, 4 * mixChannels)),
      limiter_(0.891f, 0.25f, frequency) {}

MixerDevice::~MixerDevice() {
    // Unhooked first, so no callback uses the limiter while the device is torn down. Channels halt
    // before the members holding their sample bytes are destroyed.
    Mix_SetPostMix(nullptr, nullptr);
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::string MixerDevice::describe() const {
    const char* driver = SDL_GetCurrentAudioDriver();
    return std::to_string(frequency_) + " Hz, " + std::to_string(outputChannels_) +
           " output channels, " + std::to_string(channels_.size()) + " voices on \"" +
           (driver ? driver : "?") + "\"";
}

const MixerDevice::Pcm* MixerDevice::pcmFor(const AudioClip& sound) {
    const auto& samples = sound.sharedSamples();
    if (!samples || samples->empty()) return nullptr;
    // The key is the address of the samples, so clips sharing them share one conversion. The entry
    // holds a reference to them, which keeps that address from being reused by another clip.
    if (auto it = cache_.find(samples.get()); it != cache_.end()) return &it->second;
    SDL_AudioCVT cvt;
    const int built = SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, 1, AudioClip::kSampleRate, format_,
                                        static_cast<Uint8>(outputChannels_), frequency_);
    if (built < 0) return nullptr;
    const size_t length = samples->size() * sizeof(float);
    Pcm pcm{samples, std::vector<Uint8>(length * static_cast<size_t>(std::max(1, cvt.len_mult)))};
    std::memcpy(pcm.bytes.data(), samples->data(), length);
    size_t converted = length;
    if (built > 0) {
        cvt.buf = pcm.bytes.data();
        cvt.len = static_cast<int>(length);
        if (SDL_ConvertAudio(&cvt) != 0) return nullptr;
        converted = static_cast<size_t>(cvt.len_cvt);
    }
    // Cuts any partial frame at the end: with 8-byte frames, 1003 bytes become 1000.
    pcm.bytes.resize(converted - converted % static_cast<size_t>(frameBytes_));
    return &cache_.emplace(samples.get(), std::move(pcm)).first->second;
}

// Paused channels still count as playing, so a held voice keeps its place. When all are busy the
// pool doubles up to its limit, say 32 to 64, and the first new index, 32, is returned. At the
// limit the result is -1.
int MixerDevice::freeChannel() {
    for (size_t i = 0; i < channels_.size(); ++i)
        if (!Mix_Playing(static_cast<int>(i))) return static_cast<int>(i);
    if (static_cast<int>(channels_.size()) >= maxChannels_) return -1;
    const int first = static_cast<int>(channels_.size());
    const int grown = std::min(maxChannels_, 2 * first);
    channels_.resize(static_cast<size_t>(grown));
    Mix_AllocateChannels(grown);
    return first;
}

// Picks the least important channel, and the oldest among equals. A newcomer of priority 128
// passes over a channel at 100 and, of two at 200, takes the one started first; a channel also at
// 128 is eligible. Clearing the token cuts the former voice off from the channel.
int MixerDevice::channelGivingWay(int priority) {
    int chosen = -1;
    for (size_t i = 0; i < channels_.size(); ++i) {
        const Channel& c = channels_[i];
        if (c.priority < priority) continue;  // more important than the newcomer
        if (chosen < 0) {
            chosen = static_cast<int>(i);
            continue;
        }
        const Channel& best = channels_[static_cast<size_t>(chosen)];
        if (c.priority > best.priority || (c.priority == best.priority && c.order < best.order))
            chosen = static_cast<int>(i);
    }
    if (chosen >= 0) {
        Mix_HaltChannel(chosen);
        channels_[static_cast<size_t>(chosen)].token = 0;
        ++givenWay_;
    }
    return chosen;
}

int MixerDevice::start(const AudioClip& sound, bool loop, double offsetSeconds, std::uint64_t token,
                       float gain, float pan, int priority) {
    const Pcm* pcm = pcmFor(sound);
    if (!pcm || pcm->bytes.empty()) return -1;
    priority = std::clamp(priority, 0, 255);
    int channel = freeChannel();
    if (channel < 0) channel = channelGivingWay(priority);
    if (channel < 0) return -1;
    Channel& c = channels_[static_cast<size_t>(channel)];
    size_t offset = 0;
    // Loops ignore the offset, because the chunk repeats as a whole and would lose its opening on
    // every pass. Counting whole frames before scaling to bytes keeps left and right aligned: 0.01
    // s at 48000 Hz is 480 frames, or 3840 bytes of stereo floats.
    if (!loop && offsetSeconds > 0) {
        offset = static_cast<size_t>(offsetSeconds * frequency_) * static_cast<size_t>(frameBytes_);
        if (offset >= pcm->bytes.size()) return -1;  // its time has already passed
    }
    c = Channel{};
    // The token must be in place before set() below, which ignores a channel the token doesn't
    // own.
    c.token = token;
    c.priority = priority;
    c.order = ++started_;
    // Marks the bytes as not the mixer's to free; they belong to the cache.
    c.chunk.allocated = 0;
    c.chunk.abuf = const_cast<Uint8*>(pcm->bytes.data() + offset);  // the mixer only reads it
    c.chunk.alen = static_cast<Uint32>(pcm->bytes.size() - offset);
    // The chunk stays at full volume; set() applies the gain on the channel, before playback
    // starts.
    c.chunk.volume = MIX_MAX_VOLUME;
    set(channel, token, gain, pan, false);
    if (Mix_PlayChannel(channel, &c.chunk, loop ? -1 : 0) < 0) {
        c.token = 0;
        return -1;
    }
    return channel;
}

bool MixerDevice::owns(int channel, std::uint64_t token) const {
    return channel >= 0 && channel < static_cast<int>(channels_.size()) &&
           channels_[static_cast<size_t>(channel)].token == token;
}

void MixerDevice::stop(int channel, std::uint64_t token) {
    if (!owns(channel, token)) return;
    Mix_HaltChannel(channel);
    channels_[static_cast<size_t>(channel)].token = 0;
}

void MixerDevice::set(int channel, std::uint64_t token, float gain, float pan, bool paused) {
    if (!owns(channel, token)) return;
    Channel& c = channels_[static_cast<size_t>(channel)];
    const int volume = static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME));
    // The last values sent are remembered, so an unchanged voice costs no mixer call. A gain of
    // 0.5 becomes volume 64 of 128.
    if (volume != c.volume) Mix_Volume(channel, c.volume = volume);
    const StereoGains g = panGains(pan);
    const int left = static_cast<int>(std::lround(g.left * 255));
    const int right = static_cast<int>(std::lround(g.right * 255));
    if (outputChannels_ >= 2 && (left != c.left || right != c.right)) {
        Mix_SetPanning(channel, static_cast<Uint8>(left), static_cast<Uint8>(right));
        c.left = left;
        c.right = right;
    }
    if (paused != c.paused) {
        if (paused)
            Mix_Pause(channel);
        else
            Mix_Resume(channel);
        c.paused = paused;
    }
}

// Counts paused channels as well.
int MixerDevice::busyChannels() const {
    return Mix_Playing(-1);
}

}  // namespace platform
