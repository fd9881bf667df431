#pragma once
// Which engine modules the program installs, and in which order (the order of the frame
// loop's module calls within one step).
#include <string>
#include <utility>

#include "app/cli.h"
#include "platform/core/engine.h"

namespace app {

/// Installs every module the options ask for. Returns false with `error` set (one line) when
/// something the game can't run without is unavailable, such as the display.
bool installModules(platform::Engine& engine, const Options& options, std::string& error);

/// The asset loaders of every module (sprites, animations, clips, phrases); they need no
/// window, so `--check` uses them too.
void addAssetLoaders(platform::AssetStore& assets);

/// The modules a scene plays with, in the frame's order: interface, physics (with the layers
/// file), navigation, animation and sound (silent unless `sound`). No input and no drawing:
/// the program adds those around them; headless tests and benchmarks run with these alone.
void addPlayModules(platform::Engine& engine, bool sound);

/// The size the window (or the headless picture) opens at: --window-size, else 1280 x 720
/// when headless, else the size stored when the last window closed (1280 x 720 when none is
/// stored or the stored one is out of range, with a warning).
std::pair<int, int> windowSizeFor(const Options& options, const platform::PreferenceStore& prefs);

/// Stores the window's size so the next start opens it the same.
void rememberWindow(platform::Engine& engine);

/// Whether each frame is drawn (a window, or --draw); headless runs draw only screenshots.
bool drawsEveryFrame(const platform::Engine& engine);

/// Saves a screenshot of the last drawn frame; false with a logged error if it can't.
bool saveScreenshot(platform::Engine& engine, const std::string& path);

}  // namespace app
