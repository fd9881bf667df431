#pragma once
// Who plays besides the player: with --autoplay the bot plays from the first frame; with a
// window and nothing else asked, the main menu hands over to the bot after 30 seconds
// without a touch, key or click, until the next one (the menu's demo).
#include <cstdint>
#include <filesystem>
#include <optional>

#include "app/cli.h"
#include "autoplay/autoplay.h"
#include "platform/core/engine.h"

namespace app {

class BotDriver {
  public:
    BotDriver(const Options& options, std::uint64_t seed);
    /// Before each frame.
    void beforeFrame(platform::Engine& engine);
    /// An --autoplay run without --frames or --seconds stops after its first run.
    bool finished() const;
    /// After the last frame: the bot's summary in the log; the demo gives back the store.
    void stop(platform::Engine& engine);

  private:
    void watchForDemo(platform::Engine& engine);
    void startDemo(platform::Engine& engine);
    void endDemo(platform::Engine& engine);

    bool autoplay_, untilFirstRunEnds_, demoAllowed_;
    std::uint64_t seed_;
    std::optional<autoplay::Autoplay> bot_;
    bool demo_ = false;
    std::uint64_t presses_ = 0;
    double idleSince_ = 0;
    int scene_ = -1;
    std::filesystem::path realPrefs_, demoPrefs_;
};

}  // namespace app
