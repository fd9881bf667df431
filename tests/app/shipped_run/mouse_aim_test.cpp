// The shipped hero in joystick mode on Sand 1, aimed with the mouse as a desktop player aims.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "app/shipped_run/shipped_game.h"
#include "hero/ally.h"
#include "hero/unit.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/render_module.h"

using namespace platform;

namespace {

constexpr int kSand1 = 2;

Object* firstEnemy(shipped::Game& g) {
    return g->findWithTag("Enemy");
}

TEST(ShippedMouseAim, TheMouseShootsAnEnemyDownInSand1) {
    shipped::Game g(kSand1, [](PreferenceStore& p) { p.setString("Control", "true"); });
    // Only the hero's arrows may kill: its fire elemental stays out of this fight.
    for (const auto& o : g->objects())
        if (o->getComponent<Ally>()) o->setActive(false);
    auto* render = g->module<RenderModule>();
    ASSERT_NE(render, nullptr);
    Object* hero = g->findWithTag("Player");
    ASSERT_NE(hero, nullptr);

    int waited = 0;
    while (!firstEnemy(g) && waited++ < 600) g.step();
    Ref<Object> enemy(firstEnemy(g));
    ASSERT_TRUE(enemy) << "no enemy came in ten seconds";

    // Track the enemy with the pointer, the button held, until it falls.
    std::set<const Object*> checked;
    int flown = 0;
    g.t().mouseButton(true);
    for (int frame = 0; frame < 900 && enemy && enemy->tag() == "Enemy"; ++frame) {
        const Vec2 pixel = render->worldToScreen(enemy->transform().position().xy());
        g.t().mouseTo(pixel.x, pixel.y);
        g.step();
        const Vec3 from = hero->find("CrossHair")->transform().position();
        const Vec2 aim = (enemy->transform().position() - from).xy();
        for (const auto& o : g->objects()) {
            if (o->name() != "Arrow" || o->removalRequested() || !checked.insert(o.get()).second)
                continue;
            // A new arrow heads where the pointer is, give or take the enemy's step this frame.
            const Vec2 v = o->getComponent<Rigidbody2D>()->velocity();
            const float off =
                std::acos(std::clamp(dot(v.normalized(), aim.normalized()), -1.f, 1.f));
            EXPECT_LT(off * kRadToDeg, 5) << "arrow " << flown;
            ++flown;
        }
    }
    EXPECT_GT(flown, 0);
    EXPECT_TRUE(!enemy || enemy->tag() == "Dead") << "the enemy still stands";
    EXPECT_EQ(hero->getComponent<Unit>()->currentHP, 3) << "it never reached the hero";

    g.t().mouseButton(false);
    g.step(60);
    const int before = static_cast<int>(checked.size());
    int live = 0;
    for (const auto& o : g->objects())
        if (o->name() == "Arrow" && !o->removalRequested() && !checked.count(o.get())) ++live;
    EXPECT_EQ(live, 0) << "no arrows with the button up (" << before << " before)";
}

}  // namespace
