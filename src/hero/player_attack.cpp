/*
 * Turns the ticks of a fire clock into arrows along one of two paths. On a tick onFrame calls
 * shoot, which in joystick mode gets a direction through aimInput and in button mode picks the
 * nearest target. Both paths build their arrows through arrow() and tell the animator about the
 * aim and the shot. The joystick path plays the shot sound itself, while the button path leaves
 * that to shoot. _control is read once in onFirstFrame and steers everything after it, so a
 * setting changed later does not reach a running hero.
 */
#include "hero/player_attack.h"

#include "hero/aim.h"
#include "hero/bullet_shot.h"
#include "hero/mouse_aim.h"
#include "hero/progress_keys.h"
#include "hero/ui_button_info.h"
#include "hero/unit.h"
#include "platform/core/engine.h"
#include "platform/core/registry.h"

using namespace platform;

namespace {
constexpr float kArrowImpulse = 10;  // single arrows and the joystick spread
constexpr float kSpreadImpulse = 5;  // the button-mode spread

Vec2 stickOf(const Ref<Joystick>& stick) {
    // A missing stick reads as a stick at rest, which the callers take as no shot.
    return stick ? Vec2{stick->Horizontal(), stick->Vertical()} : Vec2{};
}
}  // namespace

Vec2 PlayerAttack::aimInput() {
    // A finger or the mouse on the stick itself wins; else the mouse when it was the last
    // thing the player aimed with; else the stick as keys, a gamepad or a script push it.
    if (joystick && joystick->held()) return stickOf(joystick);
    const Vec3 from = crossHair ? crossHair->transform().position() : transform().position();
    // A zero from the mouse is returned as well: its button is up, so the stick is not asked.
    if (const auto mouse = mouse_aim::Aim(engine(), from)) return *mouse;
    return stickOf(joystick);
}

void PlayerAttack::declare(Declaration<PlayerAttack>& d) {
    d.field("crossHair", &PlayerAttack::crossHair, "where single arrows appear")
        .field("bulletPrefab", &PlayerAttack::bulletPrefab, "arrow template")
        .field("joystick", &PlayerAttack::joystick, "aim stick")
        .field("JoystickAttack", &PlayerAttack::JoystickAttack, "shown in joystick mode")
        .field("ButtonkAttack", &PlayerAttack::ButtonkAttack, "shown in button mode")
        .field("buttonAttack", &PlayerAttack::buttonAttack)
        .field("playerUnit", &PlayerAttack::playerUnit)
        .field("fireRate", &PlayerAttack::fireRate, "seconds between shots")
        .unit("s")
        .atLeast(0)
        .field("animator", &PlayerAttack::animator)
        .field("audioShoot", &PlayerAttack::audioShoot)
        .field("ShootSound", &PlayerAttack::ShootSound)
        .field("FirePoint", &PlayerAttack::FirePoint, "centre of the spread")
        .field("FirePoints", &PlayerAttack::FirePoints, "the spread's two side points")
        .field("isShotGun", &PlayerAttack::isShotGun);
}

bool PlayerAttack::isControl() const {
    return progress_keys::IsJoystickMode(engine().prefs());
}

Object* PlayerAttack::GetClosest() const {
    return aim::Nearest(engine(), transform().position());
}

void PlayerAttack::onFirstFrame() {
    _control = isControl();
    // Only the chosen control is shown; the other stays as the scene has it.
    const Ref<Object>& shown = _control ? JoystickAttack : ButtonkAttack;
    if (shown) shown->setActive(true);
}

void PlayerAttack::onFrame() {
    const double now = engine().time().time;
    // Game time must have moved past the deadline, so even with fireRate 0 nothing fires while
    // time stands still. The next deadline counts from now, so a long frame brings no burst: with
    // fireRate 0.5, a deadline of 1.0 noticed at 1.3 is followed by 1.8.
    if (now <= _nextFire) return;
    // The clock ticks whether or not a shot follows, so shots keep one interval apart.
    _nextFire = now + fireRate;
    shoot();
}

void PlayerAttack::shoot() {
    if (_control) {
        if (isShotGun)
            ShotGunShoot(nullptr);
        else
            AimAndShoot();
        // Leaves before the button code, since the joystick methods have already played the sound
        // if they shot.
        return;
    }
    // Refreshed on each tick even with the button up, because closest() reports it.
    _closest = GetClosest();
    if (!buttonAttack || !buttonAttack->isUse() || !_closest) return;
    if (isShotGun)
        ShotGunShoot(_closest.get());
    else
        AimAutoShoot(*_closest);
    playShot();
}

