// How the shipped drops look in Sand 1 (waves off): the expiry cue over the blink, and a
// picked-up coin's flight to the HUD's counter. Both are drawing only.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "enemies/de_spawn_item.h"
#include "hero/unit.h"
#include "level/time_manager.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_tree.h"
#include "powerups/coin_flight.h"
#include "powerups/expiry_cue.h"
#include "testkit/shipped_level.h"

namespace {

using namespace platform;

constexpr int kSand1 = 2;
// Seconds counted for each step. It has to match the level's own step, or the ages and durations
// below drift.
constexpr float kFrame = 0.02f;

// The shipped level without its wave timer, so that no wave disturbs what a test watches. One step
// runs after the removal, before the test takes over.
struct Sand1 : testkit::ShippedLevel {
    Sand1() : ShippedLevel(kSand1) {
        if (auto* timer = t->findComponent<TimeManager>()) t->remove(*timer);  // no waves
        t.step();
    }
};

TEST(PickupLook, TheExpiryRingAndGlintFollowTheItemsOwnBlink) {
    for (const char* kind : {"Coin1", "Heal", "Speed"}) {
        SCOPED_TRACE(kind);
        Sand1 l;
        Object& item = l.drop(kind, {6, 3, 0});  // out of the hero's way
        // Turns false once the item is destroyed. The plain component pointers below dangle from
        // then on, so the loop asks this after each step before it touches them.
        const Ref<Object> alive(item);
        auto* cue = item.getComponent<ExpiryCue>();
        auto* life = item.getComponent<DeSpawnItem>();
        auto* sprite = item.getComponent<SpriteRenderer>();
        ASSERT_TRUE(cue && life && sprite) << "the shipped drop carries the cue";
        // The ages at which the ring first shows, the sprite is first fully faded, and it is first
        // fully back.
        std::optional<float> ringFrom, faded, back;
        float age = 0;
        // The limit of 8 s ends the loop if the item never goes; the check after it then fails.
        while (alive && age < 8) {
            l.t.step();
            age += kFrame;
            if (!alive) break;
            const float a = sprite->color.a;
            if (!ringFrom && cue->ringLeft() > 0) ringFrom = age;
            // Before the blink the drop must look plain: no ring, no glint, fully opaque.
            if (!life->blinking()) {
                EXPECT_EQ(cue->ringLeft(), 0);
                EXPECT_EQ(sprite->flash, 0);
                EXPECT_EQ(a, 1);
                continue;
            }
            // The ring runs from full to empty over the blinking time. If that were 3 s, 1.5 s
            // left would show half a ring.
            EXPECT_NEAR(cue->ringLeft(), life->timeLeft() / DeSpawnItem::kBlinkFrom, 1e-4);
            // The ring and the sprite take turns: the ring is at its strongest just when the
            // sprite cannot be seen.
            if (!faded && a == 0) {
                faded = age;
                EXPECT_EQ(sprite->flash, 0) << "no glint while faded out";
                EXPECT_FLOAT_EQ(cue->ringAlpha(), cue->color.a) << "the ring brightest";
            }
            // Only the first return to full alpha after a fade counts, as the sprite is opaque
            // before the blink too.
            if (faded && !back && a == 1) {
                back = age;
                EXPECT_NEAR(sprite->flash, cue->glint, 1e-4) << "a glint at full alpha";
            }
        }
        EXPECT_FALSE(alive) << "the item goes at the end of its life";
        EXPECT_NEAR(age, DeSpawnItem::kLife, 2 * kFrame);
        ASSERT_TRUE(ringFrom && faded && back);
        EXPECT_NEAR(*ringFrom, DeSpawnItem::kLife - DeSpawnItem::kBlinkFrom, 2 * kFrame);
        // One second to fade out and one to come back, whatever the drop's kind.
        EXPECT_NEAR(*faded - *ringFrom, 1, 2 * kFrame) << "the blink keeps its own pace";
        EXPECT_NEAR(*back - *faded, 1, 2 * kFrame);
    }
}

// The coin counts at the pickup and its flight is only a picture. So the total is checked at the
// pickup, on each frame of the flight and after the counter's pulse.
TEST(PickupLook, APickedUpCoinFliesToTheCounterWhichShowsTheNewTotalAtOnce) {
    Sand1 l;
    Object* hud = l.t->findWithTag("HUD");
    ASSERT_TRUE(hud);
    auto* flight = hud->getComponent<CoinFlight>();
    Object* counterObject = l.t->find("Coins");
    ASSERT_TRUE(flight && counterObject);
    auto* counter = counterObject->getComponent<Label>();
    ASSERT_EQ(flight->counter.get(), counter) << "the shipped HUD's coin counter";
    // Taken before the pickup, while the counter has its resting size; the pulse changes the font
    // later.
    const Rect counterBox = layoutOf(*counterObject);
    const float font = counter->fontSize;
    Unit* unit = l.hero()->getComponent<Unit>();
    const int before = unit->currentCoin;

    const Ref<Object> coin(l.drop("Coin2", {0.3f, 0, 0}));
    // Close enough to the hero to be taken within 30 steps, which is 0.6 s.
    for (int i = 0; i < 30 && coin; ++i) l.t.step();
    ASSERT_FALSE(coin) << "the hero picked the coin up";
    EXPECT_EQ(unit->currentCoin, before + 2);
    EXPECT_EQ(counter->text, std::to_string(before + 2)) << "the count shows at once";
    ASSERT_EQ(flight->inFlight(), 1);
    const Vec2 to = flight->target();
    EXPECT_TRUE(counterBox.contains(to)) << "it lands on the counter";

    const Object* image = nullptr;
    // The container may hold images that are not in use. With one coin in flight, the active child
    // is that coin.
    for (Object* o : flight->flights->children())
        if (o->activeSelf()) image = o;
    ASSERT_TRUE(image);
    const float startDistance = (layoutOf(*image).center() - to).length();
    EXPECT_GT(startDistance, 200) << "it leaves from the hero in the middle of the view";
    float last = startDistance;
    int frames = 0;
    while (flight->inFlight() > 0 && frames < 100) {
        l.t.step();
        ++frames;
        EXPECT_EQ(counter->text, std::to_string(before + 2)) << "the flight changes no count";
        // On landing the image is switched off. Leaving before the measurement keeps in `last` the
        // distance of the final frame in the air, while `frames` already counts the landing step.
        if (!image->activeSelf()) break;
        const float d = (layoutOf(*image).center() - to).length();
        // Only the second half of the flight must come closer on every frame; the first half is
        // free to curve away. With a flight of 0.5 s, 25 frames, the check starts at frame 13.
        if (frames > int(flight->flightTime / kFrame / 2)) {
            EXPECT_LT(d, last) << frames;
        }
        last = d;
    }
    EXPECT_NEAR(frames * kFrame, flight->flightTime, 2 * kFrame);
    EXPECT_LT(last, 20) << "it reached the counter";
    EXPECT_FALSE(image->activeSelf());
    // Half the pulse brings the counter near its largest size. The full pulse time stepped
    // afterwards makes one and a half in all, so the font must be back exactly.
    l.t.step(int(flight->pulseTime / kFrame / 2));
    EXPECT_GT(counter->fontSize, font * 1.2f) << "the counter swells as the coin lands";
    l.t.step(int(flight->pulseTime / kFrame));
    EXPECT_FLOAT_EQ(counter->fontSize, font);
    EXPECT_EQ(unit->currentCoin, before + 2);
    EXPECT_EQ(counter->text, std::to_string(before + 2));
}

}  // namespace
