#pragma once
// The one global random generator of the game. Seed it for repeatable runs.
#include <cstdint>
#include <vector>

namespace platform::Random {

void seed(std::uint64_t seed);
std::uint64_t currentSeed();
/// A float in [a, b], both ends included.
float range(float a, float b);
/// An integer in [a, b - 1]; returns a when b <= a.
int range(int a, int b);

/// For tests: while alive, float draws follow the given fractions of their range (0 gives a,
/// 1 gives b), in order; after the last one the generator takes over again.
class ScriptedDraws {
  public:
    explicit ScriptedDraws(std::vector<float> fractions);
    ~ScriptedDraws();
    ScriptedDraws(const ScriptedDraws&) = delete;
    ScriptedDraws& operator=(const ScriptedDraws&) = delete;
};

}  // namespace platform::Random
