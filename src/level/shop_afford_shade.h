#pragma once
// Drawing only: dims the picture and the price of every shop slot the hero can't pay for,
// so that a player sees at a glance what is within reach. It never blocks a click.
#include "level/shop_ui.h"
#include "platform/core/behaviour.h"

class ShopAffordShade : public platform::Behaviour<ShopAffordShade> {
  public:
    platform::Ref<ShopUI> shop;                   ///< the panel's shop
    platform::Color dimTint{1, 1, 1, 0.35f};      ///< multiplies an unaffordable picture
    platform::Color dimPrice{1, 0.45f, 0.4f, 1};  ///< colour of an unaffordable price

    void onFirstFrame() override;
    void onAfterFrame() override;
    static void declare(platform::Declaration<ShopAffordShade>& d);

  private:
    platform::Color priceColor_;  ///< the price labels' own colour
};
