#pragma once
// The sound device through SDL2_mixer: opens the mixer, turns clips into the device's sample
// format once (cached per clip), and plays voices on mixer channels. Main thread only; the
// mixer reads the converted samples on its own thread, so they live as long as the device.
//
// The mixer works in floats, which SDL sums without cutting them at full scale; a limiter
// on the final mix (limiter.h) then keeps every sample under full scale, however many loud
// voices meet. When every channel is busy, a new voice takes the channel of the least
// important one (the highest priority number, the oldest first) if that is not more
// important than itself.
#include <SDL_mixer.h>

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/limiter.h"

namespace platform {

class MixerDevice {
  public:
    /// Opens the default device with `channels` mixer channels [1, 256]. Null with `error`
    /// set when there is no device.
    static std::unique_ptr<MixerDevice> open(int channels, std::string& error);
    ~MixerDevice();
    MixerDevice(const MixerDevice&) = delete;
    MixerDevice& operator=(const MixerDevice&) = delete;

    /// Starts `sound` on a free channel at `gain` and `pan` (see set()), `offsetSeconds` in
    /// (ignored for loops, which start at the beginning). `token` identifies the voice.
    /// Returns the channel, or -1 when every channel is busy even after growing to the limit.
    /// `priority` 0 (most important) .. 255 decides which voice gives way when all are busy.
    int start(const AudioClip& sound, bool loop, double offsetSeconds, std::uint64_t token,
              float gain, float pan, int priority = 128);
    /// Whether `channel` still belongs to the voice `token` (a finished channel can be taken
    /// by a later voice).
    bool owns(int channel, std::uint64_t token) const;
    void stop(int channel, std::uint64_t token);
    /// gain 0..1, pan -1..1; paused holds the channel where it is.
    void set(int channel, std::uint64_t token, float gain, float pan, bool paused);
    /// Channels sounding now.
    int busyChannels() const;
    /// Voices stopped early to make room for a more important one.
    int voicesGivenWay() const { return givenWay_; }
    std::string describe() const;

  private:
    struct Pcm {
        std::shared_ptr<const std::vector<float>> source;  // keeps the cache key alive
        std::vector<Uint8> bytes;
    };
    struct Channel {
        std::uint64_t token = 0;
        Mix_Chunk chunk{};
        int volume = -1;
        int left = -1, right = -1;
        bool paused = false;
        int priority = 128;
        std::uint64_t order = 0;  ///< when it started, for giving way oldest first
    };
    MixerDevice(int frequency, Uint16 format, int channels, int mixChannels);
    const Pcm* pcmFor(const AudioClip& sound);
    int freeChannel();
    int channelGivingWay(int priority);
    static void postMix(void* self, Uint8* stream, int length);

    int frequency_;
    Uint16 format_;
    int outputChannels_;
    int frameBytes_;
    std::deque<Channel> channels_;  // a deque: chunks stay put while the mixer reads them
    int maxChannels_;
    std::unordered_map<const void*, Pcm> cache_;
    Limiter limiter_;  ///< touched only by the mixer's thread once the device runs
    std::uint64_t started_ = 0;
    int givenWay_ = 0;
};

}  // namespace platform
