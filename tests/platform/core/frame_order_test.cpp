// One frame's calls in the order the frame loop promises.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testkit/test_engine.h"

using namespace platform;

namespace {

std::vector<std::string>* gCalls = nullptr;
void record(const std::string& s) {
    gCalls->push_back(s);
}

class RecordingModule : public Module {
  public:
    void input(Engine&) override { record("input"); }
    void physicsStep(Engine&, float) override { record("physics module step"); }
    void navigation(Engine&, float) override { record("navigation"); }
    void animation(Engine&, float) override { record("animation"); }
    void draw(Engine&) override { record("draw"); }
    void endOfFrame(Engine&) override { record("end of frame"); }
};

class Recorder : public Behaviour<Recorder> {
  public:
    std::string label = "r";
    void onCreate() override { record(label + " create"); }
    void onEnable() override { record(label + " enable"); }
    void onFirstFrame() override { record(label + " first frame"); }
    void onFrame() override {
        record(label + " frame");
        if (spawnDuringFrame) {
            spawnDuringFrame = false;
            Object& copy = engine().instantiate(*spawnTemplate);
            copy.getComponent<Recorder>()->label = "copy";
        }
        if (removeDuringFrame) {
            removeDuringFrame = false;
            engine().remove(object());
            record(label + " still running after remove");
        }
    }
    void onPhysicsStep() override { record(label + " physics step"); }
    void onAfterFrame() override { record(label + " after frame"); }
    void onDisable() override { record(label + " disable"); }
    void onRemove() override { record(label + " remove"); }

    bool spawnDuringFrame = false;
    bool removeDuringFrame = false;
    Object* spawnTemplate = nullptr;
};

class RoutineUser : public Behaviour<RoutineUser> {
  public:
    void onFirstFrame() override { startRoutine(WaitEachKind()); }
    Routine WaitEachKind() {
        for (;;) {
            co_await WaitPhysicsStep{};
            record("routine after physics step");
            co_await WaitFrame{};
            record("routine after frame");
        }
    }
};

class FrameOrderTest : public ::testing::Test {
  protected:
    void SetUp() override { gCalls = &calls; }
    void TearDown() override { gCalls = nullptr; }
    std::vector<std::string> calls;
};

TEST_F(FrameOrderTest, OneLongFrameInOrder) {
    testkit::TestEngine t(0.04f);  // a long frame owes two physics steps
    t->addModule(std::make_unique<RecordingModule>());
    Object& templ = t->createTemplate("spawned");
    templ.addComponent<Recorder>();

    Object& o = t->createObject("a");
    auto& r = o.addComponent<Recorder>();
    r.label = "a";
    r.spawnTemplate = &templ;
    EXPECT_EQ(calls, (std::vector<std::string>{"r create", "r enable"}));

    calls.clear();
    r.spawnDuringFrame = true;
    t.step();
    const std::vector<std::string> firstFrame{
        "input",
        "a first frame",  // made before the frame: it starts in time for the physics steps
        "a physics step", "physics module step",
        "a physics step", "physics module step",
        "a frame",        "r create",
        "r enable",  // the copy is created during a's frame...
        "navigation",
        "a after frame",  // ...but gets no frame step before it started
        "animation",      "draw",
        "end of frame"};
    EXPECT_EQ(calls, firstFrame);

    calls.clear();
    r.removeDuringFrame = true;
    t.step();
    // Only the order matters here: check the landmarks rather than restate every line.
    auto at = [&](const std::string& s) {
        auto it = std::find(calls.begin(), calls.end(), s);
        EXPECT_NE(it, calls.end()) << s;
        return it - calls.begin();
    };
    // The copy made last frame starts in time to take part in this frame's physics.
    EXPECT_LT(at("copy first frame"), at("copy physics step"));
    EXPECT_LT(at("copy physics step"), at("copy frame"));
    EXPECT_LT(at("a frame"), at("a still running after remove"));
    EXPECT_LT(at("a still running after remove"), at("a after frame"));  // removal waits
    EXPECT_LT(at("draw"), at("a disable"));
    EXPECT_LT(at("a disable"), at("a remove"));
    EXPECT_LT(at("a remove"), at("end of frame"));
    EXPECT_EQ(t->find("a"), nullptr);
}

TEST_F(FrameOrderTest, RoutinesWaitForTheirStep) {
    testkit::TestEngine t(0.02f);  // exactly one physics step a frame
    t->addModule(std::make_unique<RecordingModule>());
    t->createObject("r").addComponent<RoutineUser>();
    t.step(3);
    // Frame 1 starts the routine before its physics step, which wakes it; the frame wait it
    // then begins ends in frame 2's routine step, and frame 3's step wakes it again.
    std::vector<std::string> expected{"input",
                                      "physics module step",
                                      "routine after physics step",
                                      "navigation",
                                      "animation",
                                      "draw",
                                      "end of frame",
                                      "input",
                                      "physics module step",
                                      "routine after frame",
                                      "navigation",
                                      "animation",
                                      "draw",
                                      "end of frame",
                                      "input",
                                      "physics module step",
                                      "routine after physics step",
                                      "navigation",
                                      "animation",
                                      "draw",
                                      "end of frame"};
    EXPECT_EQ(calls, expected);
}

}  // namespace
