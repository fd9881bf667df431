// Activation, enabling, removal and scene loads: when each component hears what.
#include <gtest/gtest.h>

#include <functional>

#include "testkit/test_engine.h"

using namespace platform;

namespace {

// lastScene starts at -1 because 0 is a real scene index, so a component that has heard of no load
// can be told apart.
struct Counts {
    int create = 0, enable = 0, disable = 0, first = 0, frame = 0, remove = 0, loaded = 0;
    int lastScene = -1;
};

// Tallies handler calls, so tests can check that a handler ran exactly as often as it should, not
// merely that it ran.
class Counter : public Behaviour<Counter> {
  public:
    Counts c;
    void onCreate() override { ++c.create; }
    void onEnable() override { ++c.enable; }
    void onDisable() override { ++c.disable; }
    void onFirstFrame() override { ++c.first; }
    void onFrame() override { ++c.frame; }
    void onRemove() override { ++c.remove; }
    void onSceneLoaded(int index) override {
        ++c.loaded;
        c.lastScene = index;
    }
};

TEST(Lifecycle, DeactivatingAParentDisablesTheTree) {
    testkit::TestEngine t;
    Object& parent = t->createObject("p");
    auto& child = t->createObject("c", &parent).addComponent<Counter>();
    t.step();
    // Only the parent's own flag changes. The child keeps activeSelf but is no longer active in
    // the hierarchy, and that is what disables its components.
    parent.setActive(false);
    EXPECT_FALSE(child.object().activeInHierarchy());
    EXPECT_TRUE(child.object().activeSelf());
    EXPECT_EQ(child.c.disable, 1);
    t.step();
    // Still 1 from the step before the parent was switched off; the second step must not reach the
    // child.
    EXPECT_EQ(child.c.frame, 1);
    parent.setActive(true);
    // The first enable came with creation, the second with reactivation. onCreate does not run
    // again.
    EXPECT_EQ(child.c.enable, 2);
    EXPECT_EQ(child.c.create, 1);
}

TEST(Lifecycle, DisabledComponentStartsWhenFirstEnabled) {
    testkit::TestEngine t;
    Object& o = t->createObject("o");
    auto& c = o.addComponent<Counter>();
    c.setEnabled(false);
    // The first-frame call is put off while the component is disabled, not lost: it comes in the
    // first step after enabling, together with that step's onFrame.
    t.step(2);
    EXPECT_EQ(c.c.first, 0);
    EXPECT_EQ(c.c.frame, 0);
    c.setEnabled(true);
    t.step();
    EXPECT_EQ(c.c.first, 1);
    EXPECT_EQ(c.c.frame, 1);
}

TEST(Lifecycle, RemovalTakesEffectAtTheEndOfTheFrame) {
    testkit::TestEngine t;
    Object& o = t->createObject("o");
    auto& c = o.addComponent<Counter>();
    o.setTag("Enemy");
    // Removal is only requested here; the object stays whole and findable until the step finishes.
    // After that its tag entry and the object itself must both be gone.
    t->remove(o);
    EXPECT_EQ(t->findWithTag("Enemy"), &o);  // still findable this frame
    t.step();
    EXPECT_EQ(t->findWithTag("Enemy"), nullptr);
    EXPECT_EQ(t->objectCount(), 0u);
    (void)c;
}

TEST(Lifecycle, DelayedRemovalAndComponentRemoval) {
    testkit::TestEngine t(0.1f);
    Object& o = t->createObject("o");
    auto& keep = o.addComponent<Counter>();
    auto& drop = o.addComponent<Counter>();
    // Removing a component leaves its object and the other component of the same type alone.
    t->remove(drop);
    t.step();
    EXPECT_EQ(o.getComponents<Counter>().size(), 1u);
    EXPECT_EQ(o.getComponent<Counter>(), &keep);

    // With 0.1 s frames the 0.25 s delay runs out between the second step (0.2) and the third
    // (0.3), so the object must outlast two steps and be gone after three.
    t->remove(o, 0.25f);
    t.step(2);
    EXPECT_NE(t->find("o"), nullptr);
    t.step();
    EXPECT_EQ(t->find("o"), nullptr);
}

TEST(Lifecycle, SceneLoadKeepsSurvivorsAndAnnouncesToAll) {
    testkit::TestEngine t;
    Counter* hero = nullptr;
    Counter* fresh = nullptr;
    // The builder runs when the scene is loaded, not here, so hero stays null until then. It
    // captures the test's locals by reference, so they must outlive the loads.
    t->scenes().set(0, "first", [&](Engine& e) {
        Object& h = e.createObject("hero");
        hero = &h.addComponent<Counter>();
        e.keepAcrossLoads(h);
        e.createObject("rock").addComponent<Counter>();
    });
    t->scenes().set(1, "second",
                    [&](Engine& e) { fresh = &e.createObject("gate").addComponent<Counter>(); });
    t->scenes().setMissing(2, "later");

    t->loadScene(0);
    t.step();
    EXPECT_EQ(t->activeSceneIndex(), 0);
    EXPECT_EQ(hero->c.loaded, 1);
    t->loadScene(1);
    t.step();
    EXPECT_EQ(t->activeSceneIndex(), 1);
    EXPECT_EQ(t->find("rock"), nullptr);
    ASSERT_NE(t->find("hero"), nullptr);
    // The survivor hears of both loads, the one that created it and the next, while the unkept
    // rock is removed.
    EXPECT_EQ(hero->c.loaded, 2);
    EXPECT_EQ(hero->c.lastScene, 1);
    EXPECT_EQ(fresh->c.loaded, 1);  // created with the loading scene, announced too

    // A scene registered as missing has a name but no builder. Asking for it logs an error and
    // leaves scene 1 active.
    t->loadScene(2);
    t.step();
    EXPECT_EQ(t->activeSceneIndex(), 1);
    EXPECT_TRUE(t.log().contains(LogLevel::Error, "scene 2 (later) does not exist"));
}

TEST(Lifecycle, TagLookupsFollowCreationOrderAndRetagging) {
    testkit::TestEngine t;
    Object& a = t->createObject("a");
    Object& b = t->createObject("b");
    Object& c = t->createObject("c");
    // Tagged in the order c, a, b on purpose: the lookup must return a, b, c, the order of
    // creation.
    for (Object* o : {&c, &a, &b}) o->setTag("Enemy");
    EXPECT_EQ(t->findAllWithTag("Enemy"), (std::vector<Object*>{&a, &b, &c}));
    // An inactive object drops out of the lookup although it keeps its tag, and retagging moves a
    // from one tag's results to the other's.
    b.setActive(false);
    a.setTag("Dead");
    EXPECT_EQ(t->findAllWithTag("Enemy"), (std::vector<Object*>{&c}));
    EXPECT_EQ(t->findWithTag("Dead"), &a);
    EXPECT_EQ(t->findWithTag("Player"), nullptr);

    // A visit may make and retag objects of the tag it walks.
    std::vector<Object*> seen;
    // The walk covers only objects that had the tag when it began: c is visited and the 40 spawned
    // meanwhile are not. Afterwards those 40 are the whole result, since c is now Dead and b is
    // still inactive.
    t->forEachWithTag("Enemy", [&](Object& o) {
        seen.push_back(&o);
        for (int i = 0; i < 40; ++i) t->createObject("spawn").setTag("Enemy");
        o.setTag("Dead");
    });
    EXPECT_EQ(seen, (std::vector<Object*>{&c}));
    EXPECT_EQ(t->findAllWithTag("Enemy").size(), 40u);
}

// A component whose disable and remove handlers change the engine's lists while the engine
// walks them: new objects (effects), components on its own object, children of its object.
class Meddler : public Behaviour<Meddler> {
  public:
    enum class Does { Spawn, AddComponents, AddChild };
    Does does = Does::Spawn;
    // Points to a counter owned by the test, because the component may be destroyed before the
    // count is read. It counts onRemove calls as well as onDisable.
    int* disables = nullptr;
    void onDisable() override { meddle(); }
    void onRemove() override { meddle(); }

