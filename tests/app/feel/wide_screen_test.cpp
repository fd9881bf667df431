// The shipped screens in a phone's 19.5:9 window (2340 x 1080) and a 4:3 tablet's, as the
// program opens them with --window-size: every element of every interface, every panel
// shown, lies inside the view, the HUD's corner pieces sit in their corners and its bars in
// the middle, and the world shows more of the arena's sides without showing the void past
// its floor.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/cli.h"
#include "app/modules.h"
#include "app/scenes.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/render/camera.h"
#include "platform/render/render_module.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_tree.h"

namespace {

using namespace platform;

struct Window {
    int w, h;
    Vec2 view;
};
constexpr Window kPhone{2340, 1080, {1560, 720}};
constexpr Window kTablet{1024, 768, {1280, 960}};

struct Program {
    log::Capture quiet;
    Engine e;
    RenderModule* render = nullptr;

    Program(int scene, const Window& window) {
        e.assets().setRoot(QUIVER_ASSETS);
        const auto parsed =
            app::parseCommandLine({"--headless", "--window-size",
                                   std::to_string(window.w) + "x" + std::to_string(window.h)});
        EXPECT_EQ(parsed.error, "");
        std::string error;
        EXPECT_TRUE(app::installModules(e, parsed.options, error)) << error;
        EXPECT_TRUE(app::installScenes(e, error)) << error;
        render = e.module<RenderModule>();
        Random::seed(1);
        e.loadScene(scene);
        for (int i = 0; i < 3; ++i) e.frame(1.0f / 60);
    }
    /// Every panel of every interface tree shown at once (the shop, the pause and game-over
    /// panels, the sound settings...).
    void showEveryPanel() {
        std::vector<Object*> roots;
        for (const auto& o : e.objects())
            if (o->activeInHierarchy() && o->getComponent<UIRoot>()) roots.push_back(o.get());
        for (Object* root : roots) showAll(*root);
        e.frame(1.0f / 60);
    }
    static void showAll(Object& o) {
        o.setActive(true);
        for (Object* child : o.children()) showAll(*child);
    }
    /// An object by its path from a root object, active or not.
    const Object* find(const std::string& path) const {
        const size_t slash = path.find('/');
        const Object* root = e.find(path.substr(0, slash));
        return root && slash != std::string::npos ? root->find(path.substr(slash + 1)) : root;
    }
};

std::string path(const Object& o) {
    return o.parent() ? path(*o.parent()) + "/" + o.name() : o.name();
}

bool inside(const Rect& r, Vec2 view) {
    constexpr float kSlack = 0.5f;
    return r.x >= -kSlack && r.y >= -kSlack && r.x + r.w <= view.x + kSlack &&
           r.y + r.h <= view.y + kSlack;
}

// Every active element under an interface root.
std::vector<const Object*> interfaceElements(const Engine& e) {
    std::vector<const Object*> out;
    for (const auto& o : e.objects()) {
        if (!o->activeInHierarchy() || !o->getComponent<RectTransform>()) continue;
        for (const Object* p = o.get(); p; p = p->parent())
            if (p->getComponent<UIRoot>()) {
                out.push_back(o.get());
                break;
            }
    }
    return out;
}

}  // namespace

TEST(WideScreen, EveryElementOfEveryScreenLiesInsideTheView) {
    // The menus, an arena with the HUD, the merchant's level, the bosses and the credits.
    for (const Window& window : {kPhone, kTablet})
        for (int scene : {0, 1, 2, 5, 6, 11, 16, 17}) {
            Program p(scene, window);
            ASSERT_NE(p.render, nullptr);
            p.showEveryPanel();
            EXPECT_EQ(p.render->viewSize(), window.view);
            const auto elements = interfaceElements(p.e);
            EXPECT_GT(elements.size(), 3u) << "scene " << scene;
            for (const Object* o : elements) {
                // The credits start below the bottom edge and roll up; flying coins are
                // placed over the world by their own code while they fly.
                const std::string at = path(*o);
                if (at.find("Credits/Roll") != std::string::npos ||
                    at.find("/CoinFlights/") != std::string::npos)
                    continue;
                const Rect r = layoutOf(*o);
                EXPECT_TRUE(inside(r, window.view))
                    << window.w << "x" << window.h << ", scene " << scene << ": " << at << " at "
                    << r.x << "," << r.y << " " << r.w << "x" << r.h;
            }
        }
}

