#include "app/frame_clock.h"

#include <SDL.h>

namespace app {

FrameClock::FrameClock(bool fixed) : fixed_(fixed) {
    last_ = SDL_GetPerformanceCounter();
}

float FrameClock::next(int targetFps) {
    if (fixed_) return static_cast<float>(1.0 / 60.0);
    const double target = 1.0 / (targetFps > 0 ? targetFps : 60);
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    double elapsed = static_cast<double>(SDL_GetPerformanceCounter() - last_) / freq;
#ifdef __EMSCRIPTEN__
    (void)target;  // a browser paces the frames itself, and a wait there would only spin
#else
    if (elapsed < target) {
        SDL_Delay(static_cast<Uint32>((target - elapsed) * 1000.0));
        elapsed = static_cast<double>(SDL_GetPerformanceCounter() - last_) / freq;
    }
#endif
    last_ = SDL_GetPerformanceCounter();
    return static_cast<float>(elapsed);
}

}  // namespace app
