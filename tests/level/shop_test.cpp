// The merchant of Sand 4 and its shop, on the shipped scene and templates.
#include <gtest/gtest.h>

#include <string>

#include "hero/battle_hud.h"
#include "hero/player_movement.h"
#include "hero/unit.h"
#include "level/merchant_arrived.h"
#include "level/shop_ui.h"
#include "level/time_manager.h"
#include "platform/core/engine.h"
#include "platform/ui/ui_module.h"
#include "testkit/shipped_level.h"

namespace {

using namespace platform;

constexpr int kSand4 = 5;

// Loads the level and brings it to the point where the merchant is due. With the time left at 0
// and no enemy alive, the timer treats the level as cleared on the following step and activates
// the merchant. The tests then let it walk in and use the shop through clicks and keys.
struct Sand4Shop : testkit::ShippedLevel {
    Object* merchant = nullptr;
    MerchantArrived* walk = nullptr;
    Unit* unit = nullptr;

    Sand4Shop() : ShippedLevel(kSand4) {
        auto* timer = t->findComponent<TimeManager>();
        merchant = timer ? timer->Merchant.get() : nullptr;
        unit = hero() ? hero()->getComponent<Unit>() : nullptr;
        EXPECT_TRUE(merchant && unit);
        EXPECT_FALSE(merchant->activeSelf()) << "it waits for the level to be cleared";
        walk = merchant->getComponent<MerchantArrived>();
        timer->timeLeft = 0;  // cleared: no enemy has come yet
    }
    // Progress grows by the same amount, steps, on each step, so the quotient is the number of
    // steps. Adding 0.5 rounds to the nearest: accumulated float error may give 112.999, which a
    // plain cast would turn into 112 instead of 113.
    int stepsWalked() const { return static_cast<int>(walk->progress / walk->steps + 0.5f); }
    Object& panel() { return *walk->ShopUI; }
    ShopUI& shop() { return *panel().getComponent<ShopUI>(); }
    // Takes the merchant all the way to the origin, where the hero stands, then gives the contact
    // two more frames to open the panel. The shop tests call it first, since the slots are of use
    // only with the panel open.
    void walkIn() {
        while (stepsWalked() < 113) t.step();
        t.step(2);
    }
    // Gives an empty string when the slot has no label at all, so a comparison fails readably.
    std::string price(const char* slot) {
        return t->find(slot)->getComponentInChildren<Label>() ? label(slot, "Price") : "";
    }
    // Looks through the direct children by name, not deeper.
    std::string label(const char* slot, const char* child) {
        for (Object* o : t->find(slot)->children())
            if (o->name() == child) return o->getComponent<Label>()->text;
        return "";
    }
    std::string picture(const char* slot) {
        for (Object* o : t->find(slot)->children())
            if (o->name() == "Picture") return o->getComponent<UIImage>()->sprite.name;
        return "";
    }
};

TEST(Merchant, WalksInForFullStepsAndOnlyThenOpensTheShopWhileTheHeroStaysAtIt) {
    Sand4Shop s;
    s.t.step();
    ASSERT_TRUE(s.merchant->activeSelf());
    auto* box = s.merchant->getComponent<BoxCollider2D>();
    while (s.stepsWalked() < 112) {
        s.t.step();
        // Asserted on every step, so the first frame with the collider enabled too early stops the
        // test and reports its step number.
        ASSERT_FALSE(box->enabled()) << "usable while walking, at step " << s.stepsWalked();
    }
    EXPECT_GT(s.merchant->transform().position().length(), 0.01f);
    EXPECT_FALSE(s.panel().activeSelf());
    s.t.step();  // step 113: at the origin
    EXPECT_EQ(s.merchant->transform().position(), (Vec3{0, 0, 0}));
    EXPECT_TRUE(box->enabled());
    s.t.step(2);
    EXPECT_TRUE(s.panel().activeSelf()) << "the hero stands where it arrives";

    // Moves the hero out of reach and back, which shows that the panel follows the contact and
    // does not just open once.
    s.hero()->transform().setPosition({4, 0, 0});
    s.t.step(2);
    EXPECT_FALSE(s.panel().activeSelf());
    s.hero()->transform().setPosition({0, 0, 0});
    s.t.step(2);
    EXPECT_TRUE(s.panel().activeSelf());
}

// What one slot sells. Each array is indexed by level minus one, and icon points to the BattleHUD
// member that shows the purchase, so one test body can serve the three slots.
struct LineCase {
    const char* slot;
    const char* picture;  // sprite name without the level digit
    int prices[3];
    const char* key;
    // Kept as floats for a common table, although the damage is stored as an integer and is read
    // back with getInt.
    float values[3];
    const char* flags[3];
    const char* logs[3];
    bool potionLogged;
    Ref<UIImage> BattleHUD::*icon;
};

const LineCase kLines[] = {
    {"BuySpeed",
     "shop/boots",
     {8, 16, 24},
     "PlayerMoveSpeed",
     {1.5f, 1.65f, 1.72f},
     {"Speed1", "Speed2", "Speed3"},
     {"Куплен ботинок 1 уровня", "Куплен ботинок 2 уровня", "Куплен ботинок 3 уровня"},
     true,
     &BattleHUD::IconBuffSpeed},
    {"BuyAttack",
     "shop/bow",
     {10, 20, 30},
     "PlayerAttackSpeed",
     {0.4f, 0.35f, 0.29f},
     {"AttackSpeed1", "AttackSpeed2", "AttackSpeed3"},
     {"Куплен лук 1 уровня", "Куплен лук 2 уровня", "Куплен лук 3 уровня"},
     true,
     &BattleHUD::IconBuffAttack},
    {"BuyDamage",
     "shop/arrows",
     {15, 30, 45},
     "PlayerDamage",
     {2, 3, 4},
     {"AttackDamage1", "AttackDamage2", "AttackDamage3"},
     {"Куплены стрелы 1 уровня", "Куплены стрелы 2 уровня", "Куплены стрелы 3 уровня"},
     false,
     &BattleHUD::IconBuffDamage},
};

TEST(Shop, EachSlotSellsItsThreeLevelsThenPotionsWhileTheOthersStayPut) {
    for (const LineCase& c : kLines) {
        SCOPED_TRACE(c.slot);
        // A new level for each slot, so it starts unsold and the other two slots can be checked
        // for their first prices.
        Sand4Shop s;
        s.walkIn();
        ASSERT_TRUE(s.panel().activeSelf());
        // Enough for any slot: the dearest, the arrows, takes 15 + 30 + 45 = 90, and two potions
        // add 30.
        s.unit->currentCoin = 200;
        int coins = 200;
        BattleHUD& hud = *s.t->findWithTag("HUD")->getComponent<BattleHUD>();
        const float speedBefore = s.hero()->getComponent<PlayerMovement>()->BASE_MOVEMENT;
        for (int level = 0; level < 3; ++level) {
            const std::string picture = c.picture + std::to_string(level + 1) + "_0";
            // Price and picture are read before the click, because the slot moves on to the next
            // level once this one is bought.
            EXPECT_EQ(s.price(c.slot), std::to_string(c.prices[level]));
            EXPECT_EQ(s.picture(c.slot), picture);
            s.t.click(c.slot);
            s.t.step();
            coins -= c.prices[level];
            EXPECT_EQ(s.unit->currentCoin, coins);
            EXPECT_EQ(s.t->prefs().getInt("PlayerCoin"), coins);
            EXPECT_FLOAT_EQ(c.key == std::string("PlayerDamage")
                                ? static_cast<float>(s.t->prefs().getInt(c.key))
                                : s.t->prefs().getFloat(c.key),
                            c.values[level]);
            // A flag of 0 marks a level as bought; an unbought Speed1 reads 1 in the test with too
            // few coins.
            EXPECT_EQ(s.t->prefs().getInt(c.flags[level]), 0);
            EXPECT_EQ(s.t.log().count(c.logs[level]), 1);
            EXPECT_EQ((hud.*c.icon)->sprite.name, picture);
            EXPECT_EQ((hud.*c.icon)->color.a, 1) << "the bought level lights up";
        }
        for (const LineCase& other : kLines)
            if (&other != &c) {
                EXPECT_EQ(s.price(other.slot), std::to_string(other.prices[0]));
            }
        EXPECT_FLOAT_EQ(s.hero()->getComponent<PlayerMovement>()->BASE_MOVEMENT, speedBefore)
            << "a purchase changes the hero at the next scene load";

        // Bought out: potions for 15, above the starting life too, nothing stored.
        EXPECT_EQ(s.price(c.slot), "15");
        EXPECT_EQ(s.picture(c.slot), "shop/potion_0");
        EXPECT_EQ(s.label(c.slot, "Name"),
                  s.t->module<UIModule>()->localization().phrase("HealthPoint"));
        // Here coins holds what was left after the third level, and it stays fixed below. For the
        // boots that is 200 - 48 = 152: the potions bring the purse to 137 and 122, while the
        // stored amount remains 152.
        const int hp = s.unit->currentHP;
        for (int i = 1; i <= 2; ++i) {
            s.t.click(c.slot);
            s.t.step();
            EXPECT_EQ(s.unit->currentHP, hp + i);
            EXPECT_EQ(s.unit->currentCoin, coins - 15 * i);
        }
        EXPECT_EQ(s.t->prefs().getInt("PlayerCoin"), coins) << "a potion stores nothing";
        // The arrows slot sells the same potion but writes no log line for it.
        EXPECT_EQ(s.t.log().count("Куплена фласка"), c.potionLogged ? 2 : 0);
    }
}

TEST(Shop, TooFewCoinsBuyNothingAndDimTheSlotExactlyEnoughLeavesNone) {
    Sand4Shop s;
    s.walkIn();
    // Tells by the transparency of the slot's picture whether the shop shows it as too expensive.
    auto dimmed = [&] {
        for (Object* o : s.t->find("BuySpeed")->children())
            if (o->name() == "Picture") return o->getComponent<UIImage>()->color.a < 1;
        return false;
    };
    s.unit->currentCoin = 7;
    // The shop adjusts the slot during a frame, so a change of coins needs a step before the
    // picture is read.
    s.t.step();
    EXPECT_TRUE(dimmed());
    s.t.click("BuySpeed");
    s.t.step();
    EXPECT_EQ(s.unit->currentCoin, 7);
    EXPECT_EQ(s.t->prefs().getInt("Speed1"), 1);
    EXPECT_FLOAT_EQ(s.t->prefs().getFloat("PlayerMoveSpeed"), 1.3f);
    // This is the common beginning of the purchase messages for boots, bow, arrows and potion, so
    // one check rules them all out.
    EXPECT_FALSE(s.t.log().contains("Куплен"));

    s.unit->currentCoin = 8;
    s.t.step();
    EXPECT_FALSE(dimmed());
    s.t.click("BuySpeed");
    s.t.step();
    EXPECT_EQ(s.unit->currentCoin, 0);
    EXPECT_EQ(s.price("BuySpeed"), "16");
    // Dim again, as the slot now asks 16 and the purse is empty.
    EXPECT_TRUE(dimmed());

    // The next level's entry gives the hero the speed bought.
    s.t->loadScene(kSand4 - 1);
    s.t.step(2);
    EXPECT_FLOAT_EQ(s.hero()->getComponent<PlayerMovement>()->BASE_MOVEMENT, 1.5f);
}

TEST(Shop, KeysPickASlotAndBuyIt) {
    Sand4Shop s;
    s.walkIn();
    s.unit->currentCoin = 30;
    // One key per frame. No slot is selected at first: the first Right goes to the boots, the
    // second to the bow, and Return buys it for 10 of the 30 coins.
    for (const char* key : {"Right", "Right", "Return"}) {
        s.t.key(key);
        s.t.step();
    }
    EXPECT_TRUE(s.t.log().contains("Куплен лук 1 уровня")) << "the second slot is the bow";
    EXPECT_EQ(s.unit->currentCoin, 20);
}

}  // namespace