TEST(WideScreen, TheHudHoldsToTheCornersAndTheMiddleOfAPhone) {
    Program p(2, kPhone);
    const Vec2 view = kPhone.view;
    struct Edge {
        const char* path;
        bool left, right, top, bottom;  // which edges it must be near (within 100 px)
    };
    const Edge edges[] = {
        {"Run/HUD/StatsBack", true, false, true, false},
        {"Run/HUD/PauseButton", false, true, true, false},
        {"Run/HUD/JoystickMove", true, false, false, true},
        {"Run/HUD/ButtonAttack", false, true, false, true},
        {"Run/HUD/JoystickAttack", false, true, false, true},
    };
    for (const Edge& e : edges) {
        const Object* o = p.find(e.path);
        ASSERT_NE(o, nullptr) << e.path;
        const Rect r = layoutOf(*o);
        SCOPED_TRACE(std::string(e.path) + " at " + std::to_string(r.x) + "," +
                     std::to_string(r.y));
        EXPECT_TRUE(inside(r, view));
        if (e.left) {
            EXPECT_LT(r.x, 100);
        }
        if (e.right) {
            EXPECT_GT(r.x + r.w, view.x - 100);
        }
        if (e.top) {
            EXPECT_LT(r.y, 100);
        }
        if (e.bottom) {
            EXPECT_GT(r.y + r.h, view.y - 100);
        }
    }
    for (const char* middle : {"LevelUI/TimeBack", "LevelUI/TimerBack", "LevelUI/LevelName"}) {
        const Object* o = p.find(middle);
        ASSERT_NE(o, nullptr) << middle;
        EXPECT_NEAR(layoutOf(*o).center().x, view.x / 2, 12) << middle;
    }
}

TEST(WideScreen, TheWiderViewShowsMoreOfTheArenaAndItsFloorFillsIt) {
    // The view's edges in the world, at 19.5:9 and at 4:3: every point of them has a floor
    // tile under it, in each arena's part of the game and in the boss arenas.
    for (const Window& window : {kPhone, kTablet})
        for (int scene : {2, 6, 7, 11, 12, 16}) {
            Program p(scene, window);
            const Vec2 half = p.render->cameraView().halfExtent();
            if (window.w == kPhone.w) {
                EXPECT_NEAR(half.x, 13, 1e-3f) << "26 units across";
            }
            if (window.w == kTablet.w) {
                EXPECT_NEAR(half.y, 8, 1e-3f) << "16 units high";
            }
            std::vector<Vec2> tiles;
            for (const auto& o : p.e.objects())
                if (const auto* r = o->getComponent<SpriteRenderer>();
                    r && o->activeInHierarchy() && r->sortingLayer == "Background" &&
                    o->name().starts_with("T"))
                    tiles.push_back(o->transform().position().xy());
            for (float fx : {-1.0f, -0.5f, 0.0f, 0.5f, 1.0f})
                for (float fy : {-1.0f, 0.0f, 1.0f}) {
                    const Vec2 point{half.x * fx * 0.999f, half.y * fy * 0.999f};
                    bool covered = false;
                    for (Vec2 t : tiles)
                        covered |=
                            std::abs(t.x - point.x) <= 0.5f && std::abs(t.y - point.y) <= 0.5f;
                    EXPECT_TRUE(covered) << window.w << "x" << window.h << ", scene " << scene
                                         << ": no floor at " << point.x << "," << point.y;
                }
        }
}
