#pragma once
// The one global random generator of the game. Seed it for repeatable runs.
#include <cstdint>

namespace platform::Random {

void seed(std::uint64_t seed);
std::uint64_t currentSeed();
/// A float in [a, b], both ends included.
float range(float a, float b);
/// An integer in [a, b - 1]; returns a when b <= a.
int range(int a, int b);

}  // namespace platform::Random
