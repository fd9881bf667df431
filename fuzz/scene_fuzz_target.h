#pragma once
// One fuzz input through every loader path: the scene list, a scene (checked, then built
// and played for a few frames) and a template (which may name or contain itself).
#include <cstddef>
#include <cstdint>

namespace scenefuzz {

void runInput(const std::uint8_t* data, std::size_t size);

}  // namespace scenefuzz
