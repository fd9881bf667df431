#pragma once
// A sound clip: mono samples at a fixed rate. Copies are cheap and share the samples, so a
// playing voice can keep its clip alive without copying sound data.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class AudioClip {
  public:
    static constexpr int kSampleRate = 44100;  ///< samples per second of every clip

    AudioClip() = default;
    /// `samples` are mono at kSampleRate, each in [-1, 1].
    AudioClip(std::string name, std::vector<float> samples)
        : name_(std::move(name)),
          samples_(std::make_shared<const std::vector<float>>(std::move(samples))) {}

    const std::string& name() const { return name_; }
    /// Length in seconds.
    float duration() const {
        return static_cast<float>(sampleCount()) / static_cast<float>(kSampleRate);
    }
    std::size_t sampleCount() const { return samples_ ? samples_->size() : 0; }
    const std::vector<float>& samples() const { return samples_ ? *samples_ : empty(); }
    /// The shared sample data (null for an empty clip); its address identifies the sound.
    const std::shared_ptr<const std::vector<float>>& sharedSamples() const { return samples_; }
    bool sameSound(const AudioClip& o) const { return samples_ == o.samples_; }

  private:
    static const std::vector<float>& empty() {
        static const std::vector<float> none;
        return none;
    }
    std::string name_;
    std::shared_ptr<const std::vector<float>> samples_;
};

}  // namespace platform
