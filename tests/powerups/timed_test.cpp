// The timed pickups on the shipped hero and pickup templates, in Sand 1 with its waves off.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "enemies/object_randomizer.h"
#include "hero/player_attack.h"
#include "hero/player_bonus.h"
#include "hero/player_movement.h"
#include "level/time_manager.h"
#include "platform/navmesh/nav_mesh_agent.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/sprite_renderer.h"
#include "powerups/buff_timer.h"
#include "powerups/shoot_wheel.h"
#include "testkit/shipped_level.h"

namespace {

using namespace platform;

// Scene number handed to loadScene; the totem test below loads Sand 3 as 4.
constexpr int kSand1 = 2;

// Fixture for one playthrough: the base constructor loads the scene with a new run's progress and
// runs one frame, then the hero's components are looked up once. The pointers belong to the engine
// inside `t`, so they are good only while this fixture lives.
struct Sand1 : testkit::ShippedLevel {
    Object* heroObject;
    PlayerMovement* movement;
    PlayerAttack* attack;
    PlayerBonus* bonus;

    Sand1() : ShippedLevel(kSand1) {
        if (auto* timer = t->findComponent<TimeManager>()) t->remove(*timer);  // no waves
        heroObject = hero();
        movement = heroObject->getComponent<PlayerMovement>();
        attack = heroObject->getComponent<PlayerAttack>();
        bonus = heroObject->getComponent<PlayerBonus>();
        t.step();
    }
    std::vector<Object*> indicators() {
        std::vector<Object*> out;
        // An indicator whose removal is requested can still hang under its parent, so it is
        // skipped; otherwise a finished buff would still be counted.
        for (Object* o : bonus->IndicatorBuffs->children())
            if (o->getComponent<BuffTimer>() && !o->removalRequested()) out.push_back(o);
        return out;
    }
    // Whole frames of 0.02 s, which must match the frame length ShippedLevel gives its engine.
    // Rounding rather than truncating keeps 2.5 s at 125 frames even if the float quotient lands
    // just below.
    void seconds(float s) { t.step(static_cast<int>(std::lround(s / 0.02f))); }
};

// One row per pickup kind. `flag` is a member pointer read through the hero's PlayerBonus, and
// on/off effects are reported as 0 or 1 so that one float comparison serves every row.
struct BuffCase {
    const char* pickup;
    bool PlayerBonus::*flag;
    std::function<float(Sand1&)> value;  // what the effect changes
    float before, during;
    // Text expected in the log when the effect starts and ends; null skips that check.
    const char* startLog;
    const char* endLog;
};

// Speed multiplies movement by 1.25 (1.3 to 1.625). AttackSpeed multiplies the interval between
// shots by 0.75 (0.5 to 0.375), so the smaller number is the faster one.
const BuffCase kBuffs[] = {
    {"Speed", &PlayerBonus::isMoveSpeed, [](Sand1& s) { return s.movement->BASE_MOVEMENT; }, 1.3f,
     1.625f, nullptr, nullptr},
    {"AttackSpeed", &PlayerBonus::isAttackSpeed, [](Sand1& s) { return s.attack->fireRate; }, 0.5f,
     0.375f, nullptr, nullptr},
    {"Sand", &PlayerBonus::isSandPower,
     [](Sand1& s) { return s.t->find("SandAura") ? 1.0f : 0.0f; }, 0, 1, "Врубилось", "Вырубилось"},
    {"ShotGun", &PlayerBonus::isShotGun, [](Sand1& s) { return s.attack->isShotGun ? 1.0f : 0.0f; },
     0, 1, nullptr, nullptr},
    {"Wheel", &PlayerBonus::isWheel,
     [](Sand1& s) { return s.heroObject->getComponent<ShootWheel>()->enabled() ? 1.0f : 0.0f; }, 0,
     1, nullptr, nullptr},
};

TEST(TimedPickups, EachRunsFiveSecondsWithItsIndicatorAndRestoresExactlyWhatItChanged) {
    for (const BuffCase& c : kBuffs) {
        SCOPED_TRACE(c.pickup);
        // A new level per row, so no buff or changed value carries over from the previous pickup.
        Sand1 s;
        EXPECT_FLOAT_EQ(c.value(s), c.before);
        Object& pickup = s.drop(c.pickup);
        s.t.step(2);
        EXPECT_TRUE(s.bonus->*c.flag);
        EXPECT_FLOAT_EQ(c.value(s), c.during);
        EXPECT_FALSE(pickup.getComponent<SpriteRenderer>()->enabled()) << "hidden while it runs";
        // Fatal on failure, because the timer is read from element 0 further down.
        ASSERT_EQ(s.indicators().size(), 1u);
        if (c.startLog) {
            EXPECT_TRUE(s.t.log().contains(c.startLog));
        }

        s.seconds(2.5f);
        auto* timer = s.indicators()[0]->getComponent<BuffTimer>();
        // About 127 frames, or 2.54 s of 5, have passed since the drop, leaving roughly 0.49; the
        // tolerance of 0.02 equals five frames.
        EXPECT_NEAR(timer->timeBar->fillAmount, 0.5f, 0.02f) << "the bar shrinks with the time";
        // Brings the total to 252 frames, 5.04 s, just past the end of the effect.
        s.seconds(2.5f);
        EXPECT_FALSE(s.bonus->*c.flag);
        EXPECT_FLOAT_EQ(c.value(s), c.before) << "exactly the value from before";
        if (c.endLog) {
            EXPECT_TRUE(s.t.log().contains(c.endLog));
        }
        s.t.step(2);
        EXPECT_TRUE(s.indicators().empty());
        EXPECT_EQ(s.t->find(c.pickup), nullptr) << "the pickup is gone with its effect";
    }
}

TEST(TimedPickups, ASecondOfARunningKindIsRefusedAndCanBeTakenOnceTheFirstEnds) {
    Sand1 s;
    s.drop("Speed");
    s.t.step(2);
    // Close enough to touch the hero while the first buff runs. If it were accepted, the speed
    // would reach 1.625 * 1.25, about 2.03.
    Object& second = s.drop("Speed", {0.2f, 0, 0});
    s.t.step(2);
    EXPECT_FLOAT_EQ(s.movement->BASE_MOVEMENT, 1.625f) << "no buff on top of a buff";
    EXPECT_TRUE(second.getComponent<SpriteRenderer>()->enabled()) << "it stays lying";
    EXPECT_EQ(s.indicators().size(), 1u);

    s.drop("AttackSpeed");  // another kind runs alongside
    s.t.step(2);
    EXPECT_FLOAT_EQ(s.attack->fireRate, 0.375f);
    EXPECT_EQ(s.indicators().size(), 2u);

    s.seconds(5);  // the first speed buff is over; the second still lies there
    EXPECT_FLOAT_EQ(s.movement->BASE_MOVEMENT, 1.3f);
    // Lying under the hero when the first buff ends is not enough, as the 1.3 above shows. The
    // hero has to leave and come back, with frames stepped at each place so that the contact ends
    // and begins anew.
    s.heroObject->transform().setPosition({3, 0, 0});
    s.t.step(2);
    s.heroObject->transform().setPosition({0, 0, 0});
    s.t.step(2);
    EXPECT_FLOAT_EQ(s.movement->BASE_MOVEMENT, 1.625f);
    EXPECT_FALSE(second.getComponent<SpriteRenderer>()->enabled());
}

// Live blades in the order the engine lists its objects; the ring test relies on that being the
// order of throwing.
std::vector<Object*> blades(Engine& e) {
    std::vector<Object*> out;
    for (const auto& o : e.objects())
        if (o->name() == "Blade" && o->activeInHierarchy() && !o->removalRequested())
            out.push_back(o.get());
    return out;
}

TEST(ShootWheel, ThrowsEightBladesFromTheHeroUpFirstThenClockwise) {
    Sand1 s;
    auto* wheel = s.heroObject->getComponent<ShootWheel>();
    s.heroObject->transform().setPosition({1, -1, 0});
    wheel->SpawnProjectile(0);
    EXPECT_TRUE(blades(s.t.engine()).empty());
    // Called directly with no frame stepped afterwards, so the blades have not yet moved from the
    // hero's position.
    wheel->SpawnProjectile(8);
    const std::vector<Object*> ring = blades(s.t.engine());
    ASSERT_EQ(ring.size(), 8u);
    // Diagonal component of speed 5, about 3.54, so all eight blades fly equally fast.
    const float r = 5 / std::sqrt(2.0f);
    const Vec2 want[8] = {{0, 5}, {r, r}, {5, 0}, {r, -r}, {0, -5}, {-r, -r}, {-5, 0}, {-r, r}};
    // Blade i points at 90 - 45 * i degrees, written within a half turn: i = 6 gives -180, listed
    // as 180, and i = 7 gives -225, listed as 135.
    const float turn[8] = {90, 45, 0, -45, -90, -135, 180, 135};
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(ring[i]->transform().position(), (Vec3{1, -1, 0})) << "all from the centre";
        EXPECT_NEAR(ring[i]->getComponent<Rigidbody2D>()->velocity().x, want[i].x, 1e-4f);
        EXPECT_NEAR(ring[i]->getComponent<Rigidbody2D>()->velocity().y, want[i].y, 1e-4f);
        // The remainder folds the difference into -180 to 180, so -180 and 180 count as the same
        // angle.
        EXPECT_NEAR(std::remainder(ring[i]->transform().rotation().angleZ() - turn[i], 360.0f), 0,
                    1e-3f);
    }
}

