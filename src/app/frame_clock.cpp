#include "app/frame_clock.h"

#include <SDL.h>

namespace app {

FrameClock::FrameClock(bool fixed, int targetFps)
    : fixed_(fixed), targetSeconds_(1.0 / (targetFps > 0 ? targetFps : 60)) {
    last_ = SDL_GetPerformanceCounter();
}

float FrameClock::next() {
    if (fixed_) return static_cast<float>(1.0 / 60.0);
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    double elapsed = static_cast<double>(SDL_GetPerformanceCounter() - last_) / freq;
    if (elapsed < targetSeconds_) {
        SDL_Delay(static_cast<Uint32>((targetSeconds_ - elapsed) * 1000.0));
        elapsed = static_cast<double>(SDL_GetPerformanceCounter() - last_) / freq;
    }
    last_ = SDL_GetPerformanceCounter();
    return static_cast<float>(elapsed);
}

}  // namespace app
