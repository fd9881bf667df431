// What the synthesizer costs: each clip, and the whole set as the game's start-up would pay
// it if it made every clip at once (the loader makes them lazily, on first use).
#include <benchmark/benchmark.h>

#include "platform/audio/synth.h"

namespace {

void allNames(benchmark::internal::Benchmark* b) {
    for (size_t i = 0; i < platform::synth::effectNames().size(); ++i) b->Arg(static_cast<long>(i));
    for (size_t i = 0; i < platform::synth::ambienceNames().size(); ++i)
        b->Arg(static_cast<long>(100 + i));
}

const std::string& nameOf(long arg) {
    return arg >= 100 ? platform::synth::ambienceNames()[static_cast<size_t>(arg - 100)]
                      : platform::synth::effectNames()[static_cast<size_t>(arg)];
}

void BM_SynthesizeOne(benchmark::State& state) {
    const std::string& name = nameOf(state.range(0));
    state.SetLabel(name);
    for (auto _ : state) benchmark::DoNotOptimize(platform::synth::synthesize(name));
}
BENCHMARK(BM_SynthesizeOne)->Apply(allNames)->Unit(benchmark::kMillisecond);

void BM_SynthesizeEverything(benchmark::State& state) {
    for (auto _ : state) {
        for (const auto& n : platform::synth::effectNames())
            benchmark::DoNotOptimize(platform::synth::synthesize(n));
        for (const auto& n : platform::synth::ambienceNames())
            benchmark::DoNotOptimize(platform::synth::synthesize(n));
    }
}
BENCHMARK(BM_SynthesizeEverything)->Unit(benchmark::kMillisecond);

}  // namespace
BENCHMARK_MAIN();
