/*
 * Watches SDL's events for the full-screen keys while a WindowKeys object lives, switches the
 * window and notes the choice in the engine's preferences.
 */
#include "app/window_keys.h"

#include <SDL.h>

namespace app {
namespace {

// SDL ignores an event watch's return value, so the key press still reaches the game. Repeats are
// skipped, or holding F11 would flicker between modes.
int onEvent(void* data, SDL_Event* event) {
    if (event->type != SDL_KEYDOWN || event->key.repeat) return 1;
    const SDL_Keycode key = event->key.keysym.sym;
    const bool alt = (event->key.keysym.mod & KMOD_ALT) != 0;
    if (key != SDLK_F11 && !(alt && (key == SDLK_RETURN || key == SDLK_KP_ENTER))) return 1;
    SDL_Window* window = SDL_GetWindowFromID(event->key.windowID);
    if (!window) return 1;
    const bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    static_cast<platform::Engine*>(data)->prefs().setInt("WindowFullscreen", full ? 0 : 1);
    return 1;
}

}  // namespace

WindowKeys::WindowKeys(platform::Engine& engine) : engine_(engine) {
    SDL_AddEventWatch(onEvent, &engine_);
}

// SDL finds the watch by callback and pointer together, so both must match those of the
// constructor.
WindowKeys::~WindowKeys() {
    SDL_DelEventWatch(onEvent, &engine_);
}

}  // namespace app
