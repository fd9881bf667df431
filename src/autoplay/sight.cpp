/*
 * Turns the engine's object list into the lists of positions and buttons that the bot decides
 * from. Each look rebuilds the Sight from nothing, while Eyes keeps two things between frames: the
 * kind found for each object serial, which saves classifying again, and the spots where enemies
 * first appeared in the current scene. Objects pass through kindOf when first met, and the kind
 * then decides which part of the Sight they fill.
 */
#include "autoplay/sight.h"

#include <algorithm>
#include <string_view>

#include "platform/core/component.h"
#include "platform/core/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/joystick.h"

namespace autoplay {
namespace {

bool startsWith(std::string_view s, std::string_view prefix) {
    return s.substr(0, prefix.size()) == prefix;
}

// Every kind of hurting thing that stands still or flies at the hero.
bool looksHarmful(std::string_view cls) {
    return cls == "TrapDamage" || cls == "DungeonTrap" || cls == "BushDebuff" ||
           cls == "BossStage" || cls == "SandSlow";
}

}  // namespace

bool Sight::button(const std::string& name) const {
    return std::find(buttons.begin(), buttons.end(), name) != buttons.end();
}

Eyes::Kind Eyes::kindOf(const platform::Object& o) {
    // The tag is tested before the components, so a tagged object counts as an enemy whatever it
    // carries.
    if (o.compareTag("Enemy")) return Kind::Enemy;
    if (o.name() == "SandBullet" || o.name() == "Meteor") return Kind::Hazard;
    // This needs its own pass: the loop below would take "PowerUpHeal" for a plain pickup by its
    // prefix, or stop at an earlier component.
    for (const auto& c : o.components())
        if (c->classInfo().name == "PowerUpHeal") return Kind::Heart;  // a heart looks like one
    // The first component that matches decides the kind, so component order matters for an object
    // with several of these.
    for (const auto& c : o.components()) {
        const std::string& cls = c->classInfo().name;
        if (cls == "UnitBoss") return Kind::Boss;
        if (looksHarmful(cls)) return Kind::Hazard;
        if (cls == "DeSpawnItem" || startsWith(cls, "PowerUp")) return Kind::Pickup;
        if (cls == "GoNext") return Kind::Exit;
        if (cls == "MerchantArrived") return Kind::Merchant;
        if (const auto* b = dynamic_cast<const platform::Button*>(c.get()))
            return b->shortcut == platform::ButtonShortcut::Attack ? Kind::AttackButton
                                                                   : Kind::Button;
        if (const auto* j = dynamic_cast<const platform::Joystick*>(c.get());
            j && j->role == platform::JoystickRole::Aim)
            return Kind::AimStick;
    }
    return Kind::Nothing;
}

void Eyes::look(const platform::Engine& engine, Sight& out) {
    out = Sight{};
    out.scene = engine.activeSceneIndex();
    if (const platform::Object* hero = engine.findWithTag("Player"))
        out.hero = hero->transform().position().xy();
    if (out.scene != spawnScene_) {
        spawnScene_ = out.scene;
        spawns_.clear();
    }
    const auto& objects = engine.objects();
    // Forget removed objects now and then rather than every frame; what is seen again then
    // is no news of a spawn.
    const bool forgot = kinds_.size() > 2 * objects.size() + 256;
    // With 100 objects the map is cleared once it holds more than 456 entries.
    if (forgot) kinds_.clear();
    for (const auto& ptr : objects) {
        const platform::Object& o = *ptr;
        // Skipped objects are not entered in the map, so an enemy switched on later still counts
        // as new and marks its spot then.
        if (!o.activeInHierarchy() || o.removalRequested()) continue;
        auto [it, added] = kinds_.try_emplace(o.serial(), Kind::Nothing);
        // Tags change (a killed enemy is re-tagged), so enemies are checked again.
        if (added || it->second == Kind::Enemy) it->second = kindOf(o);
        const platform::Vec2 at = o.transform().position().xy();
        if (added && !forgot && it->second == Kind::Enemy) noteSpawn(at);
        switch (it->second) {
            case Kind::Nothing:
                break;
            case Kind::Enemy:
                out.enemies.push_back(at);
                break;
            case Kind::Boss:
                out.bosses.push_back(at);
                break;
            case Kind::Hazard:
                out.hazards.push_back(at);
                break;
            case Kind::Pickup:
                out.pickups.push_back(at);
                break;
            case Kind::Heart:
                out.hearts.push_back(at);
                break;
            case Kind::Exit:
                out.exit = at;
                break;
            case Kind::Merchant:
                out.merchant = at;
                break;
            case Kind::Button:
            case Kind::AttackButton: {
                const auto* b = o.getComponent<platform::Button>();
                // The kind is remembered but the button's state can change, so it is read again
                // every frame.
                if (!b || !b->enabled() || !b->interactable) break;
                if (it->second == Kind::AttackButton)
                    out.attackButton = true;
                else
                    out.buttons.push_back(o.name());
                break;
            }
            case Kind::AimStick:
                out.aimStick = true;
                break;
        }
    }
    // Copied after the loop so that spots noted during this look are included.
    out.spawns = spawns_;
}

void Eyes::noteSpawn(platform::Vec2 at) {
    constexpr float kSame = 0.8f;  // enemies appearing this close come from one spot
    for (const platform::Vec2& s : spawns_) {
        const platform::Vec2 d = s - at;
        // Squared distances spare the root: offsets of 0.5 and 0.6 give 0.61, under 0.64, so the
        // spot is known; 0.6 and 0.6 give 0.72, a new one.
        if (d.x * d.x + d.y * d.y < kSame * kSame) return;
    }
    spawns_.push_back(at);
}

}  // namespace autoplay
