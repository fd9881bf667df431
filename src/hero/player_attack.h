#pragma once
// The hero's shooting. A fire clock ticks every `fireRate` seconds of game time; on a tick the
// hero shoots where the attack joystick points (joystick mode) or, while the attack button is
// held, at the nearest enemy (button mode). With `isShotGun` every shot is a spread of three.
// The mode comes from the stored "Control" once, before the first frame. On a desktop the
// mouse aims in joystick mode too (mouse_aim.h).
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/core/behaviour.h"
#include "platform/render/animator.h"
#include "platform/ui/joystick.h"

class Unit;
class UIButtonInfo;

class PlayerAttack : public platform::Behaviour<PlayerAttack> {
  public:
    platform::Ref<platform::Object> crossHair;       ///< where single arrows appear
    platform::TemplateRef bulletPrefab;              ///< every arrow (carries a BulletShot)
    platform::Ref<platform::Joystick> joystick;      ///< aim input in joystick mode
    platform::Ref<platform::Object> JoystickAttack;  ///< shown in joystick mode
    platform::Ref<platform::Object> ButtonkAttack;   ///< shown in button mode
    platform::Ref<UIButtonInfo> buttonAttack;        ///< held state of the attack button
    platform::Ref<Unit> playerUnit;                  ///< its damage goes into each arrow
    /// Seconds between two ticks of the fire clock [>= 0; 0 fires every frame]. Set from
    /// "PlayerAttackSpeed" after each scene load; the attack-speed buff changes it directly.
    float fireRate = 0.5f;
    platform::Ref<platform::Animator> animator;  ///< gets "HorizontalAttack" and "isShoot"
    platform::Asset<platform::AudioClip> audioShoot;
    platform::Ref<platform::AudioSource> ShootSound;
    /// Centre of the spread; turned towards the aim.
    platform::Ref<platform::Object> FirePoint;
    /// The spread's two side points (elements 0 and 1); they turn with FirePoint when the
    /// scene makes them its children.
    std::vector<platform::Ref<platform::Object>> FirePoints;
    bool isShotGun = false;  ///< spread mode, switched by the shotgun power-up

    /// Joystick mode exactly when the stored "Control" is "true".
    bool isControl() const;
    /// The nearest active enemy to the hero, or null.
    platform::Object* GetClosest() const;
    void AimAndShoot();
    void AimAutoShoot(platform::Object& target);
    /// The spread; `target` is used in button mode only (null in joystick mode).
    void ShotGunShoot(platform::Object* target);
    /// Turns `CenterPoints` about z so that its x axis points at `target`.
    void LookAt(platform::Object& CenterPoints, const platform::Object& target);

    /// The mode chosen for this hero's life.
    bool joystickMode() const { return _control; }
    /// The enemy chosen at the last tick in button mode.
    platform::Object* closest() const { return _closest.get(); }

    void onFirstFrame() override;
    /// The fire clock.
    void onFrame() override;

    static void declare(platform::Declaration<PlayerAttack>& d);

  private:
    /// The aim in joystick mode: the attack stick's (h, v), or the way to the mouse pointer.
    platform::Vec2 aimInput();
    platform::Object* arrow(platform::Vec3 at, platform::Quat turn, platform::Vec2 impulse);
    platform::Object* aimedArrow(platform::Vec3 at, platform::Vec2 dir);
    void withHeroDamage(platform::Object* arrow) const;
    void playShot();
    void setAim(float x);
    void shoot();
    void spreadFromJoystick();
    void spreadAt(platform::Object& target);

    platform::Ref<platform::Object> _closest;
    bool _control = false;
    double _nextFire = 0;  ///< game time after which the next tick comes
};
