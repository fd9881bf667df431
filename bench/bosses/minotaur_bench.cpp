// The busiest second of the Minotaur's fight, from the shipped arena: the twelve boars of a
// taunt chasing the hero while a ring of 20 cutting waves flies out, the boss itself acting
// and the hero shooting. One frame of game logic, physics and navigation, without and with
// drawing (offscreen), headless as in the tests.
#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

#include "bosses/minotaur/minotaur_controller.h"
#include "busiest_second.h"
#include "hero/unit_boss.h"

using namespace platform;

namespace {

using bench::kFrame;
using bench::kSecond;

constexpr int kArena = 11;
constexpr float kDrift = 0.2f;

struct Census {
    int boars = 0, waves = 0;
};
constexpr bench::Kind<Census> kKinds[] = {{"boars_least", &Census::boars},
                                          {"waves_least", &Census::waves}};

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
    if (!bench::openArena(state, e, kArena, draw)) return;
    Object* bossObject = e.find("MinotaurBoss");
    auto* boss = bossObject ? bossObject->getComponent<MinotaurController>() : nullptr;
    if (!boss || !boss->WildBoarPrefab || boss->spawnPointsEnemy.size() < 4) {
        state.SkipWithError("the arena has no hero or no Minotaur with its boars");
        return;
    }
    bossObject->getComponent<UnitBoss>()->currentHP = 1000000;
    for (int i = 0; i < 120; ++i) {  // two seconds of the fight before the first timed one
        bench::steer(e, kDrift);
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
        bench::steer(e, kDrift);
        e.frame(kFrame);
        bench::keepLeast(least, count(e), kKinds);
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
    bench::report(state, e, least, kKinds);
    state.counters["boar_walk"] = seconds ? walked / seconds : 0;
}

const int kTimed = bench::timeBothWays(BusiestSecond, 600);

}  // namespace

BENCHMARK_MAIN();
