// State dumps: what they hold, and that each kind of declared field is written readably.
#include <gtest/gtest.h>

#include "app/state_dump.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "testkit/test_engine.h"

namespace {

using namespace platform;

// Builds a small tree with one object per feature of the dump, then reads the result by index.
TEST(StateDump, ActiveObjectsWithTheirDeclaredFieldsAndShownText) {
    testkit::TestEngine t;
    Object& hud = t->createObject("HUD");
    hud.setTag("HUD");
    Object& life = t->createObject("Life", &hud);
    life.transform().setPosition({1.5f, -2, 0});
    life.addComponent<Label>().text = "3";
    Object& pause = t->createObject("Pause", &hud);
    Button& button = pause.addComponent<Button>();
    button.shortcut = ButtonShortcut::Pause;
    // The button points at another object, so the dump has to write a reference nested inside a
    // record of a list.
    button.onClick = {{Ref<Object>(&life), "Label", "Refresh"}};
    t->createObject("Hidden", &hud).setActive(false);
    // This single step is what makes the frame number 1 below.
    t.step();

    const auto state = app::stateOf(t.engine());
    EXPECT_EQ(state["frame"], 1);
    const auto& objects = state["objects"];
    // The indices below rely on the order HUD, Life, Pause: the parent first, then its children as
    // created. ASSERT stops here on a wrong count, before an index could run past the end.
    ASSERT_EQ(objects.size(), 3u) << "the inactive object is left out";
    EXPECT_EQ(objects[0]["tag"], "HUD");
    EXPECT_EQ(objects[1]["path"], "HUD/Life");
    // 1.5 and -2 are exact in binary, so the comparison needs no tolerance.
    EXPECT_EQ(objects[1]["position"], nlohmann::ordered_json::parse("[1.5, -2.0, 0.0]"));
    EXPECT_EQ(objects[1]["text"], "3");
    const auto& label = objects[1]["components"][0];
    EXPECT_EQ(label["type"], "Label");
    EXPECT_EQ(label["fields"]["alignment"], "Center") << "enumerations by name";
    EXPECT_TRUE(label["fields"]["icon"].is_null()) << "no asset";
    const auto& fields = objects[2]["components"][0]["fields"];
    EXPECT_EQ(fields["shortcut"], "Pause");
    EXPECT_EQ(fields["onClick"][0]["target"], "HUD/Life") << "references by path, in records";
    EXPECT_EQ(fields["onClick"][0]["method"], "Refresh");
    EXPECT_EQ(fields["pressedTint"].size(), 4u) << "colours as four numbers";
}

// Covers the periodic dump to a file, then a file that cannot be opened.
TEST(StateDump, EveryPeriodOfGameTimeWritesOneLineAndTheStopOneMore) {
    testkit::TestEngine t;
    t->createObject("Thing");
    const std::string path = ::testing::TempDir() + "state_dump_test.json";
    app::StateDumper dumper;
    std::string error;
    ASSERT_TRUE(dumper.open(path, 0.5, error)) << error;
    // 120 steps of 1/60 s make 2 s of game time, which holds four periods of 0.5 s.
    for (int i = 0; i < 120; ++i) {
        t.step();
        dumper.afterFrame(t.engine());
    }
    // Finishing writes the state once more, even though the last periodic line has just been due.
    ASSERT_TRUE(dumper.finish(t.engine()));
    // Each line is a complete JSON document of its own. A broken one makes parse throw, which
    // fails the test.
    std::ifstream in(path);
    int lines = 0;
    for (std::string line; std::getline(in, line); ++lines)
        EXPECT_EQ(nlohmann::json::parse(line)["objects"][0]["name"], "Thing");
    EXPECT_EQ(lines, 5);  // at 0.5, 1, 1.5 and 2 s, then the stop
    std::remove(path.c_str());

    app::StateDumper bad;
    // The folder does not exist, so opening must fail, and the message must name the option the
    // user typed. No period is passed here.
    EXPECT_FALSE(bad.open("/nonexistent-folder/dump.json", std::nullopt, error));
    EXPECT_NE(error.find("--dump-state"), std::string::npos);
}

}  // namespace
