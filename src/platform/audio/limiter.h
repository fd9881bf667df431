#pragma once
// The last stage of the mix: a peak limiter that keeps the sum of every voice under full
// scale. It reacts at once to a peak (no sample ever passes the ceiling) and lets the gain
// recover slowly, so a burst of loud sounds is turned down as a whole instead of being cut
// into a buzz. It runs on the mixer's own thread, over the float samples the mixer made.
#include <span>

namespace platform {

class Limiter {
  public:
    /// `ceiling` is the largest magnitude let through (0..1); `releaseSeconds` how long
    /// the gain takes to come most of the way back; `rate` frames per second.
    Limiter(float ceiling, float releaseSeconds, int rate);

    /// Limits interleaved frames of `channels` samples in place; every channel of a frame
    /// gets the same gain, so the stereo image holds.
    void process(std::span<float> samples, int channels);

    /// The gain applied to the last frame (1 when nothing needed limiting).
    float gain() const { return gain_; }
    float ceiling() const { return ceiling_; }

  private:
    float ceiling_;
    float release_;  ///< per-frame step of the gain back towards 1
    float gain_ = 1;
};

}  // namespace platform
