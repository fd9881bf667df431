/*
 * Serves random draws from one engine shared by all callers, with a queue of scripted fractions
 * that float draws use up first; integer draws go to the engine even while that queue has entries.
 */
#include "platform/core/random.h"

#include <random>

namespace platform::Random {
namespace {
std::uint64_t gSeed = 0x5eed;
std::mt19937_64 gEngine{gSeed};
std::vector<float> gScripted;
size_t gScriptedNext = 0;
}  // namespace

ScriptedDraws::ScriptedDraws(std::vector<float> fractions) {
    gScripted = std::move(fractions);
    gScriptedNext = 0;
}

ScriptedDraws::~ScriptedDraws() {
    gScripted.clear();
    gScriptedNext = 0;
}

void seed(std::uint64_t s) {
    gSeed = s;
    gEngine.seed(s);
}

std::uint64_t currentSeed() {
    return gSeed;
}

float range(float a, float b) {
    if (b <= a) return a;
    // A scripted draw doesn't advance the engine.
    if (gScriptedNext < gScripted.size()) return a + (b - a) * gScripted[gScriptedNext++];
    // 24 random bits over [0, 2^24] inclusive, so both ends can come out.
    std::uniform_int_distribution<std::uint32_t> bits(0, 1u << 24);
    float t = static_cast<float>(bits(gEngine)) / static_cast<float>(1u << 24);
    float v = a + (b - a) * t;
    // Rounding in the sum can land just above b.
    return v > b ? b : v;
}

int range(int a, int b) {
    if (b <= a) return a;
    // The distribution includes both its ends: range(0, 3) gives 0, 1 or 2.
    std::uniform_int_distribution<int> d(a, b - 1);
    return d(gEngine);
}

}  // namespace platform::Random
