#pragma once
// The program: sets up the engine and its modules from the command line and runs the frames.
#include "app/cli.h"

namespace app {

/// Runs the game as the options say and returns the process exit code:
/// 0 done, 1 a check failed, 2 bad input (options, script, scene list) or no display.
int run(const Options& options);

}  // namespace app
