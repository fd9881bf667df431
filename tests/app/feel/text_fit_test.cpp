// No text overflows its box in either language: every screen of the shipped scenes is
// opened with all its panels shown (the merchant's shop included), and each label's text (at
// the size it is drawn, after shrinking to fit) must lie inside its rectangle less the
// label's margin.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/modules.h"
#include "app/scenes.h"
#include "platform/render/render_module.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_paint.h"
#include "platform/ui/ui_tree.h"
#include "testkit/test_engine.h"

namespace {

using namespace platform;

struct Screen {
    testkit::TestEngine t{0.02f};
    RenderModule* render = nullptr;

    Screen(int scene, const char* language) {
        Engine& e = t.engine();
        e.assets().setRoot(QUIVER_ASSETS);
        app::addAssetLoaders(e.assets());
        e.prefs().setString("Language", language);
        app::addPlayModules(e, false);
        std::string error;
        auto module = RenderModule::create({.headless = true}, error);
        EXPECT_TRUE(module) << error;
        render = &e.addModule(std::move(module));
        EXPECT_TRUE(app::installScenes(e, error)) << error;
        e.loadScene(scene);
        t.step(2);
    }

    /// Every panel of every interface tree on screen, shown at once; the merchant's shop too,
    /// where the level holds a merchant (it is hidden until it is due).
    void showEveryPanel() {
        for (const auto& o : t->objects())
            if (o->name() == "Merchant" && !o->parent()) o->setActive(true);
        t.step();
        std::vector<Object*> roots;
        for (const auto& o : t->objects())
            if (o->activeInHierarchy() && o->getComponent<UIRoot>()) roots.push_back(o.get());
        for (Object* root : roots) showAll(*root);
        t.step();
    }
    static void showAll(Object& o) {
        o.setActive(true);
        for (Object* child : o.children()) showAll(*child);
    }
};

std::string path(const Object& o) {
    return o.parent() ? path(*o.parent()) + "/" + o.name() : o.name();
}

/// What spills out of `l`'s box, less its margin, as it is drawn, logical pixels (0 or less:
/// it fits).
float overflow(Canvas& c, const Label& l, const Rect& box) {
    const LabelLayout shown = layoutLabel(c, l, box);
    const Rect r = labelTextBox(l, box);
    const float icon = l.icon && l.icon->h > 0 ? shown.fontSize * l.icon->w / l.icon->h : 0;
    const Vec2 text = c.measureText(shown.text, shown.fontSize);
    const float width = text.x + (icon > 0 ? icon + l.iconSpacing : 0);
    return std::max(width - r.w, text.y - r.h);
}

}  // namespace

TEST(TextFit, EveryLabelOfEveryScreenFitsItsBoxInBothLanguages) {
    // The menus, the information screen, an arena with the hero's HUD and every panel it
    // carries, the merchant's level with its shop open, each boss arena and the credits.
    const int scenes[] = {0, 1, 2, 5, 6, 7, 11, 12, 16, 17};
    for (const char* language : {"en", "ru"})
        for (int scene : scenes) {
            Screen s(scene, language);
            s.showEveryPanel();
            if (scene == 5) {
                const Object* shop = s.t->find("ShopPanel");
                EXPECT_TRUE(shop && shop->activeInHierarchy()) << language << ": the shop is open";
            }
            Canvas& canvas = s.render->canvas();
            for (const auto& o : s.t->objects()) {
                if (!o->activeInHierarchy()) continue;
                const Label* l = o->getComponent<Label>();
                if (!l || l->text.empty()) continue;
                const Rect r = layoutOf(*o);
                EXPECT_LE(overflow(canvas, *l, r), 1.0f)
                    << language << ", scene " << scene << ": " << path(*o) << " \"" << l->text
                    << "\" in " << r.w << "x" << r.h;
            }
        }
}
