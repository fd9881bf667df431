// A whole headless run of the busiest sand arena, as `quiver --headless` plays it: every
// module installed, drawing off, Sand 4 from its files, loaded and played for a minute (its
// survival time and the fight after) with the bot at the controls. Reports how many times
// faster than real time the game runs, and what the program's start costs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>

#include "app/modules.h"
#include "autoplay/autoplay.h"
#include "platform/core/random.h"

#include "program_engine.h"

using namespace platform;

namespace {

constexpr int kSand4 = 5;
constexpr double kGameSeconds = 60;
constexpr float kFrame = 1.0f / 60;

void WholeHeadlessRun(benchmark::State& state) {
    size_t most = 0, frames = 0;
    bool drawing = true;
    double startSeconds = 0, loadSeconds = 0, playSeconds = 0;
    std::chrono::steady_clock::time_point playStart;
    std::optional<Engine> engine;
    for (auto _ : state) {
        // The program's start (modules, sounds made, scene list) is timed apart: it is paid
        // once per program, not per minute played.
        state.PauseTiming();
        engine.reset();  // the last run's teardown is not play either
        const auto start = std::chrono::steady_clock::now();
        Engine& e = engine.emplace();
        std::string error;
        if (!bench::startWholeProgram(e, false, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        startSeconds +=
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        drawing = app::drawsEveryFrame(e);
        Random::seed(11);
        autoplay::Autoplay bot(11);
        state.ResumeTiming();
        const auto loadStart = std::chrono::steady_clock::now();
        e.loadScene(kSand4);
        bool loading = true;  // the first frame loads the scene
        while (e.time().unscaledTime < kGameSeconds) {
            bot.frame(e);
            e.frame(kFrame);
            if (loading) {
                loading = false;
                const auto now = std::chrono::steady_clock::now();
                loadSeconds += std::chrono::duration<double>(now - loadStart).count();
                playStart = now;
            }
            most = std::max(most, e.findAllWithTag("Enemy").size());
            ++frames;
        }
        playSeconds +=
            std::chrono::duration<double>(std::chrono::steady_clock::now() - playStart).count();
    }
    if (drawing) state.SkipWithError("a headless run draws every frame");
    if (most < 8) state.SkipWithError("no wave reached the field: not the busy arena");
    const double gameSeconds = static_cast<double>(frames) * kFrame;
    state.counters["x_real_time"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
    state.counters["most_enemies"] = static_cast<double>(most);
    const double runs = static_cast<double>(state.iterations());
    state.counters["program_start_ms"] = 1000 * startSeconds / runs;
    state.counters["scene_load_ms"] = 1000 * loadSeconds / runs;
    state.counters["x_real_time_after_load"] = gameSeconds / playSeconds;
}
BENCHMARK(WholeHeadlessRun)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
