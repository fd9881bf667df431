// The busiest second of the Sand Giant's fight, from the shipped arena: a trap volley falling
// on the patches of the one before, meteors landing and new markers, mummies chasing the hero
// and both emitters firing. One frame of game logic, physics and navigation, without and with
// drawing (offscreen), headless as in the tests.
#include <benchmark/benchmark.h>

#include <string>

#include "busiest_second.h"

using namespace platform;

namespace {

using bench::kFrame;

constexpr int kArena = 6;
constexpr float kDrift = -0.3f;
/// The second timed: the third volley's patches and the fourth volley, the second three
/// meteors coming down, the third pair of mummies on the field.
constexpr double kBusiestFrom = 11.0;

struct Census {
    int traps = 0, markers = 0, meteors = 0, mummies = 0, bullets = 0;
};
constexpr bench::Kind<Census> kKinds[] = {{"traps", &Census::traps},
                                          {"markers", &Census::markers},
                                          {"meteors", &Census::meteors},
                                          {"mummies", &Census::mummies},
                                          {"bullets", &Census::bullets}};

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
    if (!bench::openArena(state, e, kArena, draw)) return;
    const double start = e.time().unscaledTime;
    while (e.time().unscaledTime - start < kBusiestFrom) {
        bench::steer(e, kDrift);
        e.frame(kFrame);
    }
    const Census before = count(e);
    if (!before.traps || !before.markers || !before.mummies || !before.bullets) {
        state.SkipWithError("not the busiest second: a kind of piece is missing");
        return;
    }
    Census most;
    for (auto _ : state) {
        bench::steer(e, kDrift);
        e.frame(kFrame);
        bench::keepMost(most, count(e), kKinds);
    }
    if (!most.meteors) state.SkipWithError("no meteor fell in the timed second");
    bench::report(state, e, most, kKinds);
}

const int kTimed = bench::timeBothWays(BusiestSecond, 60);

}  // namespace

BENCHMARK_MAIN();
