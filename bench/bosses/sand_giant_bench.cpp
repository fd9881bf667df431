// The busiest second of the Sand Giant's fight, from the shipped arena: a trap volley falling
// on the patches of the one before, meteors landing and new markers, mummies chasing the hero
// and both emitters firing. One frame of game logic, physics and navigation, without and with
// drawing (offscreen), headless as in the tests.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "app/cli.h"
#include "app/modules.h"
#include "app/scenes.h"
#include "hero/unit.h"
#include "platform/audio/audio_module.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/navmesh/navigation_world.h"
#include "platform/physics/physics_world.h"
#include "platform/render/animation_module.h"
#include "platform/ui/ui_module.h"

#include "program_engine.h"

using namespace platform;

namespace {

constexpr int kArena = 6;
constexpr float kFrame = 1.0f / 60;
/// The second timed: the third volley's patches and the fourth volley, the second three
/// meteors coming down, the third pair of mummies on the field.
constexpr double kBusiestFrom = 11.0;

void steer(Engine& e) {
    const double t = e.time().unscaledTime;
    ScriptedInput& in = e.scriptedInput();
    in.active = true;
    in.attackDown = true;
    in.move = {static_cast<float>(std::cos(t * 0.9)), -0.3f};
}

struct Census {
    int traps = 0, markers = 0, meteors = 0, mummies = 0, bullets = 0;
};

Census count(const Engine& e) {
    Census c;
    for (const auto& o : e.objects()) {
        if (o->removalRequested()) continue;
        const std::string& n = o->name();
        c.traps += n == "SandTrap";
        c.markers += n == "MeteorMarker";
        c.meteors += n == "Meteor";
        c.mummies += n == "Mummy" && o->compareTag("Enemy");
        c.bullets += n == "SandBullet";
    }
    return c;
}

void BusiestSecond(benchmark::State& state, bool draw) {
    Engine e;
    std::string error;
    if (!bench::startProgram(e, draw, error)) return state.SkipWithError(error.c_str());
    Random::seed(5);
    e.loadScene(kArena);
    e.frame(kFrame);
    Object* hero = e.findWithTag("Player");
    if (!hero) {
        state.SkipWithError("the arena made no hero");
        return;
    }
    hero->getComponent<Unit>()->currentHP = 1000000;  // the fight must go on for the whole second
    const double start = e.time().unscaledTime;
    while (e.time().unscaledTime - start < kBusiestFrom) {
        steer(e);
        e.frame(kFrame);
    }
    const Census before = count(e);
    if (!before.traps || !before.markers || !before.mummies || !before.bullets) {
        state.SkipWithError("not the busiest second: a kind of piece is missing");
        return;
    }
    Census most;
    for (auto _ : state) {
        steer(e);
        e.frame(kFrame);
        const Census now = count(e);
        most.traps = std::max(most.traps, now.traps);
        most.markers = std::max(most.markers, now.markers);
        most.meteors = std::max(most.meteors, now.meteors);
        most.mummies = std::max(most.mummies, now.mummies);
        most.bullets = std::max(most.bullets, now.bullets);
    }
    if (!most.meteors) state.SkipWithError("no meteor fell in the timed second");
    state.counters["traps"] = most.traps;
    state.counters["markers"] = most.markers;
    state.counters["meteors"] = most.meteors;
    state.counters["mummies"] = most.mummies;
    state.counters["bullets"] = most.bullets;
    state.counters["objects"] = static_cast<double>(e.objectCount());
}

void LogicPhysicsNavigation(benchmark::State& s) {
    BusiestSecond(s, false);
}
void WithDrawing(benchmark::State& s) {
    BusiestSecond(s, true);
}
BENCHMARK(LogicPhysicsNavigation)->Iterations(60)->Unit(benchmark::kMillisecond);
BENCHMARK(WithDrawing)->Iterations(60)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
