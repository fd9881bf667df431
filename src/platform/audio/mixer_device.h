#pragma once
// The sound device through SDL2_mixer: opens the mixer, turns clips into the device's sample
// format once (cached per clip), and plays voices on mixer channels. Main thread only; the
// mixer reads the converted samples on its own thread, so they live as long as the device.
#include <SDL_mixer.h>

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/audio_clip.h"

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
    int start(const AudioClip& sound, bool loop, double offsetSeconds, std::uint64_t token,
              float gain, float pan);
    /// Whether `channel` still belongs to the voice `token` (a finished channel can be taken
    /// by a later voice).
    bool owns(int channel, std::uint64_t token) const;
    void stop(int channel, std::uint64_t token);
    /// gain 0..1, pan -1..1; paused holds the channel where it is.
    void set(int channel, std::uint64_t token, float gain, float pan, bool paused);
    /// Channels sounding now.
    int busyChannels() const;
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
    };
    MixerDevice(int frequency, Uint16 format, int channels, int mixChannels);
    const Pcm* pcmFor(const AudioClip& sound);
    int freeChannel();

    int frequency_;
    Uint16 format_;
    int outputChannels_;
    int frameBytes_;
    std::deque<Channel> channels_;  // a deque: chunks stay put while the mixer reads them
    int maxChannels_;
    std::unordered_map<const void*, Pcm> cache_;
};

}  // namespace platform