// Rings thrown during the wheel's 5 seconds; `later` runs after its first frame.
int ringsOfAWheel(Sand1& s, const std::function<void()>& later = {}) {
    int rings = 0;
    size_t last = blades(s.t.engine()).size();
    // 260 frames are 5.2 s, slightly longer than the effect, so a ring thrown too late would be
    // counted as well.
    for (int i = 0; i < 260; ++i) {
        s.t.step();
        if (i == 0 && later) later();
        const size_t now = blades(s.t.engine()).size();
        // Eight blades appearing in one frame raise the count once, so this counts rings, not
        // blades. Blades that vanish only lower `last`.
        if (now > last) ++rings;
        last = now;
    }
    return rings;
}

TEST(ShootWheel, KeepsTheFireIntervalOfItsStart) {
    {
        Sand1 s;  // an attack-speed buff taken after the wheel does not speed it up
        s.drop("Wheel");
        EXPECT_EQ(ringsOfAWheel(s, [&] { s.drop("AttackSpeed"); }), 10);  // at 0, 0.5 ... 4.5 s
        EXPECT_FLOAT_EQ(s.heroObject->getComponent<ShootWheel>()->_fireRate, 0.5f);
    }
    {
        Sand1 s;  // a wheel started during one keeps the faster interval for its 5 seconds
        s.drop("AttackSpeed");
        // The faster interval must already be in force when the wheel starts.
        s.t.step(2);
        s.drop("Wheel");
        // 5 / 0.375 is 13.3, so 13 intervals fit after the ring at 0, making 14.
        EXPECT_EQ(ringsOfAWheel(s), 14);  // at 0, 0.375 ... 4.875 s
        EXPECT_FLOAT_EQ(s.heroObject->getComponent<ShootWheel>()->_fireRate, 0.375f);
    }
}

