#pragma once
// The Sand Giant's small pieces: the sand bullet, the slowing sand patch and the sand whirl.
#include "platform/core/behaviour.h"

/// A bullet that names itself "SandBullet" (the hero's BossDamage knows the name) and is
/// gone at its first collision with any body.
class SandBulletShoot : public platform::Behaviour<SandBulletShoot> {
  public:
    static constexpr int kIgnoredLayerA = 12;  ///< sand bullets pass through enemies:
    static constexpr int kIgnoredLayerB = 10;  ///< these two layers ignore each other

    void onFirstFrame() override;
    void onCollisionBegin(const platform::Collision2D& collision) override;
};

/// A patch of sand that slows the hero to 0.6 of its speed while it stands in it (patches
/// stack: two give 0.36), and goes away after 9 seconds. Its removal ends the contact, which
/// gives the speed back.
class SandSlow : public platform::Behaviour<SandSlow> {
  public:
    static constexpr float kSlowFactor = 0.6f;
    static constexpr float kLifetime = 9;  ///< seconds
    static constexpr int kLayer = 13;      ///< ignores layers 12 and 9
    static constexpr int kIgnoredA = 12;
    static constexpr int kIgnoredB = 9;

    /// Removes the patch (a delayed call by name).
    void Destroy();

    void onFirstFrame() override;
    void onTriggerBegin(platform::Collider2D& other) override;
    void onTriggerEnd(platform::Collider2D& other) override;
    static void declare(platform::Declaration<SandSlow>& d);
};

/// A short-lived sand whirl: removes its own object 5 seconds after its first frame.
class SandnadoIdle : public platform::Behaviour<SandnadoIdle> {
  public:
    static constexpr float kLifetime = 5;  ///< seconds
    void onFirstFrame() override;
};
