/*
 * Turns contacts into lost hit points and decides what follows. Both contact callbacks first ask
 * inPlay(), then let hit() do the effect, the damage and the display, and act on its result: game
 * over, a timed absence, or nothing more. The allies live in two parallel arrays, one for the
 * objects and one for their Ally components, filled by spawnAlly() and read by sleepAllies() and
 * SetPrefs().
 */
#include "hero/die_and_respawn.h"

#include "hero/ally.h"
#include "hero/battle_hud.h"
#include "hero/boss_stage.h"
#include "hero/progress_keys.h"
#include "hero/unit.h"
#include "hero/unit_enemy.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/registry.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/collision2d.h"

using namespace platform;

namespace {
constexpr Vec3 kAllyPosition{1, 0.2f, 0};

void show(const Ref<Object>& o, bool on) {
    if (o) o->setActive(on);
}
}  // namespace

void DieAndRespawn::declare(Declaration<DieAndRespawn>& d) {
    d.field("txtLife", &DieAndRespawn::txtLife)
        .field("txtCoin", &DieAndRespawn::txtCoin)
        .field("PanelOver", &DieAndRespawn::PanelOver, "game-over panel")
        .field("JoystickMove", &DieAndRespawn::JoystickMove)
        .field("JoystickAttack", &DieAndRespawn::JoystickAttack)
        .field("ButtonkAttack", &DieAndRespawn::ButtonkAttack)
        .field("playerHUD", &DieAndRespawn::playerHUD)
        .field("hitSound", &DieAndRespawn::hitSound, "hit effect template")
        .field("FireElem", &DieAndRespawn::FireElem, "fire elemental ally template")
        .method("RespawnHero", &DieAndRespawn::RespawnHero)
        .method("SetPrefs", &DieAndRespawn::SetPrefs);
}

bool DieAndRespawn::isControl() const {
    return progress_keys::IsJoystickMode(engine().prefs());
}

void DieAndRespawn::onCreate() {
    playerUnit = getComponent<Unit>();
    // The hero outlives scene loads, so the same component sees the later scenes in
    // onSceneLoaded() and keeps its ally slots.
    engine().keepAcrossLoads(object());
    if (isControl()) spawnAlly(0);
}

void DieAndRespawn::onFirstFrame() {
    if (playerHUD && playerUnit) playerHUD->SetHUD(*playerUnit);
}

void DieAndRespawn::onSceneLoaded(int sceneIndex) {
    // Scene 7 fills slot 1 and scene 12 slot 2; slot 0 is taken in onCreate(). The -1 must be
    // ruled out before the cast to size_t, which would turn it into a huge index.
    const int slot = sceneIndex == 7 ? 1 : sceneIndex == 12 ? 2 : -1;
    if (slot >= 0 && isControl()) spawnAlly(static_cast<size_t>(slot));
}

void DieAndRespawn::spawnAlly(size_t slot) {
    if (!FireElem) {
        log::error("DieAndRespawn: no FireElem template set; no ally is made");
        return;
    }
    // An ally already in the slot is only forgotten here, not removed.
    Object& ally = engine().instantiate(*FireElem.get(), kAllyPosition, Quat{});
    friendlyFireElement[slot] = ally;
    // Cleared first, so a template without an Ally component leaves the slot empty instead of
    // pointing at the previous ally's component.
    elem[slot] = nullptr;
    // The component is found by its interface, so the concrete ally class need not be known here.
    // If several match, the last one wins.
    for (const auto& c : ally.components())
        if (dynamic_cast<Ally*>(c.get())) elem[slot] = c.get();
}

// playerUnit is part of the test because hit() dereferences it without a check of its own.
bool DieAndRespawn::inPlay() const {
    // Contacts reported after the hero went away in the same step change nothing.
    return object().activeInHierarchy() && !object().removalRequested() && playerUnit;
}

bool DieAndRespawn::hit() {
    if (hitSound) {
        Object& effect =
            engine().instantiate(*hitSound.get(), transform().position(), transform().rotation());
        engine().remove(effect, kHitEffectLife);
    }
    const bool died = playerUnit->TakeDamage(1);
    if (playerHUD) playerHUD->SetHP(playerUnit->currentHP);
    return died;
}

void DieAndRespawn::onCollisionBegin(const Collision2D& collision) {
    if (!inPlay() || !collision.collider) return;
    const Object& other = collision.collider->object();
    if (other.getComponent<UnitEnemy>()) {
        if (hit()) {
            // A fatal hit stops here, so no respawn is scheduled after the game over.
            SetPrefs();
            return;
        }
        sleepAllies(true);
        object().setActive(false);
        // The string must match the method name registered in declare().
        invoke("RespawnHero", kRespawnDelay);  // runs while the hero is away
    } else if (other.getComponent<BossStage>()) {
        // A boss contact leaves the hero active and in place, so the next new contact can cost
        // another point.
        if (hit()) SetPrefs();
    }
}

void DieAndRespawn::onTriggerBegin(Collider2D& other) {
    // Ordinary enemies count only through collisions; their triggers are ignored here.
    if (!inPlay() || !other.object().getComponent<BossStage>()) return;
    if (hit()) SetPrefs();
}

void DieAndRespawn::SetPrefs() {
    log::info("Сработало дед и респ");
    for (const Ref<Object>& ally : friendlyFireElement) {
        if (!ally) break;
        engine().remove(*ally);
    }
    show(PanelOver, true);
    show(JoystickMove, false);
    show(JoystickAttack, false);
    show(ButtonkAttack, false);
    // This resets the stored values only; the live Unit keeps its numbers.
    progress_keys::ResetProgress(engine().prefs());
}

// Reverses what onCollisionBegin() did: hero active, allies awake, then position and rotation
// reset. The lost hit point is not given back.
void DieAndRespawn::RespawnHero() {
    object().setActive(true);
    sleepAllies(false);
    transform().setPosition(kRespawnPoint);
    transform().setRotation(Quat{});
}

void DieAndRespawn::sleepAllies(bool asleep) {
    for (const Ref<Component>& slot : elem) {
        auto* ally = dynamic_cast<Ally*>(slot.get());
        if (!ally) break;
        // The flag goes first because PlayingAnimSleep() shows what the flag says; the other way
        // round it would show the old state.
        ally->SetSleep(asleep);
        ally->PlayingAnimSleep();
    }
}

QUIVER_REGISTER_COMPONENT(DieAndRespawn)
