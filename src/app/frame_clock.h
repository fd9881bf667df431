#pragma once
// Frame pacing: a fixed duration when headless, real time (capped to the target frame
// rate) with a window. The target is the engine's, read at every frame, so a component that
// sets it (FPSManager) is heard from the next frame on.
#include <cstdint>

namespace app {

class FrameClock {
  public:
    explicit FrameClock(bool fixed);
    /// Waits as needed for `targetFps` (60 when not positive) and returns the seconds this
    /// frame took.
    float next(int targetFps);

  private:
    bool fixed_;
    std::uint64_t last_ = 0;
};

}  // namespace app
