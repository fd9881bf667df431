#pragma once
// What the benchmarks of a boss fight's busiest second share: the shipped arena opened as
// `quiver --headless` plays it, the hero steered alike in every fight, a census of the pieces
// on the field kept at its least or most over the timed frames and reported as counters, and
// the two timings (without and with drawing) under the names bench/bounds.json reads.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "hero/unit.h"
#include "platform/core/engine.h"
#include "platform/core/random.h"

#include "program_engine.h"

namespace bench {

inline constexpr float kFrame = 1.0f / 60;
inline constexpr int kSecond = 60;  // frames of one timed second

/// The hero weaving left and right while it drifts by `drift` across, shooting all along.
inline void steer(platform::Engine& e, float drift) {
    const double t = e.time().unscaledTime;
    platform::ScriptedInput& in = e.scriptedInput();
    in.active = true;
    in.attackDown = true;
    in.move = {static_cast<float>(std::cos(t * 0.9)), drift};
}

/// The shipped arena `scene` after its first frame, seeded alike on every run, its hero too
/// strong to fall so the fight goes on all along. Null, with the benchmark skipped, when the
/// program can't start or the arena makes no hero.
inline platform::Object* openArena(benchmark::State& state, platform::Engine& e, int scene,
                                   bool draw) {
    std::string error;
    if (!startProgram(e, draw, error)) {
        state.SkipWithError(error.c_str());
        return nullptr;
    }
    platform::Random::seed(5);
    e.loadScene(scene);
    e.frame(kFrame);
    platform::Object* hero = e.findWithTag("Player");
    if (!hero) {
        state.SkipWithError("the arena made no hero");
        return nullptr;
    }
    hero->getComponent<Unit>()->currentHP = 1000000;
    return hero;
}

/// One kind of piece a census counts: the counter it is reported as, and its field.
template <class Census>
struct Kind {
    const char* counter;
    int Census::*count;
};

/// Keeps each kind of `kept` at the least of it and `now`.
template <class Census, std::size_t N>
void keepLeast(Census& kept, const Census& now, const Kind<Census> (&kinds)[N]) {
    for (const Kind<Census>& k : kinds) kept.*k.count = std::min(kept.*k.count, now.*k.count);
}

/// Keeps each kind of `kept` at the most of it and `now`.
template <class Census, std::size_t N>
void keepMost(Census& kept, const Census& now, const Kind<Census> (&kinds)[N]) {
    for (const Kind<Census>& k : kinds) kept.*k.count = std::max(kept.*k.count, now.*k.count);
}

/// Each kind's count as its counter, and how many objects are in play.
template <class Census, std::size_t N>
void report(benchmark::State& state, const platform::Engine& e, const Census& census,
            const Kind<Census> (&kinds)[N]) {
    for (const Kind<Census>& k : kinds) state.counters[k.counter] = census.*k.count;
    state.counters["objects"] = static_cast<double>(e.objectCount());
}

/// Registers the fight's second timed without drawing and with it, `iterations` frames each.
inline int timeBothWays(void (*second)(benchmark::State&, bool), int iterations) {
    for (const bool draw : {false, true})
        benchmark::RegisterBenchmark(draw ? "WithDrawing" : "LogicPhysicsNavigation", second, draw)
            ->Iterations(iterations)
            ->Unit(benchmark::kMillisecond);
    return 2;
}

}  // namespace bench
