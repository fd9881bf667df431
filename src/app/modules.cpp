#include "app/modules.h"

#include <SDL.h>

#include <cstdlib>
#include <string>
#include <tuple>

#include "platform/audio/audio_module.h"
#include "platform/audio/clip_loader.h"
#include "platform/core/log.h"
#include "platform/input/input_module.h"
#include "platform/navmesh/nav_debug_view.h"
#include "platform/navmesh/navigation_world.h"
#include "platform/physics/physics_world.h"
#include "platform/render/animation_module.h"
#include "platform/render/render_module.h"
#include "platform/ui/localization.h"
#include "platform/ui/ui_module.h"

namespace app {
namespace {

// SDL falls back to its offscreen driver when no display answers; a player asked for a window.
bool hasRealDisplay() {
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if (asked && driver == asked) return true;
    return driver != "offscreen" && driver != "dummy" && driver != "evdev";
}

bool startVideo(const Options& options, std::string& error) {
    if (options.headless) {
        // Offscreen drawing and no sound device: the same frames, nothing on screen.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || SDL_GetNumVideoDisplays() < 1 ||
        (!options.headless && !hasRealDisplay())) {
        error = "no display found: run with --headless to play without a window";
        return false;
    }
    return true;
}

}  // namespace

void addAssetLoaders(platform::AssetStore& assets) {
    platform::addRenderLoaders(assets);
    platform::addAudioLoaders(assets);
    platform::addPhraseLoader(assets);
}

void addPlayModules(platform::Engine& engine, bool sound) {
    using namespace platform;
    engine.addModule(std::make_unique<UIModule>(engine));
    auto& physics = engine.addModule(std::make_unique<PhysicsWorld>());
    physics.loadLayers(engine.assets().root() / "physics_layers.json");
    engine.addModule(std::make_unique<NavigationWorld>(engine));
    engine.addModule(std::make_unique<AnimationModule>());
    AudioOptions audio;
    audio.enabled = sound;
    engine.addModule(std::make_unique<AudioModule>(audio));
}

bool installModules(platform::Engine& engine, const Options& options, std::string& error) {
    using namespace platform;
    if (!startVideo(options, error)) return false;
    addAssetLoaders(engine.assets());
    // Nobody hears a headless run: its ambience loops need not be made.
    if (options.headless) addAudioLoaders(engine.assets(), true);

    // The order here is the order of module calls within each step of a frame: input is
    // read before physics, drawing of the world before the interface's screen layers.
    auto& input = engine.addModule(std::make_unique<InputModule>(engine));
    // The game hears focus changes too: it pauses when the player looks away.
    input.setFocusHandler([&engine](bool focused) { engine.announceFocus(focused); });
    addPlayModules(engine, !options.headless);  // the interface listens to the input module

    RenderOptions render;
    render.headless = options.headless;
    std::tie(render.windowWidth, render.windowHeight) = windowSizeFor(options, engine.prefs());
    render.fullscreen = engine.prefs().getInt("WindowFullscreen", 0) != 0;
    auto renderer = RenderModule::create(render, error);
    if (!renderer) return false;
    RenderModule& drawing = engine.addModule(std::move(renderer));
    // Headless frames are drawn only when asked: a screenshot draws its one frame itself.
    drawing.setDrawing(!options.headless || options.draw);
    if (options.navDebug) showNavDebugView(engine);
    return true;
}

std::pair<int, int> windowSizeFor(const Options& options, const platform::PreferenceStore& prefs) {
    if (options.windowSize) return *options.windowSize;
    // Headless pictures are the same on every machine, whatever window was last opened there.
    if (options.headless) return {1280, 720};
    const int w = prefs.getInt("WindowWidth", 1280), h = prefs.getInt("WindowHeight", 720);
    const auto fits = [](int v) { return v >= kLeastWindowSide && v <= kMostWindowSide; };
    if (fits(w) && fits(h)) return {w, h};
    platform::log::warning("the stored window size " + std::to_string(w) + "x" + std::to_string(h) +
                           " is out of range; the window opens at 1280x720");
    return {1280, 720};
}

void rememberWindow(platform::Engine& engine) {
    auto* render = engine.module<platform::RenderModule>();
    if (!render || render->headless()) return;
    // A full-screen window's size is the desktop's: keep the windowed size for next time.
    if (engine.prefs().getInt("WindowFullscreen", 0) != 0) return;
    const platform::Vec2 size = render->windowSize();
    if (size.x < 1 || size.y < 1) return;
    engine.prefs().setInt("WindowWidth", static_cast<int>(size.x));
    engine.prefs().setInt("WindowHeight", static_cast<int>(size.y));
}

bool drawsEveryFrame(const platform::Engine& engine) {
    auto* render = engine.module<platform::RenderModule>();
    return render && render->drawing();
}

bool saveScreenshot(platform::Engine& engine, const std::string& path) {
    auto* render = engine.module<platform::RenderModule>();
    if (!render) {
        platform::log::error("cannot save \"" + path + "\": nothing is drawn");
        return false;
    }
    return render->screenshot(path);
}

}  // namespace app
