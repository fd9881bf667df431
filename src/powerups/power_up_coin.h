#pragma once
// Coin pickups worth 1, 2 and 4: when the hero enters the trigger, the coin sound plays,
// the coins go to the hero's Unit, the coin label shows the new total and the pickup goes.
// Anything not tagged "Player", or a "Player" without a Unit, passes through untouched.
#include "platform/core/behaviour.h"

class Unit;

class PowerUpCoin1 : public platform::Behaviour<PowerUpCoin1> {
  public:
    platform::TemplateRef coinSound;  ///< effect copy made at the pickup
    /// One coin to `unit`; removes the pickup (at the end of the frame).
    void GiveCoin1(Unit& unit);
    void onTriggerBegin(platform::Collider2D& other) override;
    static void declare(platform::Declaration<PowerUpCoin1>& d);
};

class PowerUpCoin2 : public platform::Behaviour<PowerUpCoin2> {
  public:
    platform::TemplateRef coinSound;  ///< effect copy made at the pickup
    /// Two coins to `unit`; removes the pickup (at the end of the frame).
    void GiveCoin2(Unit& unit);
    void onTriggerBegin(platform::Collider2D& other) override;
    static void declare(platform::Declaration<PowerUpCoin2>& d);
};

class PowerUpCoin4 : public platform::Behaviour<PowerUpCoin4> {
  public:
    platform::TemplateRef coinSound;  ///< effect copy made at the pickup
    /// Four coins to `unit`; removes the pickup (at the end of the frame).
    void GiveCoin4(Unit& unit);
    void onTriggerBegin(platform::Collider2D& other) override;
    static void declare(platform::Declaration<PowerUpCoin4>& d);
};
