#pragma once
// A picked-up coin's flight to the HUD's coin counter, drawing only. A copy of the coin's
// picture leaves the pickup's place on screen, rises in a short arc and lands on the
// counter's coin `flightTime` seconds later; then the counter swells for `pulseTime`. The
// count is the pickup's business: the counter shows the new total at once, whatever flies.
//
// The copies are the inactive images under `flights` (each a RectTransform and a UIImage);
// with every image in the air a new coin takes the one that left first. Game time: a paused
// game holds the coins where they are.
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/render/sprite.h"

namespace platform {
class Label;
}

class CoinFlight : public platform::Behaviour<CoinFlight> {
  public:
    platform::Ref<platform::Label> counter;   ///< the coin counter, with its coin icon
    platform::Ref<platform::Object> flights;  ///< parent of the flying images
    float flightTime = 0.55f;                 ///< seconds from the pickup to the counter [> 0]
    float arc = 70;                           ///< logical pixels the path bows up by at its middle
    float size = 76;                          ///< logical pixels of a copy as it leaves [> 0]
    float pulseTime = 0.3f;    ///< seconds the counter swells for on each landing [> 0]
    float pulseScale = 1.35f;  ///< the counter's size at the swell's height [>= 1]

    /// A copy of `sprite` flies from `world` (a world position) to the counter.
    void launch(platform::Vec2 world, const platform::Asset<platform::Sprite>& sprite);
    /// Coins in the air now.
    int inFlight() const { return static_cast<int>(air_.size()); }
    /// Where the coins land: the counter's coin icon, logical pixels.
    platform::Vec2 target() const;
    /// How far the counter has swollen now [1, pulseScale].
    float pulse() const;

    void onFirstFrame() override;
    void onFrame() override;

    static void declare(platform::Declaration<CoinFlight>& d);

  private:
    struct Flight {
        platform::Ref<platform::Object> image;
        platform::Vec2 from;
        float age = 0;
    };
    platform::Object* freeImage();
    void place(const Flight& f) const;

    std::vector<Flight> air_;
    float baseFont_ = 0;
    float sinceLanding_ = 1e9f;
};
