#include "autoplay/brain.h"

#include <array>
#include <cmath>
#include <limits>

namespace autoplay {
namespace {

using platform::Vec2;

constexpr double kClickGap = 0.4;      ///< seconds between two presses, as a person taps
constexpr float kEnemyReach = 5.5f;    ///< enemies closer than this push the hero away
constexpr float kBossReach = 6.0f;     ///< bosses push from further off
constexpr float kHazardReach = 2.2f;   ///< traps and bolts closer than this push away
constexpr float kPickupReach = 14.0f;  ///< pickups further off are left
constexpr float kSpawnReach = 2.0f;    ///< where enemies come in is kept clear of
constexpr float kWallReach = 2.0f;     ///< with enemies about, the walls are kept off too
// Every arena's walls enclose the same floor: a hero pressed against them is cornered.
constexpr float kFloorLeft = -10.5f, kFloorRight = 10.5f, kFloorBottom = -5.9f, kFloorTop = 4.9f;
constexpr int kShopClicks = 9;  ///< presses at one merchant visit
// The buttons that go on playing, in the order a player would press them.
constexpr std::array kGoOn = {"Resume", "Start", "Restart"};
constexpr std::array kShop = {"BuyDamage", "BuyAttack", "BuySpeed"};

float length(Vec2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

Vec2 unit(Vec2 v) {
    const float l = length(v);
    return l > 1e-6f ? Vec2{v.x / l, v.y / l} : Vec2{};
}

// The nearest of `points` to `from`, and how far it is.
bool nearest(const std::vector<Vec2>& points, Vec2 from, Vec2& at, float& distance) {
    bool found = false;
    for (const Vec2& p : points) {
        const float d = length(p - from);
        if (!found || d < distance) {
            at = p;
            distance = d;
            found = true;
        }
    }
    return found;
}

// Away from every point closer than `reach`, more strongly the closer it is.
Vec2 repulsion(const std::vector<Vec2>& points, Vec2 hero, float reach, float weight) {
    Vec2 push;
    for (const Vec2& p : points) {
        const Vec2 away = hero - p;
        const float d = length(away);
        if (d >= reach || d < 1e-4f) continue;
        const float strength = weight * (reach - d) / (reach * std::max(d, 0.3f));
        push = push + unit(away) * strength;
    }
    return push;
}

// The nearest point of each wall, for pushing off them as off anything else.
std::vector<Vec2> wallsBeside(Vec2 hero) {
    return {
        {kFloorLeft, hero.y}, {kFloorRight, hero.y}, {hero.x, kFloorBottom}, {hero.x, kFloorTop}};
}

bool anyWithin(const std::vector<Vec2>& points, Vec2 hero, float reach) {
    for (const Vec2& p : points)
        if (length(p - hero) < reach) return true;
    return false;
}

}  // namespace

float Brain::chance() {
    random_ = random_ * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<float>(random_ >> 40) / static_cast<float>(1ull << 24);
}

Controls Brain::decide(const Sight& sight, double now) {
    Controls out;
    if (clickMenus(sight, now, out) || !sight.hero) return out;
    const Vec2 hero = *sight.hero;
    out.move = steer(sight, hero, now);
    Vec2 target;
    float distance = 0;
    const bool enemy = nearest(sight.enemies, hero, target, distance);
    Vec2 boss;
    float bossDistance = 0;
    const bool anyBoss = nearest(sight.bosses, hero, boss, bossDistance);
    if (anyBoss && (!enemy || bossDistance < distance)) target = boss;
    if (enemy || anyBoss) {
        if (sight.aimStick) out.aim = unit(target - hero);
        out.attack = sight.attackButton;
    }
    return out;
}

bool Brain::clickMenus(const Sight& sight, double now, Controls& out) {
    if (sight.scene != shopScene_) {
        shopScene_ = sight.scene;
        shopClicks_ = 0;
    }
    const char* press = nullptr;
    for (const char* name : kGoOn)
        if (!press && sight.button(name)) press = name;
    // The end scene's way back to the menu, once there is no hero to play.
    if (!press && !sight.hero && sight.button("Menu")) press = "Menu";
    const bool shopping =
        sight.button(kShop[0]) || sight.button(kShop[1]) || sight.button(kShop[2]);
    if (!press && shopping && shopClicks_ < kShopClicks) {
        const char* slot = kShop[shopClicks_ % kShop.size()];
        if (sight.button(slot)) press = slot;
        if (now >= nextClick_) ++shopClicks_;  // a dimmed slot is passed over next time
    }
    if (!press) return false;
    if (now >= nextClick_) {
        out.clicks.emplace_back(press);
        nextClick_ = now + kClickGap;
    }
    // Standing still while pressing, like a player whose thumb is on the button.
    return true;
}

Vec2 Brain::goal(const Sight& sight, Vec2 hero, double now) {
    if (sight.merchant && shopClicks_ < kShopClicks) return *sight.merchant - hero;
    if (sight.exit) return *sight.exit - hero;
    Vec2 pickup;
    float distance = 0;
    // A heart first: lives lost are what end a run.
    if (nearest(sight.hearts, hero, pickup, distance) && distance < kPickupReach)
        return pickup - hero;
    if (nearest(sight.pickups, hero, pickup, distance) && distance < kPickupReach)
        return pickup - hero;
    Vec2 enemy;
    if (nearest(sight.enemies, hero, enemy, distance)) {
        // Circle the nearest enemy at a distance: the arrows fly while the hero keeps moving.
        const Vec2 toward = unit(enemy - hero);
        const Vec2 around{-toward.y, toward.x};
        return around * 0.8f + toward * (distance > 6 ? 0.6f : 0.0f);
    }
    if (length(hero) > 3) return Vec2{} - hero;  // back to the middle of the arena
    if (now >= wanderUntil_) {
        const float angle = chance() * 6.2831853f;
        wander_ = {std::cos(angle) * 0.5f, std::sin(angle) * 0.5f};
        wanderUntil_ = now + 1.5;
    }
    return wander_;
}

Vec2 Brain::steer(const Sight& sight, Vec2 hero, double now) {
    Vec2 wanted = unit(goal(sight, hero, now));
    wanted = wanted + repulsion(sight.enemies, hero, kEnemyReach, 2.2f);
    wanted = wanted + repulsion(sight.bosses, hero, kBossReach, 2.2f);
    wanted = wanted + repulsion(sight.hazards, hero, kHazardReach, 1.4f);
    // Once the exit is open no more enemies come, and a spawn spot may stand beside it.
    if (!sight.exit) wanted = wanted + repulsion(sight.spawns, hero, kSpawnReach, 1.6f);
    // Fleeing into a wall ends in a corner: with enemies close, the floor's edge pushes back.
    if (anyWithin(sight.enemies, hero, kEnemyReach))
        wanted = wanted + repulsion(wallsBeside(hero), hero, kWallReach, 1.4f);
    return unstick(unit(wanted), hero, now);
}

Vec2 Brain::unstick(Vec2 wanted, Vec2 hero, double now) {
    if (now < detourUntil_) return detour_;
    if (lastCheck_ < 0) {  // the first look: nothing to compare with yet
        lastHero_ = hero;
        lastCheck_ = now;
    }
    if (now - lastCheck_ >= 0.5) {
        const bool stuck = length(hero - lastHero_) < 0.15f && length(wanted) > 0.5f;
        lastHero_ = hero;
        lastCheck_ = now;
        if (stuck) {
            // Slide along whatever is in the way, to a side picked at random.
            const float side = chance() < 0.5f ? 1.0f : -1.0f;
            detour_ = unit(Vec2{-wanted.y * side, wanted.x * side} - wanted * 0.3f);
            detourUntil_ = now + 0.6 + chance() * 0.6;
            return detour_;
        }
    }
    return wanted;
}

}  // namespace autoplay
