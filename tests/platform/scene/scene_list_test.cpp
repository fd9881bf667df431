// The scene list file and scenes loaded from files through the engine's scene loading.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "platform/scene/object_paths.h"
#include "platform/scene/scene_list_file.h"
#include "test_components.h"
#include "testkit/test_engine.h"

namespace scenetest {
namespace {

const std::filesystem::path kDemo = std::filesystem::path(QUIVER_SCENE_TEST_DATA) / "demo";

// Everything in play that a player could tell apart, one line per object, sorted.
std::string snapshot(Engine& e) {
    // Two engines hold different objects at different addresses, so references are written as
    // paths and names, which can be compared as text.
    std::vector<std::string> lines;
    for (const auto& o : e.objects()) {
        std::ostringstream s;
        Vec3 p = o->transform().position();
        Vec3 sc = o->transform().lossyScale();
        // Rounds to three decimals to hide tiny float differences. Adding 0.0f turns -0 into 0:
        // -0.0001 rounds to -0, which would otherwise print as "-0" and differ from "0".
        auto r = [](float v) { return std::round(v * 1000) / 1000 + 0.0f; };
        s << pathOf(*o) << " tag=" << o->tag() << " layer=" << o->layer()
          << " active=" << o->activeInHierarchy() << " pos=" << r(p.x) << "," << r(p.y) << ","
          << r(p.z) << " rot=" << r(o->transform().rotationZ()) << " scale=" << r(sc.x) << ","
          << r(sc.y);
        for (const auto& c : o->components()) {
            s << " [" << c->classInfo().name << " enabled=" << c->enabled();
            // Adds the fields of the test components that change in play or point elsewhere; a
            // component of another class shows just its name and enabled state.
            if (auto* m = dynamic_cast<Mover*>(c.get()))
                s << " speed=" << m->speed << " follow=" << (m->follow ? pathOf(*m->follow) : "-");
            if (auto* sp = dynamic_cast<Spawner*>(c.get()))
                s << " made=" << sp->made << " seen=" << sp->createdSeen
                  << " spawn=" << (sp->spawn ? sp->spawn.get()->name() : "-");
            if (auto* t = dynamic_cast<Tracker*>(c.get()))
                s << " created=" << t->created << " first=" << t->firstFrames
                  << " peer=" << (t->peer ? pathOf(t->peer->object()) : "-");
            s << "]";
        }
        lines.push_back(s.str());
    }
    // Sorting makes the text independent of the order in which objects were created, which may
    // differ between the file and the code.
    std::sort(lines.begin(), lines.end());
    std::string out;
    for (auto& l : lines) out += l + "\n";
    return out;
}

// The demo scene of tests/platform/scene/data/demo, made in code.
Object& makeCoin(Engine& e, Object* parent) {
    // Without a parent the coin becomes a template of its own; with one it is an ordinary child,
    // as inside Pile. The rest of the setup is shared, so both kinds are equal.
    Object& coin = parent ? e.createObject("Coin", parent) : e.createTemplate("Coin");
    coin.setTag("Coin");
    coin.setLayer(9);
    coin.addComponent<Mover>().speed = 2;
    auto& tracker = coin.addComponent<Tracker>();
    Object& shine = e.createObject("Shine", &coin);
    shine.transform().setLocalPosition({0, 0.5f, 0});
    // The peer lies inside the coin. The snapshot prints its path, which shows whether a copy
    // points at its own Shine.
    tracker.peer = shine.addComponent<Tracker>();
    return coin;
}

void buildDemoInCode(Engine& e) {
    Object& coinTemplate = makeCoin(e, nullptr);
    Object& pileTemplate = e.createTemplate("Pile");
    Object& pileCoin = makeCoin(e, &pileTemplate);
    pileCoin.transform().setLocalPosition({1, 0, 0});
    Object& base = e.createObject("Base", &pileTemplate);
    // A link from one part of the template into another: Base tracks the Shine inside Pile's coin.
    base.addComponent<Tracker>().peer = pileCoin.find("Shine")->getComponent<Tracker>();

    // Lives until the function ends, so the scene wakes up after links such as heroMover.follow
    // and lifeTracker.peer are set, in the same way as a scene built from a file.
    Engine::ActivationBatch batch(e);
    Object& hero = e.createObject("Hero");
    hero.setTag("Player");
    hero.setLayer(8);
    hero.transform().setLocalPosition({1, 2, 0});
    hero.transform().setLocalRotationZ(90);
    hero.transform().setLocalScale({2, 2, 2});
    auto& heroMover = hero.addComponent<Mover>();
    heroMover.speed = 3;
    Object& spawner = e.createObject("Spawner");
    spawner.transform().setLocalPosition({5, 0, 0});
    auto& sp = spawner.addComponent<Spawner>();
    sp.spawn.root = coinTemplate;
    sp.every = 2;
    sp.limit = 3;
    // Set here and not next to the speed, because Hero is created before Spawner.
    heroMover.follow = spawner;
    Object& pile = e.instantiate(pileTemplate);
    pile.setName("Pile1");
    pile.transform().setLocalPosition({0, -3, 0});
    // Overrides one copy: the coin inside Pile1 moves at 5, while the template keeps its 2.
    pile.find("Coin")->getComponent<Mover>()->speed = 5;
    Object& hud = e.createObject("HUD");
    hud.setTag("HUD");
    hud.setLayer(5);
    // Life is created under an inactive parent and its tracker is disabled as well, so the
    // comparison covers both ways of being switched off.
    hud.setActive(false);
    Object& life = e.createObject("Life", &hud);
    auto& lifeTracker = life.addComponent<Tracker>();
    lifeTracker.setEnabled(false);
    lifeTracker.peer = pile.find("Coin/Shine")->getComponent<Tracker>();
}

TEST(SceneList, FileSceneBehavesAsTheSameSceneBuiltInCode) {
    testkit::TestEngine fromFile, inCode;
    std::vector<std::string> errors;
    ASSERT_TRUE(installSceneList(fromFile.engine(), kDemo, errors));
    fromFile->loadScene(3);
    // Registered under the same index as in the file list, so both engines go through the same
    // loadScene path.
    inCode->scenes().set(3, "Demo", buildDemoInCode);
    inCode->loadScene(3);
    // loadScene asks for the scene; the tests step the engine before they look at the result.
    fromFile.step(1);
    inCode.step(1);
    EXPECT_EQ(fromFile->activeSceneIndex(), 3);
    EXPECT_FALSE(fromFile.log().contains(LogLevel::Error, ""))
        << "the demo scene loads without errors";
    // Compared after 1 step and again after 10, so both the starting state and the behaviour over
    // time must agree.
    const std::string first = snapshot(fromFile.engine());
    EXPECT_EQ(first, snapshot(inCode.engine()));
    // The spawner has made copies of the coin template at run time; they move on their own.
    fromFile.step(9);
    inCode.step(9);
    const std::string later = snapshot(fromFile.engine());
    EXPECT_EQ(later, snapshot(inCode.engine()));
    // The spawner has reached its limit of 3.
    EXPECT_NE(later.find("made=3"), std::string::npos) << later;
    // The eight are Hero, Spawner, Pile1 with its Coin, Shine and Base, and HUD with Life.
    EXPECT_NE(later.find("seen=8"), std::string::npos)
        << "onCreate ran after every scene object existed\n"
        << later;
    // Eight scene objects and three spawned coins, each with its Shine, make 8 + 6 = 14 lines.
    // Templates aren't among them.
    EXPECT_EQ(std::count(later.begin(), later.end(), '\n'), 8 + 3 * 2) << later;
}

TEST(SceneList, MissingAndBrokenScenesKeepTheCurrentOne) {
    testkit::TestEngine t;
    std::vector<std::string> errors;
    ASSERT_TRUE(installSceneList(t.engine(), kDemo, errors));
    // The size counts listed entries, not loadable ones: index 0 has a name but no scene behind
    // it, and index 5 has no name of its own, so one is made from the number.
    EXPECT_EQ(t->scenes().size(), 18);
    EXPECT_FALSE(t->scenes().has(0));
    EXPECT_EQ(t->scenes().nameOf(0), "MainMenu");
    EXPECT_EQ(t->scenes().nameOf(5), "scene 5");
    t->loadScene(3);
    t.step();
    ASSERT_EQ(t->activeSceneIndex(), 3);
    // Kept to compare addresses later. An equal pointer shows that the demo scene was left in
    // place, not cleared and loaded again.
    Object* hero = t->find("Hero");
    ASSERT_NE(hero, nullptr);

    t->loadScene(0);
    t.step();
    EXPECT_TRUE(t.log().contains(LogLevel::Error, "scene 0 (MainMenu) does not exist"));
    // Unlike scene 0, this one exists in the list, so it gets as far as being read and checked
    // before it is refused.
    t->loadScene(4);
    t.step();
    EXPECT_EQ(t->activeSceneIndex(), 3);
    EXPECT_EQ(t->find("Hero"), hero) << "the demo scene's objects are still the same";
    // Every error of the broken scene is printed, not just the first.
    EXPECT_TRUE(t.log().contains(
        LogLevel::Error, "scenes/broken.json: object \"A\", component Mover, field \"speed\""));
    EXPECT_TRUE(t.log().contains(
        LogLevel::Error, "scenes/broken.json: object \"A\", component Mover, field \"follow\""));
    EXPECT_TRUE(t.log().contains(LogLevel::Error,
                                 "scenes/broken.json: object \"B\", component \"NoSuchThing\""));
    EXPECT_TRUE(t.log().contains(LogLevel::Error, "scene 4 could not be loaded"));
}

TEST(SceneList, BrokenListsAreRejectedWithEveryProblem) {
    struct Case {
        std::string text;
        std::vector<std::string> fragments;
    };
    // Makes the entries for a range of indexes, each with a comma in front, so the result has to
    // follow an entry already written. all(2, 3) gives , {"index": 2}, {"index": 3}.
    auto all = [](int from, int to) {
        std::string s;
        for (int i = from; i <= to; ++i) s += ", {\"index\": " + std::to_string(i) + "}";
        return s;
    };
    // A complete list covers 0 to 17, so the cases after the first fill in the remaining indexes
    // and leave one planted mistake. Leaving out 1 is the mistake in the second case; in the
    // fifth, 99 comes on top of a full list.
    const std::vector<Case> cases = {
        {"{", {"scene_list.json: not valid JSON"}},
        {R"({"scenes": [{"index": 0})" + all(2, 17) + "]}", {"index 1 is not listed"}},
        {R"({"scenes": [{"index": 0}, {"index": 0})" + all(1, 17) + "]}",
         {"index 0 is listed twice"}},
        {R"({"scenes": [{"index": 0, "file": "../x.json"})" + all(1, 17) + "]}",
         {"entry 1", "bad \"file\""}},
        {R"({"scenes": [{"index": 99})" + all(0, 17) + "]}", {"entry 1", "0-63"}},
        {R"({"scenes": [{"index": 0, "flie": "a.json"})" + all(1, 17) + "]}",
         {"unknown key \"flie\""}},
    };
    for (const auto& c : cases) {
        // A new engine for each case, so the size checked at the end can't come from an earlier
        // list.
        testkit::TestEngine t;
        std::vector<std::string> errors;
        EXPECT_FALSE(
            installSceneList(t.engine(), memoryFiles({{"scene_list.json", c.text}}), errors))
            << c.text;
        for (const auto& f : c.fragments) {
            bool found = std::any_of(errors.begin(), errors.end(),
                                     [&](const std::string& e) { return e.find(f) != e.npos; });
            EXPECT_TRUE(found) << f << " in " << c.text;
        }
        // A rejected list installs nothing, not even its good entries.
        EXPECT_EQ(t->scenes().size(), 0);
    }
}

}  // namespace
}  // namespace scenetest