// Each collider that enters halves the speed, 1 to 0.5 to 0.25, and each that leaves doubles it,
// back to 1. The whole test takes only a few frames, well inside the aura's 5 seconds.
TEST(SandAura, SlowsAnEnemyOncePerColliderAndEachLeaveDoublesItBack) {
    Sand1 s;
    s.drop("Sand");
    s.t.step(2);
    Object& enemy = s.t->createObject("Crawler");
    enemy.setLayer(10);  // "Enemy"
    // Starts out of the aura's reach, so the later move is a real entry and the speed of 1 can be
    // checked first.
    enemy.transform().setPosition({6, 0, 0});
    enemy.addComponent<Rigidbody2D>().bodyType = BodyType::Kinematic;
    enemy.addComponent<BoxCollider2D>().size = {0.4f, 0.4f};
    enemy.addComponent<BoxCollider2D>().offset = {0.1f, 0};
    auto& agent = enemy.addComponent<NavMeshAgent>();
    agent.speed = 1;
    s.t.step(2);
    EXPECT_FLOAT_EQ(agent.speed, 1);
    enemy.transform().setPosition({1, 0, 0});
    s.t.step(2);
    EXPECT_FLOAT_EQ(agent.speed, 0.25f) << "two colliders: slowed twice";
    enemy.transform().setPosition({6, 0, 0});
    s.t.step(2);
    EXPECT_FLOAT_EQ(agent.speed, 1);
}

