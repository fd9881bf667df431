#pragma once
// An engine set up as `quiver --headless` runs, for the benchmarks of busy scenes and whole
// runs: the program's own modules, or every module but input and drawing; the scene list read.
#include <string>

#include "app/cli.h"
#include "app/modules.h"
#include "app/scenes.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace bench {

/// The program as `quiver --headless` starts it (with `--draw` when `draw`): every module it
/// installs and the scene list. False with `error` set when one of them can't be had.
inline bool startWholeProgram(platform::Engine& e, bool draw, std::string& error) {
    using namespace platform;
    log::setQuietBelow(LogLevel::Error);
    e.assets().setRoot(QUIVER_ASSETS);
    app::Options o;
    o.headless = true;
    o.draw = draw;
    return app::installModules(e, o, error) && app::installScenes(e, error);
}

/// Without `draw`, every module but input and drawing; with it, the whole program drawing
/// every frame offscreen. False with `error` set when a module or the scene list can't be
/// had, or frames that should be drawn are not.
inline bool startProgram(platform::Engine& e, bool draw, std::string& error) {
    using namespace platform;
    if (draw) {
        if (!startWholeProgram(e, true, error)) return false;
        if (!app::drawsEveryFrame(e)) return error = "frames are not drawn", false;
        return true;
    }
    log::setQuietBelow(LogLevel::Error);
    e.assets().setRoot(QUIVER_ASSETS);
    app::addAssetLoaders(e.assets());
    app::addPlayModules(e, false);
    return app::installScenes(e, error);
}

}  // namespace bench