void PlayerAttack::AimAndShoot() {
    const Vec2 stick = aimInput();
    if (stick.length() == 0) return;
    const Vec2 dir = stick.normalized();
    setAim(dir.x);
    if (dir == Vec2{}) return;
    if (animator) animator->SetTrigger("isShoot");
    const Vec3 at = crossHair ? crossHair->transform().position() : transform().position();
    withHeroDamage(aimedArrow(at, dir));
    playShot();
}

void PlayerAttack::AimAutoShoot(Object& target) {
    // The direction runs from the hero, not from crossHair, so the arrow flies parallel to that
    // line when the two are apart.
    const Vec2 dir = (target.transform().position() - transform().position()).xy().normalized();
    setAim(dir.x);
    if (dir == Vec2{}) return;
    if (animator) animator->SetTrigger("isShoot");
    const Vec3 at = crossHair ? crossHair->transform().position() : transform().position();
    withHeroDamage(aimedArrow(at, dir));
}

void PlayerAttack::ShotGunShoot(Object* target) {
    if (_control)
        spreadFromJoystick();
    else if (target)
        spreadAt(*target);
}

void PlayerAttack::spreadFromJoystick() {
    const Vec2 stick = aimInput();
    if (stick.length() == 0) return;
    const Vec2 dir = stick.normalized();
    // Turned before the positions below are read: side points that are children of FirePoint move
    // with it, and their arrows leave along their own right axes.
    if (FirePoint && dir != Vec2{}) FirePoint->transform().setRotationZ(aim::Degrees(dir));
    setAim(dir.x);
    if (dir == Vec2{}) return;
    if (animator) animator->SetTrigger("isShoot");
    const Vec3 centre = FirePoint ? FirePoint->transform().position() : transform().position();
    withHeroDamage(aimedArrow(centre, dir));
    for (size_t i = 0; i < 2 && i < FirePoints.size(); ++i) {
        if (!FirePoints[i]) continue;
        const Transform& side = FirePoints[i]->transform();
        withHeroDamage(arrow(side.position(), side.rotation(), side.right().xy() * kArrowImpulse));
    }
    playShot();
}

void PlayerAttack::spreadAt(Object& target) {
    if (FirePoint) LookAt(*FirePoint, target);
    // Slot 0 is the centre and FirePoints fills slots 1 and 2. Empty slots stay null and are
    // skipped, so a spread may have fewer than three arrows.
    Object* points[3] = {FirePoint.get(), nullptr, nullptr};
    for (size_t i = 0; i < 2 && i < FirePoints.size(); ++i) points[i + 1] = FirePoints[i].get();
    // These keep the template's damage: the hero's is not applied to the button spread.
    for (Object* point : points) {
        if (!point) continue;
        const Transform& t = point->transform();
        arrow(t.position(), t.rotation(), t.right().xy() * kSpreadImpulse);
    }
    if (animator) animator->SetTrigger("isShoot");
}

void PlayerAttack::LookAt(Object& CenterPoints, const Object& target) {
    const Vec3 d =
        (target.transform().position() - CenterPoints.transform().position()).normalized();
    setAim(d.x);
    CenterPoints.transform().setRotationZ(aim::Degrees(d.xy()));
}

Object* PlayerAttack::arrow(Vec3 at, Quat turn, Vec2 impulse) {
    return aim::Launch(engine(), bulletPrefab, at, turn, impulse, "PlayerAttack");
}

Object* PlayerAttack::aimedArrow(Vec3 at, Vec2 dir) {
    return arrow(at, Quat::aboutZ(aim::Degrees(dir)), dir * kArrowImpulse);
}

// Copies the hero's damage at the moment of firing, so a later change reaches only later arrows.
// With a null shot, no playerUnit or no BulletShot on the arrow, nothing is written.
void PlayerAttack::withHeroDamage(Object* shot) const {
    if (!shot || !playerUnit) return;
    if (auto* bullet = shot->getComponent<BulletShot>()) bullet->_damage = playerUnit->damage;
}

void PlayerAttack::playShot() {
    if (ShootSound && audioShoot) ShootSound->PlayOneShot(*audioShoot.get());
}

void PlayerAttack::setAim(float x) {
    if (animator) animator->SetFloat("HorizontalAttack", x);
}

QUIVER_REGISTER_COMPONENT(PlayerAttack)