TEST(TimedPickups, EverySandEnemyMayDropAllFiveAndEachIsRarerThanAnyCoin) {
    for (int scene = 2; scene <= 5; ++scene) {
        testkit::ShippedLevel s(scene);
        for (const ObjectInfo& wave :
             s.t->find("Waves")->getComponent<ObjectRandomizer>()->objectInfos) {
            SCOPED_TRACE(std::to_string(scene) + " " + wave.obj->name());
            float rarestCoin = 1e9f;
            std::map<std::string, float> timed;
            for (const ObjectInfo& info :
                 wave.obj->find("Drops")->getComponent<ObjectRandomizer>()->objectInfos) {
                // A table entry may have no object, so its name is read only after a null check.
                const std::string name = info.obj ? info.obj->name() : "";
                if (name.rfind("Coin", 0) == 0) rarestCoin = std::min(rarestCoin, info.weighting);
                // Whole names are compared, since a partial match on "Speed" would also accept
                // "AttackSpeed".
                for (const char* kind : {"Speed", "AttackSpeed", "Sand", "ShotGun", "Wheel"})
                    if (name == kind) timed[name] = info.weighting;
            }
            EXPECT_EQ(timed.size(), 5u);
            // Compared only after the whole table is read, because a coin may be listed after a
            // pickup.
            for (const auto& [name, weight] : timed) EXPECT_LT(weight, rarestCoin) << name;
        }
    }
}

TEST(ShotGun, TheTotemOfSand3LoosesPairsOfDiagonalArrowsAtItsInterval) {
    testkit::ShippedLevel s(4);
    if (auto* timer = s.t->findComponent<TimeManager>()) s.t->remove(*timer);
    Object* totem = s.t->find("ArrowTotem");
    ASSERT_NE(totem, nullptr);
    // An arrow flies at (2, 2) or (2, -2), about 2.83 units a second, so it covers 0.057 in one
    // frame and 0.113 in two. The limit of 0.08 therefore separates a new pair from older ones.
    auto arrowsNearTheTotem = [&] {  // made in the last frame: at most one step away
        std::vector<Object*> out;
        for (const auto& o : s.t->objects())
            if (o->name() == "Arrow" && o->activeInHierarchy() &&
                distance(o->transform().position(), totem->transform().position()) < 0.08f)
                out.push_back(o.get());
        return out;
    };
    EXPECT_EQ(arrowsNearTheTotem().size(), 2u) << "the first pair on its first frame";
    int frames = 0;
    // Steps before testing, because the first pair is still near the totem and would end the loop
    // at once. The cap of 200 frames, 4 s, stops a totem that never shoots from hanging the test.
    do {
        s.t.step();
        ++frames;
    } while (arrowsNearTheTotem().size() < 2 && frames < 200);
    EXPECT_NEAR(frames * 0.02f, 1.5f, 0.05f) << "the next pair after _fireRate";
    const std::vector<Object*> pair = arrowsNearTheTotem();
    ASSERT_EQ(pair.size(), 2u);
    const Vec2 up = pair[0]->getComponent<Rigidbody2D>()->velocity();
    const Vec2 down = pair[1]->getComponent<Rigidbody2D>()->velocity();
    EXPECT_NEAR(up.x, 2, 1e-4f);
    EXPECT_NEAR(up.y, 2, 1e-4f);
    EXPECT_NEAR(down.x, 2, 1e-4f);
    EXPECT_NEAR(down.y, -2, 1e-4f);
    EXPECT_NEAR(pair[0]->transform().rotation().angleZ(), 35, 1e-3f) << "turned 35, flying 45";
    EXPECT_NEAR(pair[1]->transform().rotation().angleZ(), -35, 1e-3f);
}

}  // namespace
