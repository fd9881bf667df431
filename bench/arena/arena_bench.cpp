// The busiest stretch of a sand arena: Sand 4 from its files, a wave chasing the hero, arrows
// in flight, drops on the ground. One frame of game logic, physics and navigation, without
// and with drawing (offscreen), headless as in the tests.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>

#include "app/cli.h"
#include "app/modules.h"
#include "app/scenes.h"
#include "platform/audio/audio_module.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/input/input_module.h"
#include "platform/navmesh/navigation_world.h"
#include "platform/physics/physics_world.h"
#include "platform/render/animation_module.h"
#include "platform/ui/ui_module.h"

using namespace platform;

namespace {

constexpr int kSand4 = 5;

void installWithoutDrawing(Engine& e) {
    app::addAssetLoaders(e.assets());
    e.addModule(std::make_unique<InputModule>(e));
    e.addModule(std::make_unique<UIModule>(e));
    e.addModule(std::make_unique<PhysicsWorld>())
        .loadLayers(e.assets().root() / "physics_layers.json");
    e.addModule(std::make_unique<NavigationWorld>(e));
    e.addModule(std::make_unique<AnimationModule>());
    e.addModule(std::make_unique<AudioModule>(AudioOptions{.enabled = false}));
}

/// Loads Sand 4 and plays it with the attack held until a wave is on the field.
void startFight(Engine& e) {
    std::string error;
    app::installScenes(e, error);
    Random::seed(11);
    e.loadScene(kSand4);
    e.scriptedInput().active = true;
    e.scriptedInput().attackDown = true;
    for (int i = 0; i < 60 * 11; ++i) e.frame(1.0f / 60);
}

void Frames(benchmark::State& state, bool draw) {
    log::setQuietBelow(LogLevel::Error);
    Engine e;
    e.assets().setRoot(QUIVER_ASSETS);
    if (draw) {
        app::Options o;
        o.headless = true;
        std::string error;
        if (!app::installModules(e, o, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
    } else {
        installWithoutDrawing(e);
    }
    startFight(e);
    size_t enemies = 0, most = 0, frames = 0;
    for (auto _ : state) {
        e.frame(1.0f / 60);
        const size_t now = e.findAllWithTag("Enemy").size();
        enemies += now;
        most = std::max(most, now);
        ++frames;
    }
    state.counters["enemies"] = static_cast<double>(enemies) / static_cast<double>(frames);
    state.counters["most"] = static_cast<double>(most);
    state.counters["objects"] = static_cast<double>(e.objectCount());
}

void LogicPhysicsNavigation(benchmark::State& s) {
    Frames(s, false);
}
void WithDrawing(benchmark::State& s) {
    Frames(s, true);
}
BENCHMARK(LogicPhysicsNavigation)->Iterations(600)->Unit(benchmark::kMillisecond);
BENCHMARK(WithDrawing)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
