// The Minotaur's rules: the action draw, the run to where the hero stood, the taunt's boars on
// their schedule, the rings' spacing and the aimed shots.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "bosses/minotaur/minotaur_controller.h"
#include "hero/unit_boss.h"
#include "platform/core/engine.h"
#include "platform/core/random.h"
#include "platform/navmesh/navigation_surface.h"
#include "platform/navmesh/navigation_world.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody2d.h"
#include "testkit/test_engine.h"

namespace {

using namespace platform;

/// A bare arena: a flat navigation surface, the hero as a tagged marker, the boss at the
/// origin with four boar points in the corners and two run points. Frames of 1/64 s add up
/// exactly, so the waits' ends fall on frames.
struct Arena {
    // Builds the scene by hand: the generator is seeded first, so a given seed leads to the same
    // draws, then ground, hero, run points and boss are made and the controller's references
    // filled in. No frame is stepped here; the tests drive the clock.
    explicit Arena(unsigned seed = 1) : t(1.0f / 64) {
        Random::seed(seed);
        // Lives until the constructor returns, so the batch spans all of the wiring: ctl is added
        // well before its agent, prefabs and points are assigned, and it needs them once it runs.
        Engine::ActivationBatch batch(t.engine());
        t->addModule(std::make_unique<PhysicsWorld>());
        NavigationWorld::install(t.engine());
        t->createObject("Ground").addComponent<NavigationSurface>().size = {20, 12};
        hero = &t->createObject("Hero");
        hero->setTag("Player");
        hero->transform().setPosition({4, -3, 0});

        Object& points = t->createObject("RunPoints");
        runPicker = &points.addComponent<ObjectRandomizer>();
        for (Vec3 p : {Vec3{-6, 3, 0}, Vec3{6, 3, 0}}) {
            Object& point = t->createObject("RunPoint", &points);
            point.transform().setPosition(p);
            runPicker->objectInfos.push_back({Ref<Object>(point), 1});
        }
        boss = &t->createObject("MinotaurBoss");
        unit = &boss->addComponent<UnitBoss>();
        anim = &boss->addComponent<Animator>();
        ctl = &boss->addComponent<MinotaurController>();
        ctl->navAgent = boss->addComponent<NavMeshAgent>();
        ctl->navAgent->speed = 4;
        ctl->navAgent->acceleration = 40;
        ctl->MinotaurAnimator = *anim;
        ctl->pointRandomizer = *runPicker;
        ctl->WildBoarPrefab.root = &piece("Boar", false);
        ctl->waveProjectile.root = &piece("Wave", true);
        ctl->projectileWave.root = &piece("Shot", true);
        // The order of these corners matters: the taunt test expects boar i at entry i % 4 of this
        // list.
        for (Vec3 p : {Vec3{-9, 5, 0}, Vec3{9, 5, 0}, Vec3{-9, -5, 0}, Vec3{9, -5, 0}}) {
            Object& s = t->createObject("BoarPoint");
            s.transform().setPosition(p);
            ctl->spawnPointsEnemy.emplace_back(s);
        }
        // A child of the boss, which stands at the origin, so the local offset is also the world
        // position (0.5, 1) where the aimed shots must appear.
        Object& marker = t->createObject("Marker", boss);
        marker.transform().setLocalPosition({0.5f, 1, 0});
        ctl->Marker = marker;
    }
    // Makes a template for the controller to copy. Waves and shots get a body, whose velocity the
    // ring test reads; gravity is off so that a heading stays as it was thrown.
    Object& piece(const char* name, bool body) {
        Object& o = t->createTemplate(name);
        if (body) o.addComponent<Rigidbody2D>().gravityScale = 0;
        return o;
    }
    // Copies share their template's name, so templates are filtered out, as are objects already on
    // their way out. The result keeps the engine's order, and the ring and boar checks rely on
    // that being the order of creation.
    std::vector<Object*> all(std::string_view name) {
        std::vector<Object*> out;
        for (const auto& o : t->objects())
            if (o->name() == name && !o->isTemplate() && !o->removalRequested())
                out.push_back(o.get());
        return out;
    }
    /// Steps frames until the boss has drawn an action; returns it.
    int firstAction() {
        // Gives up after 100 frames, about 1.56 s, and then returns whatever lastAction holds, so
        // a caller compares the result with the action it wants. An arena that is already acting
        // isn't stepped.
        for (int i = 0; i < 100 && !ctl->acting(); ++i) t.step();
        return ctl->lastAction();
    }

