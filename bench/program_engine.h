#pragma once
// An engine set up as `quiver --headless` runs, for the benchmarks of busy scenes: every
// module but drawing, or with drawing of every frame offscreen; the scene list read.
#include <memory>
#include <string>

#include "app/cli.h"
#include "app/modules.h"
#include "app/scenes.h"
#include "platform/audio/audio_module.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/navmesh/navigation_world.h"
#include "platform/physics/physics_world.h"
#include "platform/render/animation_module.h"
#include "platform/ui/ui_module.h"

namespace bench {

/// False with `error` set when a module or the scene list can't be had, or frames that
/// should be drawn are not.
inline bool startProgram(platform::Engine& e, bool draw, std::string& error) {
    using namespace platform;
    log::setQuietBelow(LogLevel::Error);
    e.assets().setRoot(QUIVER_ASSETS);
    if (draw) {
        app::Options o;
        o.headless = true;
        o.draw = true;
        if (!app::installModules(e, o, error)) return false;
        if (!app::drawsEveryFrame(e)) return error = "frames are not drawn", false;
    } else {
        app::addAssetLoaders(e.assets());
        e.addModule(std::make_unique<UIModule>(e));
        e.addModule(std::make_unique<PhysicsWorld>())
            .loadLayers(e.assets().root() / "physics_layers.json");
        e.addModule(std::make_unique<NavigationWorld>(e));
        e.addModule(std::make_unique<AnimationModule>());
        e.addModule(std::make_unique<AudioModule>(AudioOptions{.enabled = false}));
    }
    return app::installScenes(e, error);
}

}  // namespace bench
