#pragma once
// The life of a dropped item: 7 seconds of game time from its creation, blinking during the
// last 4, and gone at once when no active hero ("Player") exists. What touching the item
// does is its pickup component's. Switching this component off stops the countdown and the
// removal (a pickup whose effect is running does so); a blinking already begun goes on.
#include "platform/core/behaviour.h"
#include "platform/render/sprite_renderer.h"

class DeSpawnItem : public platform::Behaviour<DeSpawnItem> {
  public:
    /// Seconds of life of every item, and how many of them it blinks at the end.
    static constexpr float kLife = 7;
    static constexpr float kBlinkFrom = 4;

    /// Alpha of the sprite's colour moves by 1 per second of game time towards 1 and 0 in
    /// turn; red, green and blue stay as they were when the blinking began.
    platform::Routine c_Blinking();

    /// Seconds of life left, and whether the blinking has begun (for what draws the item).
    float timeLeft() const { return _timeLeft; }
    bool blinking() const { return !isOnce; }

    void onFirstFrame() override;
    void onFrame() override;

  private:
    float _timeLeft = kLife;
    /// The item's own sprite renderer, whose colour blinks (only this item's).
    platform::Ref<platform::SpriteRenderer> _material;
    bool isOnce = true;
};