    // Owns everything the raw pointers below refer to; they are filled in by the constructor and
    // hold as long as the object they name stays in play.
    testkit::TestEngine t;
    Object* hero;
    Object* boss;
    UnitBoss* unit;
    Animator* anim;
    MinotaurController* ctl;
    ObjectRandomizer* runPicker;
};

/// A fresh arena whose first drawn action is `k` (the seed is searched, so the test does not
/// depend on the generator's sequence).
std::unique_ptr<Arena> arenaStartingWith(int k) {
    // Each try is a whole new arena stepped up to its first draw, so the one returned already
    // stands in the opening frame of its action.
    for (unsigned seed = 1; seed < 200; ++seed) {
        auto a = std::make_unique<Arena>(seed);
        if (a->firstAction() == k) return a;
    }
    ADD_FAILURE() << "no seed starts with action " << k;
    // Callers check for null with ASSERT_TRUE before they touch the arena.
    return nullptr;
}

TEST(Minotaur, NeverRepeatsAnActionAndARepeatedDrawCostsOnlyAFrame) {
    Arena a;
    std::vector<int> started;
    int idleFrames = 0;
    for (int frame = 0; frame < 64 * 120; ++frame) {  // 120 s
        // State is sampled on both sides of the step: idle to acting is a start, idle to idle is a
        // frame in which the draw gave the last action again.
        const bool wasActing = a.ctl->acting();
        const int last = a.ctl->lastAction();
        a.t.step();
        if (!wasActing && a.ctl->acting()) started.push_back(a.ctl->lastAction());
        if (!wasActing && !a.ctl->acting()) {
            ++idleFrames;
            EXPECT_EQ(a.ctl->lastAction(), last) << "an idle frame is only a repeated draw";
        }
    }
    ASSERT_GE(started.size(), 8u);
    for (size_t i = 1; i < started.size(); ++i) EXPECT_NE(started[i], started[i - 1]) << i;
    for (int k : {1, 2, 3})
        EXPECT_NE(std::find(started.begin(), started.end(), k), started.end()) << k;
    // A third of the draws repeat on average; far fewer idle frames than actions would mean
    // the boss waits for something else.
    EXPECT_LT(idleFrames, static_cast<int>(started.size()) * 4);
}

TEST(Minotaur, TheRunGoesWhereTheHeroStoodAtTheChoiceThenThreeRings) {
    auto a = arenaStartingWith(2);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->ctl->runTarget(), (Vec2{4, -3}));
    a->hero->transform().setPosition({-7, 4, 0});  // the hero moves away at once
    // Capped at 500 frames, about 7.8 s, so a boss that never arrives fails the assertion below
    // instead of hanging the test.
    for (int i = 0; i < 50 * 10 && a->ctl->running(); ++i) a->t.step();
    ASSERT_FALSE(a->ctl->running());
    // The run ends within 1 unit of the target; the extra 0.1 covers a frame's travel, 4 / 64 =
    // 0.0625 at full speed.
    EXPECT_LE(distance(a->boss->transform().position().xy(), Vec2{4, -3}), 1.0f + 0.1f);
    // The rings leave at once and a second apart: 12, then 16, then 20 waves.
    a->t.step();
    EXPECT_EQ(a->all("Wave").size(), 12u);
    a->t.stepSeconds(1);
    // Totals, not ring sizes: 12 + 16 = 28 here and 28 + 20 = 48 a second later, as earlier waves
    // stay in play.
    EXPECT_EQ(a->all("Wave").size(), 28u);
    a->t.stepSeconds(1);
    EXPECT_EQ(a->all("Wave").size(), 48u);
    EXPECT_TRUE(a->ctl->acting());
    // The last ring has its second of waiting too. The 0.05 s on top is about three frames, room
    // for a repeated draw, which costs a frame and leaves lastAction at 2.
    a->t.stepSeconds(1.05);
    EXPECT_NE(a->ctl->lastAction(), 2) << "the next action is drawn once the rings are thrown";
}

TEST(Minotaur, RingsAreEvenlySpacedFromPlusYTowardsPlusX) {
    // The spacing is 360 / count, so the ring closes without a gap: 360 / 16 = 22.5.
    for (auto [count, spacing] : {std::pair{12, 30.0f}, {16, 22.5f}, {20, 18.0f}}) {
        SCOPED_TRACE(count);
        Arena a;
        a.boss->transform().setPosition({1, 2, 0});
        // Called directly and with no step afterwards, so the waves are examined before they move
        // and must still be at the boss's position.
        a.ctl->SpawnProjectile(count);
        const auto waves = a.all("Wave");
        ASSERT_EQ(waves.size(), static_cast<size_t>(count));
        for (size_t i = 0; i < waves.size(); ++i) {
            const Vec2 v = waves[i]->getComponent<Rigidbody2D>()->velocity();
            EXPECT_NEAR(v.length(), 2.8f, 1e-4f);
            // Clockwise from +y: the i-th wave's heading is 90 - i * spacing degrees.
            const float heading = std::atan2(v.y, v.x) * kRadToDeg;
            const float want = 90.0f - static_cast<float>(i) * spacing;
            // The remainder folds differences of whole turns to 0. In a ring of 12, wave 11 wants
            // 90 - 330 = -240 degrees while atan2 reports 120; they differ by 360 and match.
            EXPECT_NEAR(std::remainder(heading - want, 360.0f), 0, 1e-3f) << i;
            // Each wave is turned to face back towards the boss.
            EXPECT_NEAR(std::remainder(waves[i]->transform().rotationZ() - (want + 180), 360.0f), 0,
                        1e-3f);
            EXPECT_EQ(waves[i]->transform().position(), (Vec3{1, 2, 0}));
        }
    }
    // A count of zero must throw nothing, although no spacing can be worked out for it.
    Arena none;
    none.ctl->SpawnProjectile(0);
    EXPECT_TRUE(none.all("Wave").empty());
}

