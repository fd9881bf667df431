#pragma once
// Weapon power-ups. ShootWheel, on the hero, throws a ring of cutting projectiles outwards
// from the hero at every attack interval while a wheel effect runs; the interval is the
// hero's fire interval at the moment the wheel starts. ShotGun is an emitter a scene may place
// anywhere: a pair of diagonal arrows to the right at a fixed interval, from its first frame
// until stopped. Both sequences stop when their object is deactivated (the hero's death).
#include "hero/player_attack.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/behaviour.h"

class ShootWheel : public platform::Behaviour<ShootWheel> {
  public:
    platform::TemplateRef waveProjectile;  ///< the blade, with a Rigidbody2D
    platform::Ref<PlayerAttack> playerAttack;
    float _radius = 5;     ///< world units to the ring point that gives a blade's direction
    float _waveSpeed = 5;  ///< world units per second
    float _fireRate = 0;   ///< seconds between rings, copied when the wheel starts
    platform::Ref<platform::AudioSource> source;  ///< plays `clipWave` with every ring
    platform::Asset<platform::AudioClip> clipWave;

    /// Copies the hero's fire interval and throws the first ring at once.
    void CuttingWheleStart();
    void CuttingWheleStop();
    platform::Routine CuttingWave();
    /// One ring of `countWave` projectiles, the first straight up, then clockwise.
    void SpawnProjectile(int countWave);
    static void declare(platform::Declaration<ShootWheel>& d);
};

class ShotGun : public platform::Behaviour<ShotGun> {
  public:
    platform::TemplateRef arrowPrefab;  ///< an arrow with a Rigidbody2D
    /// Gives the interval; without it `_fireRate` keeps its own value.
    platform::Ref<PlayerAttack> playerAttack;
    float _waveSpeed = 2;  ///< world units per second along each axis
    float _fireRate = 1;   ///< seconds between pairs [> 0]

    void ShotGunStart();
    void ShotGunStop();
    platform::Routine ShotGunShoot();
    /// Two arrows: up-right turned +35 degrees and down-right turned -35 degrees.
    void SpawnProjectile();
    void onFirstFrame() override;
    static void declare(platform::Declaration<ShotGun>& d);
};
