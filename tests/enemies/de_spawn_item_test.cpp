// Dropped items: seven seconds of life, blinking through the last four.
#include "enemies/de_spawn_item.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/render/sprite_renderer.h"
#include "testkit/test_engine.h"

namespace {

using namespace platform;

// The hero exists before the item and stays active, because an item with no active hero vanishes
// on its next frame. The three colour channels differ from one another, so a blink that touched
// more than alpha would show. Ages are counted from `born`, taken once both objects exist.
struct ItemWorld {
    explicit ItemWorld(float frame) : t(frame) {
        hero = &t->createObject("Hero");
        hero->setTag("Player");
        Object& o = t->createObject("Item");
        sprite = &o.addComponent<SpriteRenderer>();
        sprite->color = {0.5f, 0.6f, 0.7f, 1};
        despawn = &o.addComponent<DeSpawnItem>();
        born = t->time().time;
    }
    bool alive() { return t->find("Item") != nullptr; }
    double age() { return t->time().time - born; }

    testkit::TestEngine t;
    Object* hero = nullptr;
    SpriteRenderer* sprite = nullptr;
    DeSpawnItem* despawn = nullptr;
    double born = 0;
};

// The parameter is the frame length in seconds; the tolerances below grow with it.
class DeSpawnItemLife : public ::testing::TestWithParam<float> {};

TEST_P(DeSpawnItemLife, BlinksFromFourSecondsLeftAndGoesAtSeven) {
    const float frame = GetParam();
    ItemWorld w(frame);
    std::optional<double> blinkStart;
    std::optional<double> gone;
    double zeroAt = -1, backAt = -1;
    // The ten-second cap ends the loop if the item never goes, and `gone` then stays empty and
    // fails the test.
    while (!gone && w.age() < 10) {
        w.t.step();
        if (!w.alive()) {
            gone = w.age();
            break;
        }
        const Color c = w.sprite->color;
        EXPECT_EQ(c.r, 0.5f);
        EXPECT_EQ(c.b, 0.7f);
        // The first faded frame already holds one frame of fading, so a frame is taken off: seen
        // at 3.1 s with 0.1 s frames, the blink began at 3.0.
        if (!blinkStart && c.a < 1) blinkStart = w.age() - frame;  // the first faded frame
        if (c.a == 0 && zeroAt < 0) zeroAt = w.age();
        // Full alpha counts only after a zero, otherwise the opaque first seconds would pass for
        // the return.
        if (zeroAt > 0 && c.a == 1 && backAt < 0) backAt = w.age();
    }
    ASSERT_TRUE(gone);
    EXPECT_NEAR(*gone, 7, frame + 1e-3);
    ASSERT_TRUE(blinkStart);
    EXPECT_NEAR(*blinkStart, 3, frame + 1e-3);
    EXPECT_NEAR(zeroAt - *blinkStart, 1, 2 * frame + 1e-3) << "fades out in a second";
    EXPECT_NEAR(backAt - zeroAt, 1, 2 * frame + 1e-3) << "and back in another";
}

INSTANTIATE_TEST_SUITE_P(FrameRates, DeSpawnItemLife, ::testing::Values(0.02f, 1 / 60.0f, 0.1f));

TEST(DeSpawnItem, VanishesInTheNextFrameWhileNoHeroIsActive) {
    ItemWorld w(0.02f);
    w.t.step(10);
    w.hero->setActive(false);
    w.t.step();
    EXPECT_FALSE(w.alive());
}

TEST(DeSpawnItem, SwitchedOffItStaysButABlinkingGoesOn) {
    ItemWorld w(0.02f);
    // Half a second into the first fade, so alpha is partway down.
    w.t.stepSeconds(3.5);
    ASSERT_LT(w.sprite->color.a, 1);
    w.despawn->setEnabled(false);
    w.hero->setActive(false);
    const float before = w.sprite->color.a;
    // This takes the age to 9.5 s, well past the seven at which an enabled item goes.
    w.t.stepSeconds(6);
    EXPECT_TRUE(w.alive());
    EXPECT_NE(w.sprite->color.a, before);
}

}  // namespace