TEST(Minotaur, TheTauntCallsTwelveBoarsOnScheduleAtTheFourPoints) {
    auto a = arenaStartingWith(1);
    ASSERT_TRUE(a);
    for (int i = 0; i < 50 * 10 && a->ctl->running(); ++i) a->t.step();
    ASSERT_FALSE(a->ctl->running());
    EXPECT_LE(distance(a->boss->transform().position(), a->ctl->runPoint()->transform().position()),
              1.0f + 0.1f);
    // The clock starts in the frame in which the run ends, and the first boar is due in that same
    // frame, so the loop below looks before it steps.
    const double start = a->t->time().time;
    std::vector<double> when;
    std::vector<Vec3> where;
    // Index of the first boar not yet logged. It works because boars stay in play here and new
    // ones come at the end of the list.
    size_t seen = 0;
    EXPECT_FALSE(a->unit->enabled());
    EXPECT_TRUE(a->anim->GetBool("isTount"));
    // Stops just short of 7.5 s, where the taunt ends, so the boss must still be acting after the
    // loop.
    while (a->t->time().time - start < 7.4) {
        const auto boars = a->all("Boar");
        for (; seen < boars.size(); ++seen) {
            when.push_back(a->t->time().time - start);
            where.push_back(boars[seen]->transform().position());
        }
        a->t.step();
    }
    // Three waves of four: 0.5 s between boars, 1 s between waves (1.5 to 2.5). A last second
    // after 6.5 gives the end at 7.5.
    const double expected[] = {0.0, 0.5, 1.0, 1.5, 2.5, 3.0, 3.5, 4.0, 5.0, 5.5, 6.0, 6.5};
    ASSERT_EQ(when.size(), 12u);
    for (size_t i = 0; i < 12; ++i) {
        // The tolerance can be this tight because half a second is exactly 32 frames.
        EXPECT_NEAR(when[i], expected[i], 1e-6) << i;
        EXPECT_EQ(where[i], a->ctl->spawnPointsEnemy[i % 4]->transform().position()) << i;
    }
    EXPECT_TRUE(a->ctl->acting());
    a->t.stepSeconds(0.2);  // 7.5 s in all
    // The unit and the animator flag, switched at the start of the taunt, must both be back once
    // it is over.
    EXPECT_TRUE(a->unit->enabled());
    EXPECT_FALSE(a->anim->GetBool("isTount"));
    EXPECT_NE(a->ctl->lastAction(), 1);
}

TEST(Minotaur, AimedShotsLeaveTheMarkerASecondApartButNotAtAHeroOnTheBoss) {
    for (bool onTheBoss : {false, true}) {
        SCOPED_TRACE(onTheBoss ? "hero on the boss" : "hero aside");
        std::unique_ptr<Arena> a;
        // Searches seeds itself because the hero has to be moved before the first draw, which
        // arenaStartingWith would already have made.
        for (unsigned seed = 1; seed < 200 && !a; ++seed) {
            auto tryArena = std::make_unique<Arena>(seed);
            // Exactly on the boss the direction to the hero has zero length, so there is nothing
            // to aim along.
            if (onTheBoss) tryArena->hero->transform().setPosition({0, 0, 0});
            if (tryArena->firstAction() == 3) a = std::move(tryArena);
        }
        ASSERT_TRUE(a);
        const size_t first = a->all("Shot").size();
        EXPECT_EQ(first, onTheBoss ? 0u : 1u) << "the first shot leaves at once";
        if (!onTheBoss) {
            Object* shot = a->all("Shot").front();
            EXPECT_EQ(shot->transform().position(), (Vec3{0.5f, 1, 0}));
            // The aim is taken from the boss's centre, not from the marker: towards (4, -3) from
            // the origin is about -36.9 degrees, while from (0.5, 1) it would be about -48.8.
            const Vec2 d = Vec2{4, -3}.normalized();
            EXPECT_NEAR(shot->transform().rotationZ(), std::atan2(d.y, d.x) * kRadToDeg, 1e-3f);
        }
        a->t.stepSeconds(1.01);
        EXPECT_EQ(a->all("Shot").size(), onTheBoss ? 0u : 2u);
        a->t.stepSeconds(1.0);
        EXPECT_EQ(a->all("Shot").size(), onTheBoss ? 0u : 3u);
        EXPECT_TRUE(a->ctl->acting()) << "the waits pass even without shots";
        a->t.stepSeconds(1.05);
        EXPECT_NE(a->ctl->lastAction(), 3);
    }
}

}  // namespace
