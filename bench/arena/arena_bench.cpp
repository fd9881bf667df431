// The busiest stretch of a sand arena: Sand 4 from its files, the hero shooting at a wave that
// chases it, arrows in flight, drops on the ground. The bot plays the hero, as a player
// would: Sand 4's waves catch a hero that walks a fixed path, and one that is away after a
// hit leaves a quieter field than the figure is for. One frame of game logic, physics and
// navigation, without and with drawing (offscreen); and the cost of each full-screen panel
// drawn over that fight.
#include <benchmark/benchmark.h>

#include <chrono>

#include "autoplay/autoplay.h"
#include "enemies/de_spawn_item.h"
#include "hero/bullet_shot.h"
#include "platform/core/random.h"
#include "platform/render/render_module.h"

#include "program_engine.h"

using namespace platform;

namespace {

constexpr int kSand4 = 5;
constexpr float kFrame = 1.0f / 60;

struct Field {
    size_t enemies = 0, arrows = 0, pickups = 0, hero = 0;
    void add(Engine& e) {
        enemies += e.findAllWithTag("Enemy").size();
        hero += e.findWithTag("Player") ? 1 : 0;
        for (const auto& o : e.objects()) {
            if (!o->activeInHierarchy()) continue;
            if (o->getComponent<BulletShot>()) ++arrows;
            if (o->getComponent<DeSpawnItem>()) ++pickups;
        }
    }
};

struct Fight {
    Engine e;
    autoplay::Autoplay bot{11};
    std::string error;
    bool ready = false;

    explicit Fight(bool draw) {
        if (!bench::startWholeProgram(e, draw, error)) return;
        if (auto* render = e.module<RenderModule>()) render->setDrawing(draw);
        Random::seed(11);
        e.loadScene(kSand4);
        // Into the second wave: enemies on the field, arrows flying, drops lying about.
        for (int i = 0; i < 60 * 14; ++i) frame();
        ready = true;
    }
    void frame() {
        bot.frame(e);
        e.frame(kFrame);
    }
};

// Refuses to time a quiet field: the figure is for the busiest stretch or for nothing.
bool busy(benchmark::State& state, const Field& f, size_t frames) {
    const double n = static_cast<double>(frames);
    state.counters["enemies"] = static_cast<double>(f.enemies) / n;
    state.counters["arrows"] = static_cast<double>(f.arrows) / n;
    state.counters["pickups"] = static_cast<double>(f.pickups) / n;
    if (f.hero < frames) return state.SkipWithError("the hero left play while timed"), false;
    if (!f.enemies || !f.arrows || !f.pickups)
        return state.SkipWithError("no enemies, arrows or pickups: not the busy arena"), false;
    return true;
}

void Frames(benchmark::State& state, bool draw) {
    Fight fight(draw);
    if (!fight.ready) return state.SkipWithError(fight.error.c_str());
    Field field;
    size_t frames = 0;
    for (auto _ : state) {
        fight.e.frame(kFrame);
        state.PauseTiming();
        field.add(fight.e);
        ++frames;
        fight.bot.frame(fight.e);  // the player's thinking is not the game's frame
        state.ResumeTiming();
    }
    busy(state, field, frames);
}

void LogicPhysicsNavigation(benchmark::State& s) {
    Frames(s, false);
}
void WithDrawing(benchmark::State& s) {
    Frames(s, true);
}
BENCHMARK(LogicPhysicsNavigation)->Iterations(600)->Unit(benchmark::kMillisecond);
BENCHMARK(WithDrawing)->Iterations(600)->Unit(benchmark::kMillisecond);

Object* findPanel(Engine& e, const std::vector<std::string>& names) {
    for (const auto& o : e.objects())
        for (const std::string& n : names)
            if (o->name() == n) return o.get();
    return nullptr;
}

// A full-screen panel over the fight, drawn offscreen: blocks of frames with and without it
// alternate, so the difference is the panel's own cost, whatever the fight does meanwhile.
// The first frames of a block are not timed: they make the panel's texts, once per showing.
void PanelOverFight(benchmark::State& state, std::vector<std::string> names) {
    Fight fight(true);
    if (!fight.ready) return state.SkipWithError(fight.error.c_str());
    Object* panel = findPanel(fight.e, names);
    if (!panel) return state.SkipWithError(("no panel named " + names.front()).c_str());
    for (Object* p = panel->parent(); p; p = p->parent()) p->setActive(true);
    using clock = std::chrono::steady_clock;
    constexpr int kSettle = 2, kTimed = 10;
    double with = 0, without = 0;
    for (auto _ : state) {
        for (bool shown : {true, false}) {
            panel->setActive(shown);
            for (int i = 0; i < kSettle; ++i) fight.frame();
            const auto start = clock::now();
            for (int i = 0; i < kTimed; ++i) fight.frame();
            (shown ? with : without) +=
                std::chrono::duration<double, std::milli>(clock::now() - start).count() / kTimed;
        }
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["panel_ms"] = (with - without) / n;
    state.counters["frame_ms"] = with / n;
}
BENCHMARK_CAPTURE(PanelOverFight, pause, {"PausePanel"})
    ->Iterations(30)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PanelOverFight, game_over, {"GameOver"})
    ->Iterations(30)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PanelOverFight, shop, {"ShopPanel", "Shop"})
    ->Iterations(30)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
