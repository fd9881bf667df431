// The busiest second of the Big Ent's defence, from the shipped arena: the Ent awake in its
// two rings of 30 and 60 leaf guards, four tethered creatures crawling after the hero, two
// volleys of leaves in flight, the hero shooting. One frame of game logic, physics and
// navigation, without and with drawing (offscreen), headless as in the tests.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "bosses/big_ent_controller.h"
#include "bosses/look_at.h"
#include "bosses/plantera_movement.h"
#include "busiest_second.h"
#include "hero/unit_boss.h"

using namespace platform;

namespace {

using bench::kFrame;
using bench::kSecond;

constexpr int kArena = 16;
constexpr float kDrift = -0.3f;

struct Census {
    int guards = 0, creatures = 0, leaves = 0;
};
constexpr bench::Kind<Census> kKinds[] = {{"guards_least", &Census::guards},
                                          {"creatures_least", &Census::creatures},
                                          {"leaves_least", &Census::leaves}};

Census count(const Engine& e) {
    Census c;
    for (const auto& o : e.objects()) {
        if (o->removalRequested() || o->isTemplate()) continue;
        c.guards += o->name() == "LeafGuard";
        c.creatures += o->name() == "Plantera";
        c.leaves += o->name() == "Leaf";
    }
    return c;
}

/// The second's start, as the defence and a volley make it: the two rings around the Ent,
/// its four creatures, and two fans of leaves at the hero.
void startTheSecond(Engine& e, BigEntController& ent, Object& hero) {
    for (const auto& o : e.objects())
        if (!o->isTemplate() &&
            (o->name() == "LeafGuard" || o->name() == "Plantera" || o->name() == "Leaf"))
            e.remove(*o);
    e.frame(kFrame);
    const Vec3 at = ent.transform().position();
    for (int ring = 0; ring < 2; ++ring) {
        const int n = ring == 0 ? BigEntController::kSmallRing : BigEntController::kBigRing;
        const float r = ring == 0 ? BigEntController::kSmallRadius : -BigEntController::kBigRadius;
        for (int i = 0; i < n; ++i) {
            const float a =
                static_cast<float>(i) * BigEntController::kPi * 2 / static_cast<float>(n);
            e.instantiate(*ent.LeafProtect.get(), at + Vec3{r * std::cos(a), r * std::sin(a), 0},
                          Quat{});
        }
    }
    for (int i = 0; i < 4; ++i) {
        Object& c = e.instantiate(*ent.plantera.get(), at, Quat{});
        auto* move = c.getComponent<PlanteraMovement>();
        move->Player = hero;
        move->ParentEnt = ent.object();
        move->Speed = 0.9f + 0.15f * static_cast<float>(i);
    }
    for (int volley = 0; volley < 2; ++volley) {
        ent.LookAt(ent.CenterPoint.get(), &hero);
        for (const Ref<Object>& point : ent.LeafSpawnPoints)
            if (point) bosses::FireAlong(e, *ent.LeafPrefab.get(), *point, 5 - volley * 2.0f);
    }
}

void BusiestSecond(benchmark::State& state, bool draw) {
    Engine e;
    Object* hero = bench::openArena(state, e, kArena, draw);
    if (!hero) return;
    Object* entObject = e.find("BigEnt");
    auto* ent = entObject ? entObject->getComponent<BigEntController>() : nullptr;
    Object* roots = e.find("Roots");
    if (!ent || !roots || !ent->LeafProtect || !ent->plantera || !ent->LeafPrefab) {
        state.SkipWithError("the arena has no hero, no roots or no Ent with its pieces");
        return;
    }
    entObject->getComponent<UnitBoss>()->currentHP = 1000000;
    for (Object* root : roots->children()) e.remove(*root);  // the plant's stage is over
    for (int i = 0; i < 3 * kSecond && !entObject->compareTag("Enemy"); ++i) {
        bench::steer(e, kDrift);
        e.frame(kFrame);
    }
    if (!entObject->compareTag("Enemy")) {
        state.SkipWithError("the Ent did not wake");
        return;
    }
    Census least{1000, 1000, 1000};
    int frame = 0;
    for (auto _ : state) {
        if (frame++ % kSecond == 0) {
            state.PauseTiming();
            startTheSecond(e, *ent, *hero);
            state.ResumeTiming();
        }
        bench::steer(e, kDrift);
        e.frame(kFrame);
        bench::keepLeast(least, count(e), kKinds);
    }
    // Every timed frame must be one of the busy second: the rings whole (arrows may take no
    // guard), the four creatures up and most leaves still flying.
    if (least.guards < 90 || least.creatures < 4 || least.leaves < 5)
        state.SkipWithError("not the busiest second: the rings, creatures or leaves thinned out");
    bench::report(state, e, least, kKinds);
}

const int kTimed = bench::timeBothWays(BusiestSecond, 600);

}  // namespace

BENCHMARK_MAIN();
