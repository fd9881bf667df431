// The busiest second of the Minotaur's fight, from the shipped arena: the twelve boars of a
// taunt chasing the hero while a ring of 20 cutting waves flies out, the boss itself acting
// and the hero shooting. One frame of game logic, physics and navigation, without and with
// drawing (offscreen), headless as in the tests.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "app/cli.h"
#include "app/modules.h"
#include "app/scenes.h"
#include "bosses/minotaur/minotaur_controller.h"
#include "hero/unit.h"
#include "hero/unit_boss.h"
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

constexpr int kArena = 11;
constexpr float kFrame = 1.0f / 60;
constexpr int kSecond = 60;  // frames of one timed second

void steer(Engine& e) {
    const double t = e.time().unscaledTime;
    ScriptedInput& in = e.scriptedInput();
    in.active = true;
    in.attackDown = true;
    in.move = {static_cast<float>(std::cos(t * 0.9)), 0.2f};
}

struct Census {
    int boars = 0, waves = 0;
};

Census count(const Engine& e) {
    Census c;
    for (const auto& o : e.objects()) {
        if (o->removalRequested() || o->isTemplate()) continue;
        c.boars += o->name() == "Boar" && o->compareTag("Enemy");
        c.waves += o->name() == "CuttingWave";
    }
    return c;
}

/// Where each boar stands now.
std::vector<std::pair<Ref<Object>, Vec3>> boarPlaces(const Engine& e) {
    std::vector<std::pair<Ref<Object>, Vec3>> out;
    for (const auto& o : e.objects())
        if (!o->isTemplate() && o->name() == "Boar" && o->compareTag("Enemy"))
            out.emplace_back(Ref<Object>(*o), o->transform().position());
    return out;
}

/// Mean distance the boars of `from` have walked since, world units.
double meanWalk(const std::vector<std::pair<Ref<Object>, Vec3>>& from) {
    double sum = 0;
    int n = 0;
    for (const auto& [boar, at] : from) {
        if (!boar) continue;
        sum += distance(boar->transform().position(), at);
        ++n;
    }
    return n ? sum / n : 0;
}

/// The second's start: a taunt's twelve boars at the four spawn points and a ring of 20
/// leaving the boss, as the taunt and the cutting waves make them.
void startTheSecond(Engine& e, MinotaurController& boss) {
    for (const auto& o : e.objects())
        if ((o->name() == "Boar" || o->name() == "CuttingWave") && !o->isTemplate()) e.remove(*o);
    e.frame(kFrame);
    for (int i = 0; i < 12; ++i)
        e.instantiate(*boss.WildBoarPrefab.get(),
                      boss.spawnPointsEnemy[static_cast<size_t>(i % 4)]->transform().position(),
                      Quat{});
    boss.SpawnProjectile(20);
}

void BusiestSecond(benchmark::State& state, bool draw) {
    Engine e;
    std::string error;
    if (!bench::startProgram(e, draw, error)) return state.SkipWithError(error.c_str());
    Random::seed(5);
    e.loadScene(kArena);
    e.frame(kFrame);
    Object* hero = e.findWithTag("Player");
    Object* bossObject = e.find("MinotaurBoss");
    auto* boss = bossObject ? bossObject->getComponent<MinotaurController>() : nullptr;
    if (!hero || !boss || !boss->WildBoarPrefab || boss->spawnPointsEnemy.size() < 4) {
        state.SkipWithError("the arena has no hero or no Minotaur with its boars");
        return;
    }
    hero->getComponent<Unit>()->currentHP = 1000000;  // the fight must go on all along
    bossObject->getComponent<UnitBoss>()->currentHP = 1000000;
    for (int i = 0; i < 120; ++i) {  // two seconds of the fight before the first timed one
        steer(e);
        e.frame(kFrame);
    }
    Census least{1000, 1000};
    int frame = 0;
    double walked = 0;  // the boars' mean walk in each timed second, summed
    std::vector<std::pair<Ref<Object>, Vec3>> places;
    for (auto _ : state) {
        if (frame % kSecond == 0) {
            state.PauseTiming();
            startTheSecond(e, *boss);
            places = boarPlaces(e);
            state.ResumeTiming();
        }
        steer(e);
        e.frame(kFrame);
        const Census now = count(e);
        least.boars = std::min(least.boars, now.boars);
        least.waves = std::min(least.waves, now.waves);
        if (++frame % kSecond == 0) walked += meanWalk(places);
    }
    // Every timed frame must be one of the busy second: most boars still up and the ring
    // still out (the waves that meet a wall or the hero end there).
    if (least.boars < 8 || least.waves < 8)
        state.SkipWithError("not the busiest second: the boars or the ring thinned out");
    const int seconds = frame / kSecond;
    // Chasing boars walk about their speed each second; standing ones would cost nothing.
    if (seconds == 0 || walked / seconds < 0.8)
        state.SkipWithError("not the busiest second: the boars are not chasing");
    state.counters["boars_least"] = least.boars;
    state.counters["waves_least"] = least.waves;
    state.counters["boar_walk"] = seconds ? walked / seconds : 0;
    state.counters["objects"] = static_cast<double>(e.objectCount());
}

void LogicPhysicsNavigation(benchmark::State& s) {
    BusiestSecond(s, false);
}
void WithDrawing(benchmark::State& s) {
    BusiestSecond(s, true);
}
BENCHMARK(LogicPhysicsNavigation)->Iterations(600)->Unit(benchmark::kMillisecond);
BENCHMARK(WithDrawing)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
