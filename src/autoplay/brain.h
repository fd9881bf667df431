#pragma once
// The bot's decisions: from what it sees to what it does with the sticks and buttons. It
// keeps away from enemies and hazards, aims at the nearest one (or holds attack), gathers
// pickups when it is safe, buys at the merchant and walks into the open exit; on menus it
// presses the button that goes on playing.
#include <cstdint>
#include <string>
#include <vector>

#include "autoplay/sight.h"

namespace autoplay {

struct Controls {
    platform::Vec2 move, aim;  ///< each axis in [-1, 1]
    bool attack = false;
    std::vector<std::string> clicks;  ///< buttons to press this frame
};

class Brain {
  public:
    explicit Brain(std::uint64_t seed) : random_(seed * 2862933555777941757ull + 3037000493ull) {}
    /// One frame's decision at unscaled time `now`.
    Controls decide(const Sight& sight, double now);

  private:
    platform::Vec2 steer(const Sight& sight, platform::Vec2 hero, double now);
    platform::Vec2 goal(const Sight& sight, platform::Vec2 hero, double now);
    platform::Vec2 unstick(platform::Vec2 wanted, platform::Vec2 hero, double now);
    bool clickMenus(const Sight& sight, double now, Controls& out);
    float chance();  ///< the bot's own random numbers [0, 1): the game's stay untouched

    std::uint64_t random_;
    double nextClick_ = 0;
    int shopClicks_ = 0;
    int shopScene_ = -1;
    // Getting unstuck: where the hero was a moment ago, and a detour while it lasts.
    platform::Vec2 lastHero_;
    double lastCheck_ = -1;
    platform::Vec2 detour_;
    double detourUntil_ = 0;
    double wanderUntil_ = 0;
    platform::Vec2 wander_;
};

}  // namespace autoplay
