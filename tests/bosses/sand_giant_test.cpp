// The Sand Giant's arena as shipped: the timings of its three sequences, the meteor's flight,
// the emitters' turn and the slowing sand.
#include <map>
#include <set>

#include "app/shipped_run/shipped_game.h"
#include "bosses/boss_damage.h"
#include "bosses/fill_amount_boss.h"
#include "bosses/sand_giant/fire_pattern.h"
#include "bosses/sand_giant/meteor.h"
#include "bosses/sand_giant/sand_giant_attack.h"
#include "bosses/sand_giant/sand_pieces.h"
#include "hero/player_movement.h"
#include "hero/unit.h"
#include "hero/unit_boss.h"
#include "platform/core/random.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody2d.h"

namespace {

using namespace platform;

constexpr int kArena = 6;
// Unit of the timing tolerance in expectTimes.
constexpr double kFrame = 1.0 / 60;

// One top-level object as it was when first seen; time counts from the arena's start.
struct Event {
    double time;
    Vec3 position;
    Vec3 hero;  ///< where the hero stood in that frame
};

/// The arena with a hero that cannot die, and a log of every new object by name.
struct Arena {
    // Members are initialised in the order they are declared, so this line has to stay above
    // `game`; the comma expression is there to run the seeding at that moment.
    int seeded = (Random::seed(7), 0);  // before the scene: the same fight every run
    shipped::Game game{kArena};
    double start = 0;
    // Serials rather than pointers, since an address can be used again once its object is gone.
    std::set<std::uint64_t> seen;
    std::map<std::string, std::vector<Event>> events;

