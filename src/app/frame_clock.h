#pragma once
// Frame pacing: a fixed duration when headless, real time (capped to the target frame
// rate) with a window.
#include <cstdint>

namespace app {

class FrameClock {
  public:
    FrameClock(bool fixed, int targetFps);
    /// Waits as needed for the target rate and returns the seconds this frame took.
    float next();

  private:
    bool fixed_;
    double targetSeconds_;
    std::uint64_t last_ = 0;
};

}  // namespace app
