#pragma once
// The scene list the program plays.
#include <string>

#include "platform/core/engine.h"

namespace app {

/// Fills the engine's scene list. False with `error` (one line) if the list can't be read.
bool installScenes(platform::Engine& engine, std::string& error);

}  // namespace app
