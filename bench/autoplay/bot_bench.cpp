// The bot's thinking on the busiest sand arena: Sand 4 from its files, the bot at the
// controls while a wave chases the hero. Only the bot's look and decision are timed; the
// game's frames run between them untimed.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "autoplay/autoplay.h"
#include "platform/core/random.h"

#include "program_engine.h"

using namespace platform;

namespace {

constexpr int kSand4 = 5;
constexpr float kFrame = 1.0f / 60;

void BotThinkingPerFrame(benchmark::State& state) {
    Engine e;
    std::string error;
    if (!bench::startWholeProgram(e, false, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    Random::seed(11);
    e.loadScene(kSand4);
    autoplay::Autoplay bot(11);
    // Into the fight: the first wave comes a few seconds after the start.
    for (int i = 0; i < 60 * 8; ++i) {
        bot.frame(e);
        e.frame(kFrame);
    }
    size_t enemies = 0, frames = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        bot.frame(e);
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        e.frame(kFrame);
        enemies += e.findAllWithTag("Enemy").size();
        ++frames;
    }
    const double average = static_cast<double>(enemies) / static_cast<double>(frames);
    if (average < 4) state.SkipWithError("too few enemies on the field: not the busy arena");
    state.counters["enemies"] = average;
    state.counters["objects"] = static_cast<double>(e.objectCount());
}
BENCHMARK(BotThinkingPerFrame)->Iterations(1800)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
