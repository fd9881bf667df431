// Instant pickups: coins, healing and the nuke, taken by the hero walking into them.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "hero/battle_hud.h"
#include "hero/unit.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/animator.h"
#include "platform/ui/label.h"
#include "powerups/power_up_coin.h"
#include "powerups/power_up_heal.h"
#include "powerups/power_up_nuke.h"
#include "testkit/test_engine.h"

namespace {

using namespace platform;

// Sets up physics, a small HUD and the stored values a hero starts from. A test places a pickup at
// the origin and lets a body walk through it; contact alone sets the pickup off.
class PickupTest : public ::testing::Test {
  protected:
    PickupTest() : t(0.02f) {
        t->addModule(std::make_unique<PhysicsWorld>());
        Object& root = t->createObject("HUD");
        root.setTag("HUD");
        hud = &root.addComponent<BattleHUD>();
        hud->hpText = t->createObject("hp", &root).addComponent<Label>();
        hud->coinText = t->createObject("coin", &root).addComponent<Label>();
        // Written before any Unit exists. The totals in the tests build on them: 3 lives and 5
        // coins.
        t->prefs().setInt("PlayerLife", 3);
        t->prefs().setInt("PlayerCoin", 5);
    }

    /// A body tagged `tag` at (-1, 0) that walks right through the pickup at the origin.
    Object& walker(const std::string& name, const std::string& tag, bool withUnit) {
        Object& o = t->createObject(name);
        o.setTag(tag);
        o.transform().setPosition({-1, 0, 0});
        // At 5 units a second from x -1, the body reaches the origin after 0.2 s and is past it at
        // x 1 after 0.4 s, the time most tests run.
        o.addComponent<Rigidbody2D>().setVelocity({5, 0});
        o.addComponent<BoxCollider2D>().size = {0.3f, 0.3f};
        if (withUnit) o.addComponent<Unit>();
        o.addComponent<Animator>();
        return o;
    }
    Object& hero() { return walker("Hero", "Player", true); }

    /// A pickup at the origin with a trigger box.
    Object& pickup(const std::string& name) {
        Object& o = t->createObject(name);
        // As a trigger the box reports the touch without stopping the walker.
        o.addComponent<BoxCollider2D>().isTrigger = true;
        return o;
    }
    // Makes a template for a pickup to copy. exists() does not find the template itself, so
    // finding the name means that a copy was made.
    TemplateRef effect(const std::string& name) { return {Ref<Object>(t->createTemplate(name))}; }
    bool exists(const std::string& name) { return t->find(name) != nullptr; }

