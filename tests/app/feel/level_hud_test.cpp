// The arenas' timer display on the shipped scenes: the level's name under the bar, the
// seconds left beside it, and the "Level cleared" banner clear of the exit it announces.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "level/time_manager.h"
#include "platform/render/camera.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_tree.h"
#include "testkit/shipped_level.h"

namespace {

using namespace platform;

struct ArenaCase {
    int scene;
    const char* name;
};

const Object* child(const Object* parent, const char* name) {
    return parent ? parent->find(name) : nullptr;
}

}  // namespace

TEST(LevelHud, EveryArenaShowsItsNameTheSecondsLeftAndABannerClearOfTheExit) {
    const ArenaCase cases[] = {{2, "Sand 1"},    {3, "Sand 2"},     {4, "Sand 3"},
                               {5, "Sand 4"},    {7, "Dungeon 1"},  {8, "Dungeon 2"},
                               {9, "Dungeon 3"}, {10, "Dungeon 4"}, {12, "Forest 1"},
                               {13, "Forest 2"}, {14, "Forest 3"},  {15, "Forest 4"}};
    for (const ArenaCase& c : cases) {
        SCOPED_TRACE(c.name);
        testkit::ShippedLevel l(c.scene);
        l.t.step(2);
        const Object* ui = l.t->find("LevelUI");
        ASSERT_NE(ui, nullptr);
        const Object* name = child(child(ui, "LevelName"), "Text");
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->getComponent<Label>()->text, c.name);

        auto* timer = l.t->findComponent<TimeManager>();
        ASSERT_NE(timer, nullptr);
        l.t.step(60);
        const Object* seconds = child(ui, "Seconds");
        ASSERT_NE(seconds, nullptr);
        EXPECT_EQ(seconds->getComponent<Label>()->text,
                  std::to_string(static_cast<int>(std::ceil(timer->timeLeft))));

        // The exit opens against the top wall; the banner must leave it in sight.
        const Object* banner = ui->find("ExitText");
        const Object* exit = timer->objExit.get();
        ASSERT_NE(banner, nullptr);
        ASSERT_NE(exit, nullptr);
        const Camera* cam = l.t->findComponent<Camera>();
        const CameraView view = CameraView::of(cam->transform().position().xy(), 6);
        const Vec2 top = view.worldToScreen(exit->transform().position().xy() + Vec2{0, 1.4f});
        const Vec2 foot = view.worldToScreen(exit->transform().position().xy());
        const Rect r = layoutOf(*banner);
        EXPECT_TRUE(r.y > foot.y || r.y + r.h < top.y)
            << "banner " << r.y << ".." << r.y + r.h << ", exit " << top.y << ".." << foot.y;
    }
}
