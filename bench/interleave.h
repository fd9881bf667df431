#pragma once
// Two sides of a comparison timed fairly: both start from the same state and advance by the
// same fixed steps, in alternating blocks, so drift (a crowd gathering, the machine warming
// up, another process) falls on both alike. The ratio is computed within the one run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace bench {

struct Interleaved {
    double ours = 0, theirs = 0;  ///< median milliseconds per step over the blocks
    double ratio() const { return theirs > 0 ? ours / theirs : 0; }
};

/// Runs `blocks` rounds of `steps` calls to ours() then `steps` calls to theirs(), and takes
/// the median block of each side.
template <class Ours, class Theirs>
Interleaved interleave(Ours&& ours, Theirs&& theirs, int blocks, int steps) {
    using clock = std::chrono::steady_clock;
    auto time = [steps](auto&& f) {
        const auto start = clock::now();
        for (int i = 0; i < steps; ++i) f();
        return std::chrono::duration<double, std::milli>(clock::now() - start).count() / steps;
    };
    std::vector<double> a, b;
    for (int i = 0; i < blocks; ++i) {
        a.push_back(time(ours));
        b.push_back(time(theirs));
    }
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    return {a[a.size() / 2], b[b.size() / 2]};
}

/// Reports a comparison on the benchmark's state; the iteration time is ours.
inline void report(benchmark::State& state, const Interleaved& r) {
    state.counters["ours_ms"] = r.ours;
    state.counters["raw_ms"] = r.theirs;
    state.counters["ratio"] = r.ratio();
}

}  // namespace bench
