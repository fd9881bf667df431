#pragma once
// Runs the frames: a plain loop on the desktop; in a browser one frame per animation frame,
// since a page has to hand control back to the browser between frames.
#include <filesystem>
#include <functional>

namespace app {

/// Calls step() until it returns false, then returns finish(). In a browser it returns 0 at
/// once and the frames go on after it, so both must own what they use. There, `kept` is a
/// file in the browser's persistent storage, written back after each frame that changed it.
int runFrames(std::function<bool()> step, std::function<int()> finish,
              const std::filesystem::path& kept);

}  // namespace app
