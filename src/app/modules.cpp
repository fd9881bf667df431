#include "app/modules.h"

#include <SDL.h>

#include <cstdlib>
#include <string>

#include "platform/core/log.h"

namespace app {
namespace {
// SDL falls back to its offscreen driver when no display answers; a player asked for a window.
bool hasRealDisplay() {
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if (asked && driver == asked) return true;
    return driver != "offscreen" && driver != "dummy" && driver != "evdev";
}
}  // namespace

bool installModules(platform::Engine& /*engine*/, const Options& options, std::string& error) {
    if (options.headless) {
        // Offscreen drawing and no sound device: the same frames, nothing on screen.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || SDL_GetNumVideoDisplays() < 1 ||
        (!options.headless && !hasRealDisplay())) {
        error = "no display found: run with --headless to play without a window";
        return false;
    }
    return true;
}

bool saveScreenshot(platform::Engine& /*engine*/, const std::string& path) {
    platform::log::error("cannot save \"" + path + "\": nothing is drawn yet");
    return false;
}

}  // namespace app