  private:
    void meddle() {
        ++*disables;
        for (int i = 0; i < 40; ++i) {  // enough to make every list grow its storage
            switch (does) {
                case Does::Spawn:
                    engine().createObject("effect").addComponent<Counter>();
                    break;
                case Does::AddComponents:
                    object().addComponent<Counter>();
                    break;
                case Does::AddChild:
                    // The new child hangs on an object that may itself be going away, in which
                    // case it has to go too.
                    engine().createObject("late child", &object()).addComponent<Counter>();
                    break;
            }
        }
    }
};

TEST(Lifecycle, HandlersMayChangeWhatTheEngineIsWalking) {
    using Does = Meddler::Does;
    // Each way of leaving is a function given the engine, the parent, the meddler's object and the
    // meddler, and uses whichever it needs.
    struct Leave {
        const char* name;
        bool removes;  // the meddler's object leaves play
        std::function<void(Engine&, Object& holder, Object& o, Meddler& m)> how;
    };
    const Leave leaves[] = {
        {"component removed alone", false,
         [](Engine& e, Object&, Object&, Meddler& m) { e.remove(m); }},
        {"object removed", true, [](Engine& e, Object&, Object& o, Meddler&) { e.remove(o); }},
        {"parent removed", true, [](Engine& e, Object& h, Object&, Meddler&) { e.remove(h); }},
        {"object deactivated", false,
         [](Engine&, Object&, Object& o, Meddler&) { o.setActive(false); }},
        {"parent deactivated", false,
         [](Engine&, Object& h, Object&, Meddler&) { h.setActive(false); }},
        {"scene left", true, [](Engine& e, Object&, Object&, Meddler&) { e.loadScene(1); }},
    };
    for (const Leave& leave : leaves) {
        // Six ways of leaving times three kinds of change make 18 runs, each with a fresh engine
        // so that nothing carries over.
        for (Does does : {Does::Spawn, Does::AddComponents, Does::AddChild}) {
            SCOPED_TRACE(std::string(leave.name) + ", handler does " +
                         std::to_string(static_cast<int>(does)));
            testkit::TestEngine t;
            t->scenes().set(1, "next", [](Engine&) {});
            // The bystanders, and the four counters placed before the meddler on its own object,
            // give the engine's lists other entries that must survive the growth.
            for (int i = 0; i < 8; ++i) t->createObject("bystander").addComponent<Counter>();
            Object& holder = t->createObject("holder");
            Object& o = t->createObject("meddler", &holder);
            for (int i = 0; i < 4; ++i) o.addComponent<Counter>();
            int calls = 0;
            auto& m = o.addComponent<Meddler>();
            m.does = does;
            m.disables = &calls;
            // One step first, so that every component is already running when the meddler leaves.
            t.step();
            leave.how(t.engine(), holder, o, m);
            // The first step carries out the removal or load; the second walks the changed lists
            // again, including what the handlers added.
            t.step(2);
            // At least one, since the count depends on the way out: deactivation only disables,
            // while removal disables and then removes.
            EXPECT_GE(calls, 1);
            if (leave.removes) {
                EXPECT_EQ(t->find("meddler"), nullptr);
                EXPECT_EQ(t->find("late child"), nullptr) << "children made while dying go too";
            }
            for (const auto& obj : t->objects()) {
                // The tree must agree in both directions: an object with a parent is listed among
                // that parent's children, unless the parent is being removed. The root test comes
                // first because a root has no parent to follow.
                EXPECT_TRUE(obj->root() == obj.get() || obj->parent()->removalRequested() ||
                            std::find(obj->parent()->children().begin(),
                                      obj->parent()->children().end(),
                                      obj.get()) != obj->parent()->children().end());
            }
        }
    }
}

TEST(Lifecycle, AFreshSceneTakesPartInItsFirstFramesPhysicsStep) {
    class Stepper : public Behaviour<Stepper> {
      public:
        // firstAt records how many physics steps had run when onFirstFrame came. 0 means it came
        // before them all, and -1 that it never came.
        int steps = 0, firstAt = -1;
        void onFirstFrame() override { firstAt = steps; }
        void onPhysicsStep() override { ++steps; }
    };
    testkit::TestEngine t(0.02f);  // one physics step a frame
    Stepper* s = nullptr;
    t->scenes().set(0, "arena",
                    [&](Engine& e) { s = &e.createObject("o").addComponent<Stepper>(); });
    t->loadScene(0);
    t.step();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->firstAt, 0) << "its first frame comes before any physics step";
    // Exactly one step: the object joins the physics of the very frame that loads its scene,
    // rather than waiting for the next.
    EXPECT_EQ(s->steps, 1);
}

}  // namespace
