// Costs of the navigation layer in the measured arena: the bake, one crowd update through
// our layer against the same work done with DetourCrowd directly, and a whole physics step.
#include <benchmark/benchmark.h>

#include "arena.h"
#include "platform/navmesh/navigation_world.h"
#include "platform/physics/physics_world.h"
#include "raw_crowd.h"

namespace navbench {
namespace {

using platform::AvoidanceQuality;

void Bake(benchmark::State& state) {
    testkit::TestEngine t{kStep};
    auto& world = platform::NavigationWorld::install(t.engine());
    buildArena(t.engine(), static_cast<float>(state.range(0)) / 100.0f);
    t.step();
    for (auto _ : state) {
        world.markDirty();
        world.ensureMesh();
        state.PauseTiming();
        t->frame(0);  // the removed blocks go at frame end
        state.ResumeTiming();
    }
    state.counters["polygons"] = world.bakeStats().polygons;
}
BENCHMARK(Bake)->Arg(10)->Arg(5)->Unit(benchmark::kMillisecond);

// Raw DetourCrowd at the library's defaults, a path request per agent every step.
void RawDefaults(benchmark::State& state) {
    auto mesh = bakeArenaMesh(0.1f);
    RawCrowd crowd(*mesh, spawnPoints(static_cast<int>(state.range(0))), -1);
    long step = 0;
    for (auto _ : state) crowd.step(heroAt(++step));
    state.counters["meanDistance"] = crowd.meanDistanceTo(heroAt(step));
}
BENCHMARK(RawDefaults)->Arg(50)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond);

// Raw DetourCrowd doing the layer's work: the same avoidance level and re-planning rule.
void RawSameWork(benchmark::State& state) {
    auto mesh = bakeArenaMesh(0.1f);
    RawCrowd crowd(*mesh, spawnPoints(static_cast<int>(state.range(0))),
                   static_cast<int>(state.range(1)) - 1);
    long step = 0;
    for (auto _ : state) crowd.step(heroAt(++step));
    state.counters["meanDistance"] = crowd.meanDistanceTo(heroAt(step));
}

// One crowd update through our layer: destinations set on the components, then the
// navigation step (sync, DetourCrowd update, transforms follow).
void Layer(benchmark::State& state) {
    testkit::TestEngine t{kStep};
    auto& world = platform::NavigationWorld::install(t.engine());
    buildArena(t.engine(), 0.1f);
    const auto agents = addAgents(t.engine(), static_cast<int>(state.range(0)),
                                  static_cast<AvoidanceQuality>(state.range(1)), false);
    t.step();
    long step = 0;
    for (auto _ : state) {
        const platform::Vec2 p = heroAt(++step);
        for (platform::NavMeshAgent* a : agents) a->setDestination({p.x, p.y, 0});
        world.navigation(t.engine(), kStep);
    }
    float sum = 0;
    for (platform::NavMeshAgent* a : agents)
        sum += platform::distance(a->transform().position().xy(), heroAt(step));
    state.counters["meanDistance"] = sum / static_cast<float>(agents.size());
}

void Pairs(benchmark::internal::Benchmark* b) {
    for (int quality : {1, 4})  // Low, High
        for (int n : {50, 200, 1000}) b->Args({n, quality});
    b->Unit(benchmark::kMillisecond);
}
BENCHMARK(RawSameWork)->Apply(Pairs);
BENCHMARK(Layer)->Apply(Pairs);

// A whole frame of one physics step: chasers setting destinations, the physics world with a
// box collider per enemy, and the crowd.
void WholeStep(benchmark::State& state) {
    testkit::TestEngine t{kStep};
    t->addModule(std::make_unique<platform::PhysicsWorld>());
    platform::NavigationWorld::install(t.engine());
    buildArena(t.engine(), 0.1f);
    addAgents(t.engine(), static_cast<int>(state.range(0)),
              static_cast<AvoidanceQuality>(state.range(1)), true);
    t.step();
    for (auto _ : state) t.step();
}
BENCHMARK(WholeStep)->Args({200, 1})->Args({200, 4})->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace navbench

BENCHMARK_MAIN();
