// A whole headless run of the busiest sand arena, as `quiver --headless` plays it: every
// module installed, drawing off, Sand 4 from its files for its full survival time with the
// bot at the controls. Reports how many times faster than real time the run goes.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "app/cli.h"
#include "app/modules.h"
#include "app/scenes.h"
#include "autoplay/autoplay.h"
#include "platform/core/log.h"
#include "platform/core/random.h"

using namespace platform;

namespace {

constexpr int kSand4 = 5;
constexpr double kGameSeconds = 60;
constexpr float kFrame = 1.0f / 60;

void WholeHeadlessRun(benchmark::State& state) {
    log::setQuietBelow(LogLevel::Error);
    size_t most = 0, frames = 0;
    bool drawing = true;
    for (auto _ : state) {
        Engine e;
        e.assets().setRoot(QUIVER_ASSETS);
        app::Options o;
        o.headless = true;
        std::string error;
        if (!app::installModules(e, o, error) || !app::installScenes(e, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        drawing = app::drawsEveryFrame(e);
        Random::seed(11);
        e.loadScene(kSand4);
        autoplay::Autoplay bot(11);
        while (e.time().unscaledTime < kGameSeconds) {
            bot.frame(e);
            e.frame(kFrame);
            most = std::max(most, e.findAllWithTag("Enemy").size());
            ++frames;
        }
    }
    if (drawing) state.SkipWithError("a headless run draws every frame");
    if (most < 8) state.SkipWithError("no wave reached the field: not the busy arena");
    const double gameSeconds = static_cast<double>(frames) * kFrame;
    state.counters["x_real_time"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
    state.counters["most_enemies"] = static_cast<double>(most);
}
BENCHMARK(WholeHeadlessRun)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
