#pragma once
// The bot at the controls: each frame it looks at the game, decides, and hands its sticks,
// attack button and presses to the engine's scripted input, the same way a replayed script
// plays. It keeps count of its runs and says in the log how far each one got.
#include <cstdint>
#include <string>

#include "autoplay/brain.h"
#include "autoplay/sight.h"

namespace platform {
class Engine;
}

namespace autoplay {

class Autoplay {
  public:
    /// `seed` makes the bot's own choices; the same seed plays the same run.
    explicit Autoplay(std::uint64_t seed) : brain_(seed) {}

    /// Before each frame: looks, decides and sets the engine's scripted input.
    void frame(platform::Engine& engine);
    /// Lets go of every control (the demo ends).
    static void release(platform::Engine& engine);

    int runsEnded() const { return runsEnded_; }
    int furthestScene() const { return furthest_; }
    /// True when a run sat in one scene for so long that it can't be going anywhere.
    bool stuck() const { return stuck_; }
    /// One line: the runs and the furthest scene reached.
    std::string summary(const platform::Engine& engine) const;

  private:
    void follow(const platform::Engine& engine);

    Eyes eyes_;
    Brain brain_;
    Sight sight_;
    int run_ = 0;
    int runsEnded_ = 0;
    int scene_ = -1;
    int furthest_ = -1;
    double sceneSince_ = 0;
    double runSince_ = 0;
    bool inRun_ = false;
    bool stuck_ = false;
};

/// The program's resident memory in kilobytes, or 0 where it can't be read.
long residentKilobytes();

}  // namespace autoplay
