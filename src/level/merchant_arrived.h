#pragma once
// The merchant: walks in from where the scene placed it to the world origin, and opens its
// shop panel while the hero stands at it.
//
// Placing it in a scene: copy the template "level/Merchant" (the merchant with its own shop
// panel on an interface root of its own), inactive, where it should come from, e.g.
//   T("level/Merchant", "Merchant", active=False, transform=at(12, 0))
// and let something activate it when the merchant is due: a TimeManager with isMerchant on
// and Merchant pointing at it, or a boss fight's reward. On activation it walks to (0, 0) in
// 113 physics steps; its trigger stays off until it stands there. The shop panel is the
// template's "ShopCanvas/ShopPanel"; it reads the hero and its coins when first opened.
#include "platform/core/behaviour.h"
#include "platform/physics/box_collider2d.h"
#include "platform/render/animator.h"

class MerchantArrived : public platform::Behaviour<MerchantArrived> {
  public:
    platform::Vec2 _start;  ///< where it stood when activated (taken before its first frame)
    platform::Vec2 _end;    ///< where it walks to: the origin
    float steps = 0.009f;   ///< progress added per physics step [> 0]
    float progress = 0;     ///< 0 at _start, 1 at _end
    platform::Ref<platform::Object> ShopUI;       ///< the shop panel, inactive until opened
    platform::Ref<platform::BoxCollider2D> _box;  ///< its own trigger, off until arrival
    platform::Ref<platform::Animator> _animator;  ///< its own

    void onFirstFrame() override;
    void onPhysicsStep() override;
    void onTriggerBegin(platform::Collider2D& other) override;
    void onTriggerEnd(platform::Collider2D& other) override;
    static void declare(platform::Declaration<MerchantArrived>& d);
};