    testkit::TestEngine t;
    BattleHUD* hud = nullptr;
};

struct CoinCase {
    const char* kind;
    // Adds the pickup component under test. Hiding its type behind a function lets a single test
    // body serve all the coin classes.
    std::function<void(Object&, TemplateRef)> add;
    int total;  // after the 5 coins the hero had
};

class CoinPickup : public PickupTest, public ::testing::WithParamInterface<CoinCase> {};

TEST_P(CoinPickup, AddsItsCoinsShowsTheTotalAndVanishes) {
    const CoinCase& c = GetParam();
    GetParam().add(pickup("Coin"), effect("CoinSound"));
    Unit& unit = *hero().getComponent<Unit>();
    t.stepSeconds(0.4);
    EXPECT_FALSE(exists("Coin")) << c.kind;
    EXPECT_EQ(unit.currentCoin, c.total) << c.kind;
    EXPECT_EQ(hud->coinText->text, std::to_string(c.total)) << c.kind;
    // The stored value is still the starting one: a pickup changes the unit and the HUD, not the
    // preferences.
    EXPECT_EQ(t->prefs().getInt("PlayerCoin"), 5) << "coins stay in memory";
    EXPECT_TRUE(exists("CoinSound")) << c.kind;
    // The coin was taken within the first 0.4 s, so by 2.4 s the copy's two seconds are over.
    t.stepSeconds(2);
    EXPECT_FALSE(exists("CoinSound")) << "effect copies live 2 s";
}

template <class P>
std::function<void(Object&, TemplateRef)> adder() {
    // The coin class is fixed when the template is instantiated, so each adder<P>() yields the
    // same function type for a different component.
    return [](Object& o, TemplateRef sound) { o.addComponent<P>().coinSound = sound; };
}

INSTANTIATE_TEST_SUITE_P(Kinds, CoinPickup,
                         ::testing::Values(CoinCase{"1", adder<PowerUpCoin1>(), 6},
                                           CoinCase{"2", adder<PowerUpCoin2>(), 7},
                                           CoinCase{"4", adder<PowerUpCoin4>(), 9}));

// The hero starts with 3 lives and ends with 4, so the starting life is no upper limit.
TEST_F(PickupTest, HealingGoesPastTheStartingLife) {
    pickup("Heal").addComponent<PowerUpHeal>().powerSound = effect("PowerSound");
    Unit& unit = *hero().getComponent<Unit>();
    t.stepSeconds(0.4);
    EXPECT_EQ(unit.currentHP, 4);
    EXPECT_EQ(hud->hpText->text, "4");
    EXPECT_FALSE(exists("Heal"));
    EXPECT_TRUE(exists("PowerSound"));
}

// Each walker lacks one of the two conditions: the ghost has the tag but no Unit, the arrow a Unit
// but another tag. Neither may set the pickup off.
TEST_F(PickupTest, OnlyAHeroWithAUnitTakesThem) {
    pickup("Heal").addComponent<PowerUpHeal>().powerSound = effect("PowerSound");
    walker("Ghost", "Player", false);
    walker("Arrow", "Untagged", true);
    t.stepSeconds(0.6);
    EXPECT_TRUE(exists("Heal"));
    EXPECT_FALSE(exists("PowerSound"));
    // Still empty: no heal has written the hero's life to the HUD.
    EXPECT_EQ(hud->hpText->text, "");
}

TEST_F(PickupTest, NukeRemovesEveryActiveEnemyWithAnExplosionAtEach) {
    auto& nuke = pickup("Nuke").addComponent<PowerUpNuke>();
    nuke.powerSound = effect("PowerSound");
    nuke.explodeSound = effect("Boom");
    nuke.explodeParticle = effect("Burst");
    // Both lie off the hero's path along y 0, so it is the nuke and not a touch that removes them.
    const Vec3 places[] = {{3, 3, 0}, {-4, 2, 0}};
    for (Vec3 p : places) {
        Object& e = t->createObject("Enemy");
        e.setTag("Enemy");
        e.transform().setPosition(p);
    }
    // Has the right tag but is inactive. Its different name keeps it out of the exists("Enemy")
    // check, and the reference tells whether it survived.
    Object& resting = t->createObject("Resting");
    resting.setTag("Enemy");
    resting.setActive(false);
    const Ref<Object> restingRef(resting);
    // Active, but tagged "Dead" instead of "Enemy", so the nuke has to pass it over.
    Object& dying = t->createObject("Dying");
    dying.setTag("Dead");
    Object& h = hero();

    t.stepSeconds(0.4);
    EXPECT_FALSE(exists("Enemy"));
    EXPECT_FALSE(exists("Nuke"));
    EXPECT_TRUE(exists("Dying"));
    EXPECT_TRUE(restingRef) << "an inactive enemy is not collected";
    EXPECT_TRUE(h.getComponent<Animator>()->GetBool("isMagic"));
    EXPECT_TRUE(exists("PowerSound"));
    EXPECT_TRUE(exists("Boom"));
    // Gathered in the engine's object order and compared with `places` in order, so the explosions
    // must also come in the order in which the enemies were created.
    std::vector<Vec3> bursts;
    for (const auto& o : t->objects())
        if (o->name() == "Burst") bursts.push_back(o->transform().position());
    EXPECT_EQ(bursts, std::vector<Vec3>(std::begin(places), std::end(places)));
}

// Without enemies the sounds and the hero's magic pose still come, as they belong to the pickup.
// Only the particles depend on an enemy being there.
TEST_F(PickupTest, NukeWithNoEnemyOnlySoundsAndVanishes) {
    auto& nuke = pickup("Nuke").addComponent<PowerUpNuke>();
    nuke.powerSound = effect("PowerSound");
    nuke.explodeSound = effect("Boom");
    nuke.explodeParticle = effect("Burst");
    Object& h = hero();
    t.stepSeconds(0.4);
    EXPECT_FALSE(exists("Nuke"));
    EXPECT_TRUE(exists("PowerSound"));
    EXPECT_TRUE(exists("Boom"));
    EXPECT_FALSE(exists("Burst"));
    EXPECT_TRUE(h.getComponent<Animator>()->GetBool("isMagic"));
    // The blast leaves the hero's starting life of 3 untouched.
    EXPECT_EQ(h.getComponent<Unit>()->currentHP, 3);
}

}  // namespace