    // The start time is set before the first record, because now() subtracts it; what the scene
    // already holds is therefore logged at time 0.
    Arena() {
        hero()->getComponent<Unit>()->currentHP = 1000;
        start = game->time().time;
        record();
    }
    Object* hero() { return game->findWithTag("Player"); }
    Object* giant() { return game.at("Obstacles/SandGiant"); }
    double now() { return game->time().time - start; }
    void record() {
        const Object* h = hero();
        const Vec3 heroAt = h ? h->transform().position() : Vec3{};
        for (const auto& o : game->objects()) {
            // The serial is stored before the parent is looked at, so a child counts as seen and
            // stays out of the log even if it is detached later.
            if (!seen.insert(o->serial()).second || o->parent()) continue;
            events[o->name()].push_back({now(), o->transform().position(), heroAt});
        }
    }
    // Takes a moment on the arena's clock, not a duration, so callers wanting a span add now().
    // The 1e-9 keeps rounding in the summed time from costing an extra frame. Recording after each
    // step dates an object to the frame it appeared in.
    void runUntil(double seconds) {
        while (now() < seconds - 1e-9) {
            game.step();
            record();
        }
    }
    /// Stops the Giant's sequences (for tests of single pieces).
    void calm() { giant()->getComponent<SandGiantAttack>()->stopAllRoutines(); }
    std::vector<double> times(const std::string& name) {
        std::vector<double> out;
        for (const Event& e : events[name]) out.push_back(e.time);
        return out;
    }
};

// Compares the first want.size() entries, so later events may follow unchecked. The tolerance of
// 1.5 frames is 0.025 s, well below the 0.1 s between traps, so a time can't pass for its
// neighbour.
void expectTimes(const std::vector<double>& got, const std::vector<double>& want,
                 const char* what) {
    SCOPED_TRACE(what);
    ASSERT_GE(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[i], want[i], 1.5 * kFrame) << i;
}

TEST(SandGiant, ThreeSequencesKeepTheirTimetable) {
    Arena a;
    // The cut-off decides how long the lists are. The sixth meteor, due at 10.5 + 2 = 12.5 s,
    // falls right on it and is left out, while the last trap at 11.9 s is well inside.
    a.runUntil(12.5);
    // Volleys: five traps 0.1 s apart, the next volley 3.1 s after the fifth.
    expectTimes(a.times("SandTrap"), {1.0, 1.1, 1.2, 1.3, 1.4, 4.5,  4.6,  4.7,  4.8,  4.9,
                                      8.0, 8.1, 8.2, 8.3, 8.4, 11.5, 11.6, 11.7, 11.8, 11.9},
                "traps");
    // Meteors on a hero within reach: three markers 0.7 s apart, then 5.7 s to the next three.
    expectTimes(a.times("MeteorMarker"), {2.0, 2.7, 3.4, 9.1, 9.8, 10.5}, "markers");
    // Each meteor 2 s after its marker.
    expectTimes(a.times("MeteorImpact"), {4.0, 4.7, 5.4, 11.1, 11.8}, "meteors");
    // Summons: two at 2 s and two more every 4 s.
    expectTimes(a.times("Mummy"), {2.0, 2.0, 6.0, 6.0, 10.0, 10.0}, "summons");

    for (const Event& trap : a.events["SandTrap"]) {
        EXPECT_GE(trap.position.x, SandGiantAttack::Min_X);
        EXPECT_LE(trap.position.x, SandGiantAttack::Max_X);
        EXPECT_GE(trap.position.y, SandGiantAttack::Min_Y);
        EXPECT_LE(trap.position.y, SandGiantAttack::Max_Y);
    }
}

TEST(SandGiant, MeteorsAreCalledWhereTheHeroStandsAndOnlyWithinReach) {
    Arena a;
    Object* hero = a.hero();
    // With no walking speed, the hero's place is set by the test's setPosition calls.
    hero->getComponent<PlayerMovement>()->BASE_MOVEMENT = 0;
    // Half a unit more than 15 away from the Giant, which must count as out of reach.
    const Vec3 far = a.giant()->transform().position() + Vec3{15.5f, 0, 0};
    hero->transform().setPosition(far);
    // Runs past the check at 2 s, which must call nothing, and stops before the one at 7 s.
    a.runUntil(6.5);
    EXPECT_TRUE(a.events["MeteorMarker"].empty());
    hero->transform().setPosition({1, -3, 0});  // in reach: the check at 7 s calls three
    a.runUntil(7.2);
    // Between the first marker at 7.0 s and the second at 7.7 s, so the last two follow the hero
    // only if its position is read afresh for each marker.
    hero->transform().setPosition({-2, -1, 0});
    a.runUntil(8.6);
    const auto& markers = a.events["MeteorMarker"];
    ASSERT_EQ(markers.size(), 3u);
    expectTimes(a.times("MeteorMarker"), {7.0, 7.7, 8.4}, "markers");
    for (const Event& m : markers) {
        // Compared with the hero's position logged in the marker's own frame, not with the spot
        // the test chose.
        EXPECT_NEAR(m.position.x, m.hero.x, 1e-4f);
        EXPECT_NEAR(m.position.y, m.hero.y, 1e-4f);
    }
    EXPECT_NEAR(markers[0].position.x, 1, 0.3f);  // the first where it came in, the rest after
    EXPECT_NEAR(markers[2].position.x, -2, 0.3f);
}

TEST(SandGiant, AMeteorLandsOnItsMarkerOnItsHundredAndThirteenthStepAndHurtsOnlyThere) {
    Arena a;
    // Without this the Giant's own meteors could hit the hero or be taken for the one under test.
    a.calm();
    Object* hero = a.hero();
    hero->getComponent<PlayerMovement>()->BASE_MOVEMENT = 0;
    Unit* unit = hero->getComponent<Unit>();
    const Vec3 spot = hero->transform().position();
    const TemplateRef marker = a.giant()->getComponent<SandGiantAttack>()->meteorPrefab;
    // Only the marker is made here; it brings the rock by itself about 2 s later, hence the 3 s
    // limit on the wait below.
    a.game->instantiate(*marker.get(), spot, Quat{});
    const int hp = unit->currentHP;
    // The rock names itself before its first frame, which comes before that frame's physics
    // step: its flight starts with that very step.
    while (!a.game->find("Meteor") && a.now() < 3) a.game.step();
    Object* rock = a.game->find("Meteor");
    ASSERT_NE(rock, nullptr);
    // Off during the flight and switched on at the landing, so its enabled flag tells the two
    // apart.
    auto* hurt = rock->getComponent<CircleCollider2D>();
    const std::uint64_t firstStep = a.game->time().physicsStepCount;
    // Turns false when the meteor is removed, which ends the loop below and is checked again at
    // the end.
    Ref<Object> meteor = rock;
    std::uint64_t landedOn = 0;
    while (meteor && !landedOn) {
        a.game.step();
        // firstStep is read after the frame that already held the first step of the flight, so
        // that step is counted back in: a first count of N and a landing at N + 112 give 113.
        if (hurt->enabled()) landedOn = a.game->time().physicsStepCount - firstStep + 1;
        if (!landedOn) {
            EXPECT_EQ(unit->currentHP, hp);  // harmless in flight
        }
    }
    EXPECT_EQ(landedOn, 113u);
    EXPECT_NEAR(rock->transform().position().x, spot.x, 1e-4f);
    EXPECT_NEAR(rock->transform().position().y, spot.y, 1e-4f);
    const double landed = a.now();
    // Enough time for the hit to land and the remains to go; the loss must be exactly one hit
    // point.
    a.runUntil(landed + 0.2);
    EXPECT_EQ(unit->currentHP, hp - 1);
    EXPECT_FALSE(meteor);
    EXPECT_EQ(a.game->find("MeteorImpact"), nullptr);
}

TEST(SandGiant, ItsFallPaysOnceClearsTheTotemsOpensTheExitAndCallsTheMerchantOnAClearField) {
    Arena a;
    a.runUntil(2.5);  // the first two mummies are out
    ASSERT_FALSE(a.events["Mummy"].empty());
    auto* bar = a.game->findComponent<FillAmountBoss>();
    ASSERT_NE(bar, nullptr);
    auto* hp = a.giant()->getComponent<UnitBoss>();
    // Half the hit points first, to see the bar follow; the 0.02 of slack below allows for a half
    // that is rounded.
    hp->TakeDamage(hp->currentHP / 2);
    a.game.step();
    EXPECT_NEAR(a.game.at("LevelUI/BossPanel/BarBack/BossBar")->getComponent<UIImage>()->fillAmount,
                0.5f, 0.02f);
    // Taken while the Giant still exists, as the money has to appear at this spot.
    const Vec3 fell = a.giant()->transform().position();
    // Stopped before the last blow and with no step in between, so the sequences add no enemies to
    // the field checked below.
    a.calm();
    hp->TakeDamage(hp->currentHP);
    a.runUntil(a.now() + 0.1);
    ASSERT_EQ(a.events["SandGiantMoney"].size(), 1u);
    EXPECT_EQ(a.events["SandGiantMoney"][0].position, fell);
    EXPECT_EQ(a.game.at("Obstacles/TotemWest"), nullptr);
    EXPECT_EQ(a.game.at("Obstacles/TotemEast"), nullptr);
    EXPECT_TRUE(a.game.at("Exit")->activeSelf());
    EXPECT_TRUE(a.game.at("LevelUI/ExitText")->activeSelf());
    Object* merchant = a.game.at("Merchant");
    // Guards the next check: a merchant who stays away proves something only while an enemy is
    // left.
    ASSERT_NE(a.game->findWithTag("Enemy"), nullptr);
    EXPECT_FALSE(merchant->activeSelf());
    // Clearing the field by hand must be enough to bring the merchant in.
    for (Object* e : a.game->findAllWithTag("Enemy")) a.game->remove(*e);
    a.runUntil(a.now() + 0.1);
    EXPECT_TRUE(merchant->activeSelf());
    EXPECT_EQ(a.game->findComponent<FillAmountBoss>(), nullptr);
    // Counted again after the later frames, so a second payment would show.
    EXPECT_EQ(a.events["SandGiantMoney"].size(), 1u);
}

TEST(FirePattern, TurnsFifteenDegreesAShotAFullTurnEveryTwentyFourShots) {
    Arena a;
    a.calm();
    Object* emitter = a.game.at("Obstacles/TotemWest/Emitter");
    auto* pattern = emitter->getComponent<FirePattern>();
    // The expected angles below go down by 15 a shot, which holds for this setting of the flag.
    ASSERT_FALSE(pattern->isDir);
    // Bullets already in play came before this frame; watch the next ones.
    a.runUntil(7.2 + 1.0 + 0.1);
    std::vector<double> times;
    const Vec3 from = emitter->transform().position();
    for (const Event& e : a.events["SandBullet"]) {
        // Both totems' bullets are logged under one name. They are told apart by x, which works as
        // long as a bullet is logged before it has moved sideways.
        if (std::abs(e.position.x - from.x) > 0.01f) continue;  // the other totem's
        times.push_back(e.time);
    }
    ASSERT_GE(times.size(), 25u);
    std::vector<double> want;
    // Shot 24 comes at 1.0 + 7.2 = 8.2 s; the run above goes on 0.1 s longer to catch it.
    for (int i = 0; i < 25; ++i) want.push_back(1.0 + 0.3 * i);
    expectTimes(times, want, "shots");
    // 25 shots make -375 degrees, and fmod keeps the sign of its first argument, which leaves -15.
    EXPECT_FLOAT_EQ(std::fmod(pattern->angle(), 360.0f), -15.0f);  // 25 shots: one past a turn
}

TEST(FirePattern, AimsAlongTheAngleAndTurnsTheBulletByTheAimPoint) {
    testkit::TestEngine t(0.02f);
    t->addModule(std::make_unique<PhysicsWorld>());
    Object& bullet = t->createTemplate("SandBullet");
    bullet.addComponent<Rigidbody2D>().mass = 2;
    Object& emitter = t->createObject("Emitter");
    auto& pattern = emitter.addComponent<FirePattern>();
    pattern.bulletPrefab.root = &bullet;
    // Just past the first shot at 1 s. The loop then looks once per 0.3 s interval, so shots[i] is
    // the i-th one fired.
    t.stepSeconds(1.01);
    std::vector<Object*> shots;
    for (int i = 0; i < 4; ++i) {
        for (const auto& o : t->objects())
            if (o->name() == "SandBullet" &&
                std::find(shots.begin(), shots.end(), o.get()) == shots.end())
                shots.push_back(o.get());
        t.stepSeconds(0.3);
    }
    ASSERT_EQ(shots.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // Shot 0 leaves at angle 0, before any turn.
        const float angle = -15.0f * static_cast<float>(i);
        const float a = angle * 3.1415927f / 180;
        EXPECT_NEAR(shots[i]->transform().rotation().angleZ(), angle, 1e-3f);
        const Vec2 v = shots[i]->getComponent<Rigidbody2D>()->velocity();
        // Sine goes to x and cosine to y, so angle 0 flies along +y. At -15 degrees the velocity
        // is about (-0.647, 2.415), while the bullet itself is rotated by -15.
        EXPECT_NEAR(v.x, 2.5f * std::sin(a), 1e-3f);  // impulse 5 on a mass of 2
        EXPECT_NEAR(v.y, 2.5f * std::cos(a), 1e-3f);
    }
}

TEST(SandSlow, PatchesStackAndEachDepartureGivesItsShareBack) {
    Arena a;
    a.calm();
    Object* hero = a.hero();
    auto* movement = hero->getComponent<PlayerMovement>();
    // Read before any patch exists; each expected speed below is a multiple of it.
    const float base = movement->BASE_MOVEMENT;
    const TemplateRef trap = a.giant()->getComponent<SandGiantAttack>()->trapPrefab;
    const Vec3 clear{-4.5f, -3, 0};
    hero->transform().setPosition(clear);
    a.runUntil(a.now() + 0.1);
    // The two patches lie 0.2 apart, so one spot near (-4.4, -1.3) touches both, while the hero
    // waits clear of them 2 units below.
    Object& first = a.game->instantiate(*trap.get(), {-4.5f, -1, 0}, Quat{});
    Object& second = a.game->instantiate(*trap.get(), {-4.3f, -1, 0}, Quat{});
    a.runUntil(a.now() + 0.1);
    EXPECT_FLOAT_EQ(movement->BASE_MOVEMENT, base);

    // One change and the speed that must hold after it; factor is the total share of the base
    // speed, not the change made by this step.
    struct Step {
        const char* what;
        std::function<void()> act;
        float factor;
    };
    // The plain reference can't be used once the patch is removed, so the last check goes through
    // this Ref.
    Ref<Object> firstRef = first;
    // Order matters, as each step starts from the state the one before left. Each patch multiplies
    // the speed by 0.6, so two give 0.36. Taking one away under the hero, who doesn't walk out,
    // must bring it back to 0.6, and the second to 1.
    const std::vector<Step> steps = {
        {"into both",
         [&] {
             hero->transform().setPosition({-4.4f, -1.3f, 0});
         },
         0.36f},
        {"out of both", [&] { hero->transform().setPosition(clear); }, 1},
        {"back into both",
         [&] {
             hero->transform().setPosition({-4.4f, -1.3f, 0});
         },
         0.36f},
        {"one removed under the hero", [&] { a.game->remove(first); }, 0.6f},
        {"the other runs out", [&] { a.game->remove(second); }, 1},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.act();
        // About six frames for the contact to take effect. The whole sequence lasts under a
        // second, far short of the patches' own nine.
        a.runUntil(a.now() + 0.1);
        EXPECT_NEAR(movement->BASE_MOVEMENT, base * s.factor, 1e-4f);
    }
    EXPECT_FALSE(firstRef);
}

TEST(SandSlow, APatchGoesAfterNineSecondsAndItsWhirlAfterFive) {
    Arena a;
    a.calm();
    const TemplateRef trap = a.giant()->getComponent<SandGiantAttack>()->trapPrefab;
    // Held by Ref, so that each turns false on removal and can still be asked afterwards.
    Ref<Object> patch = a.game->instantiate(*trap.get(), {4, -3, 0}, Quat{});
    Ref<Object> whirl = patch->find("Whirl");
    const double made = a.now();
    // Each limit is checked from both sides, 0.05 s or three frames before and after, so going too
    // early fails as surely as going too late.
    a.runUntil(made + 4.95);
    EXPECT_TRUE(whirl);
    a.runUntil(made + 5.05);
    EXPECT_FALSE(whirl);
    a.runUntil(made + 8.95);
    EXPECT_TRUE(patch);
    a.runUntil(made + 9.05);
    EXPECT_FALSE(patch);
}

}  // namespace
