#pragma once
// The audio module: owns the mixer and plays what the audio sources say they play. At the
// end of every frame it starts the voices that became due, stops those that ended or whose
// source went, and sets each voice's volume and pan (spatial sources by their distance from
// the listener: the object tagged "MainCamera", or the origin when there is none).
//
// Copies of one clip that start within kCopyWindow of each other would add in phase (eight
// deaths in one frame sound like one very loud death): each further copy is quieter and
// starts a few milliseconds into the clip, and past kMaxCopies they are merged into the
// ones already sounding. Sounds that find every voice busy and nothing less important to
// replace are dropped; the module counts both and says so in the log when it ends.
//
// Without a sound device (options.enabled false, or none present) it says so once in the log
// and the game runs silently; the sources keep their state exactly as with sound.
#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/core/math.h"
#include "platform/core/module.h"
#include "platform/core/ref.h"

namespace platform {

class AssetStore;
class Engine;
class MixerDevice;

struct AudioOptions {
    bool enabled = true;          ///< false: no device at all (headless runs)
    int voices = 32;              ///< mixer channels at start [1, 256]; grows to 4x when full
    bool muteOnFocusLoss = true;  ///< silence while the window is in the background
};

class AudioModule : public Module {
  public:
    explicit AudioModule(const AudioOptions& options = {});
    ~AudioModule() override;
    AudioModule(const AudioModule&) = delete;
    AudioModule& operator=(const AudioModule&) = delete;

    /// Adds the clip loaders (clip_loader.h) to the engine's assets and the module to the
    /// engine. Returns the module.
    static AudioModule& install(Engine& engine, const AudioOptions& options = {});

    bool hasDevice() const { return device_ != nullptr; }

    /// Silences every sound while set (the game sets it on focus loss, and so does the
    /// module itself with muteOnFocusLoss). Takes effect at the end of the frame.
    void setMasterMute(bool mute) { masterMute_ = mute; }
    bool masterMute() const { return masterMute_ || focusLost_.load(); }
    /// A gain over every sound, 0..1. Takes effect at the end of the frame.
    void setMasterVolume(float volume) { masterVolume_ = clamp01(volume); }
    float masterVolume() const { return masterVolume_; }

    /// A gain over the sources of one bus, 0..1 (the player's music and effects settings).
    /// Takes effect at the end of the frame.
    void setBusVolume(AudioBus bus, float volume) { busVolume_[index(bus)] = clamp01(volume); }
    float busVolume(AudioBus bus) const { return busVolume_[index(bus)]; }

    /// Where the last frame heard from (x-y plane).
    Vec2 listener() const { return listener_; }
    /// Voices on the mixer after the last frame (0 without a device).
    int voicesOnDevice() const;

    static constexpr double kCopyWindow = 0.05;  ///< seconds of real time
    static constexpr int kMaxCopies = 4;         ///< copies of one clip within the window
    struct Counts {
        int dropped = 0;  ///< found no voice
        int gaveWay = 0;  ///< stopped early for a more important sound
        int merged = 0;   ///< copies past kMaxCopies, not started
    };
    Counts counts() const;

    void endOfFrame(Engine& engine) override;

  private:
    /// Sources register themselves when created; ones made before the module are found at
    /// its first frame.
    friend class AudioSource;
    void attach(AudioSource& source);

    struct DeviceVoice {
        Ref<AudioSource> owner;
        std::uint64_t voice = 0;  ///< the source's voice id
        std::uint64_t token = 0;  ///< ours, unique for the module's life
        int channel = -1;         ///< -1 once the channel ended or went to another voice
    };
    void attachExisting(Engine& engine);
    Vec2 findListener(Engine& engine) const;
    void updateVoices();
    void startDueVoices();
    bool started(const AudioSource& source, std::uint64_t voice) const;
    struct Mix {
        float gain, pan;
    };
    Mix mixOf(const AudioSource& source, float volumeScale) const;
    struct RecentStart {
        const void* sound;
        double time;
    };
    int copiesSoundingSince(const void* sound, double now);

    std::vector<RecentStart> recent_;
    Counts counts_;
    double now_ = 0;

    std::unique_ptr<MixerDevice> device_;
    bool watching_ = false;
    bool attachedExisting_ = false;
    bool masterMute_ = false;
    std::atomic<bool> focusLost_{false};
    float masterVolume_ = 1;
    static constexpr std::size_t index(AudioBus bus) { return static_cast<std::size_t>(bus); }
    std::array<float, 2> busVolume_{1, 1};
    Vec2 listener_{};
    std::vector<Ref<AudioSource>> sources_;
    std::vector<DeviceVoice> voices_;
    std::uint64_t nextToken_ = 1;
};

}  // namespace platform
