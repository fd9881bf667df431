// Ordinary enemies: the chase over the navigation mesh, the death, and the drop.
#include "enemies/mob_manager.h"

#include "enemy_fixture.h"
#include "platform/core/random.h"

namespace enemy_test {
namespace {

// A clip with real samples, so the one-shot is still playing when it is counted right after the
// death.
Asset<AudioClip> deathClip() {
    return {"dead", std::make_shared<const AudioClip>("dead", std::vector<float>(44100, 0.1f))};
}

class MobManagerTest : public EnemyFixture {};

TEST_F(MobManagerTest, ChasesTheHeroAroundAWallAndFacesItsWay) {
    // The wall spans y from -3 to 3 on a ground reaching from -5 to 5, which leaves a gap two
    // units high at each end. That is why a |y| above 3 proves the detour.
    block({0, 0}, {1, 6});  // a wall between them, open above and below
    // The hero comes first, because the mob looks for its target only when it is created.
    Object& h = hero({5, 0});
    auto& mob = enemy<MobManager>({-5, 0});
    auto* anim = mob.getComponent<Animator>();
    auto* agent = mob.getComponent<NavMeshAgent>();
    EXPECT_FALSE(agent->updateRotation);
    EXPECT_FALSE(agent->updateUpAxis);

    t.step(2);                                       // physics steps reach it from its second frame
    EXPECT_GT(anim->GetFloat("Horizontal"), 0.99f);  // straight right, through the wall
    bool wentAround = false;
    // At most 300 steps of 0.02 s, or 6 s; at speed 3 that covers 18 units, while the way round
    // the wall is about 12.
    for (int i = 0; i < 300 && distance(mob.transform().position(), h.transform().position()) > 1;
         ++i) {
        t.step();
        wentAround = wentAround || std::abs(mob.transform().position().y) > 3;
    }
    EXPECT_LT(distance(mob.transform().position(), h.transform().position()), 1.0f);
    EXPECT_TRUE(wentAround) << "the path leads round the end of the wall";

    // The hero jumps to the other side of the mob, so one step must both flip the facing and renew
    // the destination.
    h.transform().setPosition({-7, 0, 0});
    t.step();
    EXPECT_LT(anim->GetFloat("Horizontal"), -0.9f);
    EXPECT_NEAR(agent->destination().x, -7, 1e-4f);
}

// The order is reversed on purpose here: the mob is created before the hero, so its target stays
// empty even after ten frames.
TEST_F(MobManagerTest, LooksForTheHeroOnlyAtCreation) {
    auto& mob = enemy<MobManager>({-5, 0});
    hero({5, 0});
    t.step(10);
    EXPECT_FALSE(mob.target);
    EXPECT_FALSE(mob.getComponent<NavMeshAgent>()->hasDestination());
}

TEST_F(MobManagerTest, DeathRetagsAtOnceAndRemovesAfterAPause) {
    Object& h = hero({5, 0});
    auto& mob = enemy<MobManager>({-5, 0});
    mob.clipDead = deathClip();
    mob.SoundDead = mob.getComponent<AudioSource>();
    t.step(5);
    // The reference to the object is used only while it is still in play; after the last wait the
    // test asks by name instead.
    Object& body = mob.object();

    // No step runs between this call and the checks below, so the tag, the switched-off parts, the
    // animation flag and the sound must all change within the call itself.
    mob.LastStepInHell();
    EXPECT_EQ(body.tag(), "Dead");
    EXPECT_EQ(t->findWithTag("Enemy"), nullptr) << "no longer a target or a living enemy";
    EXPECT_FALSE(body.getComponent<BoxCollider2D>()->enabled());
    EXPECT_FALSE(body.getComponent<NavMeshAgent>()->enabled());
    EXPECT_TRUE(body.getComponent<Animator>()->GetBool("Dead"));
    EXPECT_EQ(body.getComponent<AudioSource>()->oneShotsPlaying(), 1);

    // The hero is moved after the destination is noted; a chase still running would overwrite it
    // with the new place.
    const Vec3 destination = body.getComponent<NavMeshAgent>()->destination();
    h.transform().setPosition({0, 4, 0});
    t.stepSeconds(0.5);
    ASSERT_NE(t->find("Enemy"), nullptr) << "visible for 0.55 s";
    EXPECT_EQ(body.getComponent<NavMeshAgent>()->destination(), destination) << "chase stopped";
    // This makes 0.6 s since the death, just past the pause, so the removal is pinned between 0.5
    // and 0.6 s.
    t.stepSeconds(0.1);
    EXPECT_EQ(t->find("Enemy"), nullptr);
}

// One scripted drop and the number of items and traps it must leave in play.
struct DropCase {
    const char* what;
    std::vector<float> draws;  // fractions: the drop chance, then the table's pick
    bool withTrap;
    int items;
    int traps;
};

class MobDrop : public MobManagerTest, public ::testing::WithParamInterface<DropCase> {};

// The cases fix the order of the outcomes: high draws give an item, middle ones a trap, low ones
// nothing. A fraction of 0.2 gives r = 0.1 + 0.178 = 0.278, which leaves a trap if the mob has one
// and nothing otherwise; 0.5 gives 0.545 and an item.
TEST_P(MobDrop, ChanceDecidesBetweenItemTrapAndNothing) {
    const DropCase& c = GetParam();
    Object& coin = item("Coin");
    Object& heal = item("Heal");
    // The mob stands away from the point passed to `ItemDrop`, so the checks can tell the two
    // places apart: an item lands at the given point, a trap where the mob is.
    auto& mob = enemy<MobManager>({-2, 1});
    mob.dropRandomizer = table({&coin, &heal});
    if (c.withTrap) mob.anyTrap = {Ref<Object>(item("Trap"))};

    {
        // The scripted draws live only around the call under test, and are set after the table and
        // the mob are made.
        Random::ScriptedDraws draws(c.draws);
        mob.ItemDrop({3, 2});
    }
    EXPECT_EQ(count("Coin"), c.items) << c.what;
    EXPECT_EQ(count("Trap"), c.traps) << c.what;
    EXPECT_EQ(count("Heal"), 0) << c.what;
    if (c.items) {
        EXPECT_EQ(first("Coin")->transform().position(), Vec3(3, 2, 0)) << c.what;
    }
    if (c.traps) {
        EXPECT_EQ(first("Trap")->transform().position(), Vec3(-2, 1, 0)) << c.what;
    }
}

// A fraction f draws r = 0.1 + 0.89 f; the table's pick of 0 is its first entry.
INSTANTIATE_TEST_SUITE_P(Draws, MobDrop,
                         ::testing::Values(DropCase{"top of the range", {1, 0}, true, 1, 0},
                                           DropCase{"r = 0.545", {0.5f, 0}, true, 1, 0},
                                           DropCase{"r = 0.278", {0.2f, 0}, true, 0, 1},
                                           DropCase{"r = 0.278, no trap", {0.2f, 0}, false, 0, 0},
                                           DropCase{"r = 0.145", {0.05f, 0}, true, 0, 0},
                                           DropCase{"bottom of the range", {0, 0}, true, 0, 0}));

// A draw at the top of the range chooses an item, so the call reaches the absent table; it must
// warn and return. One scripted value is enough, as there is nothing to pick from.
TEST_F(MobManagerTest, DropWithoutATableIsReportedAndSkipped) {
    auto& mob = enemy<MobManager>({0, 0});
    Random::ScriptedDraws draws({1});
    mob.ItemDrop({0, 0});
    EXPECT_TRUE(t.log().contains(LogLevel::Warning, "no dropRandomizer"));
}

}  // namespace
}  // namespace enemy_test
