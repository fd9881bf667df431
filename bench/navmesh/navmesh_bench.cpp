// Costs of the navigation layer in the measured arena: the bake, one crowd update through
// our layer against the same work done with DetourCrowd directly, and a whole physics step.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include <box2d/box2d.h>

#include "arena.h"
#include "interleave.h"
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

// Our layer against DetourCrowd doing the same work, in one run: both crowds from the same
// spawn points chase the same point through the same fixed steps, in 12 interleaved blocks of
// 20 steps.
void CrowdOursOverRaw(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const auto quality = static_cast<AvoidanceQuality>(state.range(1));
    testkit::TestEngine t{kStep};
    auto& world = platform::NavigationWorld::install(t.engine());
    buildArena(t.engine(), 0.1f);
    const auto agents = addAgents(t.engine(), n, quality, false);
    t.step();
    auto mesh = bakeArenaMesh(0.1f);
    RawCrowd raw(*mesh, spawnPoints(n), static_cast<int>(state.range(1)) - 1);
    long oursStep = 0, rawStep = 0;
    auto ours = [&] {
        const platform::Vec2 p = heroAt(++oursStep);
        for (platform::NavMeshAgent* a : agents) a->setDestination({p.x, p.y, 0});
        world.navigation(t.engine(), kStep);
    };
    bench::Interleaved r;
    for (auto _ : state)
        r = bench::interleave(
            ours, [&] { raw.step(heroAt(++rawStep)); }, 12, 20);
    bench::report(state, r);
}
BENCHMARK(CrowdOursOverRaw)->Apply(Pairs)->Iterations(1);

// A whole frame of one physics step: chasers setting destinations, kinematic bodies with a
// box collider per enemy in the physics world, and the crowd. Every step is timed on its own,
// so the median and the 99th percentile say whether some steps stall.
void WholeStep(benchmark::State& state) {
    testkit::TestEngine t{kStep};
    t->addModule(std::make_unique<platform::PhysicsWorld>());
    platform::NavigationWorld::install(t.engine());
    buildArena(t.engine(), 0.1f);
    addAgents(t.engine(), static_cast<int>(state.range(0)),
              static_cast<AvoidanceQuality>(state.range(1)), true);
    t.step();
    std::vector<double> steps;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        t.step();
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
        steps.push_back(ms);
        state.SetIterationTime(ms / 1000);
    }
    std::sort(steps.begin(), steps.end());
    const double median = steps[steps.size() / 2];
    const double p99 = steps[std::min(steps.size() - 1, steps.size() * 99 / 100)];
    state.counters["median_ms"] = median;
    state.counters["p99_ms"] = p99;
    state.counters["p99_over_median"] = p99 / median;
}
BENCHMARK(WholeStep)
    ->Args({200, 1})
    ->Args({200, 4})
    ->Args({400, 1})
    ->Args({1000, 1})
    ->Iterations(1000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The same whole step done with Box2D and DetourCrowd directly: the crowd chases, each enemy's
// kinematic box is moved to where its agent went, and the world steps with the 30 crates.
class RawWholeStep {
  public:
    RawWholeStep(int n, int quality)
        : mesh_(bakeArenaMesh(0.1f)), crowd_(*mesh_, spawnPoints(n), quality) {
        for (int i = 0; i < 6; ++i)
            for (int j = 0; j < 5; ++j) {
                b2BodyDef def;
                def.position.Set(-7.5f + 3.0f * i, -4.4f + 2.2f * j);
                def.angle = static_cast<float>((i * 5 + j) % 4) * 20.0f * 3.1415927f / 180;
                b2PolygonShape box;
                box.SetAsBox(0.6f, 0.35f);
                world_.CreateBody(&def)->CreateFixture(&box, 0);
            }
        for (platform::Vec2 p : spawnPoints(n)) {
            b2BodyDef def;
            def.type = b2_kinematicBody;
            def.position.Set(p.x, p.y);
            def.fixedRotation = true;
            b2PolygonShape box;
            box.SetAsBox(0.2f, 0.2f);
            bodies_.push_back(world_.CreateBody(&def));
            bodies_.back()->CreateFixture(&box, 0);
        }
    }
    void step() {
        crowd_.step(heroAt(++step_));
        const auto& at = crowd_.positions();
        for (size_t i = 0; i < bodies_.size(); ++i) bodies_[i]->SetTransform({at[i].x, at[i].y}, 0);
        world_.Step(kStep, 8, 3);
    }

  private:
    b2World world_{b2Vec2(0, 0)};
    platform::nav::NavMeshPtr mesh_;
    RawCrowd crowd_;
    std::vector<b2Body*> bodies_;
    long step_ = 0;
};

void WholeStepOursOverRaw(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    testkit::TestEngine t{kStep};
    t->addModule(std::make_unique<platform::PhysicsWorld>());
    platform::NavigationWorld::install(t.engine());
    buildArena(t.engine(), 0.1f);
    addAgents(t.engine(), n, static_cast<AvoidanceQuality>(state.range(1)), true);
    t.step();
    RawWholeStep raw(n, static_cast<int>(state.range(1)) - 1);
    raw.step();
    bench::Interleaved r;
    for (auto _ : state) r = bench::interleave([&] { t.step(); }, [&] { raw.step(); }, 12, 20);
    bench::report(state, r);
}
BENCHMARK(WholeStepOursOverRaw)
    ->Args({200, 4})
    ->Args({1000, 1})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace navbench

BENCHMARK_MAIN();
