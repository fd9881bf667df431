// Animation state machines: parameters, transitions, frames, events, state requests.
#include <gtest/gtest.h>

#include "platform/render/animator.h"
#include "platform/render/sprite_renderer.h"
#include "render_fixture.h"
#include "temp_assets.h"

using namespace platform;
using namespace rendertest;

namespace {

// Writes a small sprite sheet and controller into a temporary asset folder, loads them through an
// AssetStore and checks how an Animator plays them. AnimatorTest builds one object with a
// renderer, a step counter and an animator; its tests set parameters or ask for a state, advance
// time, then read back the state, the sprite name, the counter or the log. The bad-controller
// tests need no engine: they load one broken file from a store of their own and look for a
// fragment in the error.
constexpr const char* kSheet = R"({
  "colors": {"a": "#ff0000", "b": "#00ff00", "c": "#0000ff"},
  "sprites": {
    "idle": [["aa", "aa"], ["bb", "bb"]],
    "walk": [["a"], ["b"], ["c"]]
  }
})";

// Timings follow from fps and frame count: a pass of Walk is 3 frames at 10 fps, 0.3 s, and Shoot
// is 2 frames, 0.2 s. Shoot lists single frames in its own order, the others name a whole
// animation. Die's event names a method that StepCounter does not declare, which
// UnknownEventMethodIsAnErrorOnce depends on.
constexpr const char* kController = R"({
  "parameters": {"Speed": "float", "Dead": "bool", "isShoot": "trigger",
                 "Start": {"type": "float", "default": 2}},
  "defaultState": "Idle",
  "states": {
    "Idle": {"frames": "t/idle", "fps": 4},
    "Walk": {"frames": "t/walk", "fps": 10, "events": [{"frame": 1, "method": "Step"}]},
    "Shoot": {"frames": ["t/walk_2", "t/walk_0"], "fps": 10, "loop": false},
    "Die": {"frames": "t/idle", "fps": 10, "loop": false, "flipX": true,
            "events": [{"frame": 0, "method": "Nobody"}]}
  },
  "transitions": [
    {"from": "any", "to": "Die", "when": [["Dead", "true"]]},
    {"from": "Idle", "to": "Walk", "when": [["Speed", ">", 0.1]]},
    {"from": "Walk", "to": "Idle", "when": [["Speed", "<", 0.1]]},
    {"from": "any", "to": "Shoot", "when": [["isShoot"]]},
    {"from": "Shoot", "to": "Idle", "exitTime": 1}
  ]
})";

class StepCounter : public Behaviour<StepCounter> {
  public:
    int steps = 0;
    void Step() { ++steps; }
    // The string is what ties Walk's event to the method, so it must match "method" in kController
    // exactly.
    static void declare(Declaration<StepCounter>& d) { d.method("Step", &StepCounter::Step); }
};

class AnimatorTest : public RenderTest {
  protected:
    // Both files must be written before the controller is fetched, since its states name sprites
    // of the sheet as "t/...". A failed load leaves a null controller and its reason in loadError.
    AnimatorTest() {
        files.write("sprites/t.json", kSheet);
        files.write("animations/t.json", kController);
        t->assets().setRoot(files.root());
        Object& o = t->createObject("Walker");
        sprite = &o.addComponent<SpriteRenderer>();
        counter = &o.addComponent<StepCounter>();
        anim = &o.addComponent<Animator>();
        anim->controller.ptr = t->assets().get<AnimatorController>("t", loadError);
    }
    std::string frameName() const { return sprite->sprite.name; }

    TempAssets files;
    std::string loadError;
    // These three point into components of the "Walker" object; the fixture does not delete them.
    SpriteRenderer* sprite;
    StepCounter* counter;
    Animator* anim;
};

TEST_F(AnimatorTest, StartsInTheDefaultStateWithDeclaredDefaults) {
    ASSERT_TRUE(anim->controller) << loadError;
    t.step();  // the controller was set after creation: it binds at the next step
    EXPECT_EQ(anim->currentState(), "Idle");
    EXPECT_EQ(frameName(), "t/idle_0");
    EXPECT_FLOAT_EQ(anim->GetFloat("Start"), 2);
    // A frame lasts 0.25 s, so 0.26 s reaches the second one. A further 0.25 s passes the end of
    // the 0.5 s loop and returns to the first.
    t.stepSeconds(0.26);  // 4 frames per second
    EXPECT_EQ(frameName(), "t/idle_1");
    t.stepSeconds(0.25);
    EXPECT_EQ(frameName(), "t/idle_0");  // loops
}

TEST_F(AnimatorTest, FloatConditionsMoveBetweenStates) {
    anim->SetFloat("Speed", 1);
    t.step();
    EXPECT_EQ(anim->currentState(), "Walk");
    EXPECT_EQ(frameName(), "t/walk_0");
    anim->SetFloat("Speed", 0);
    t.step();
    EXPECT_EQ(anim->currentState(), "Idle");
}

TEST_F(AnimatorTest, EventsCallTheDeclaredMethodOncePerPass) {
    anim->SetFloat("Speed", 1);
    // Still inside frame 0, which ends at 0.1 s, so the event on frame 1 has not fired.
    t.stepSeconds(0.05);
    EXPECT_EQ(counter->steps, 0);
    t.stepSeconds(0.1);  // past frame 1
    EXPECT_EQ(counter->steps, 1);
    // About 0.45 s in all: the second pass starts at 0.3 s and reaches frame 1 at 0.4 s, which
    // gives the second call.
    t.stepSeconds(0.3);  // one more loop of three frames
    EXPECT_EQ(counter->steps, 2);
}

TEST_F(AnimatorTest, TriggersAreConsumedAndOneShotsReturnAfterExitTime) {
    anim->SetTrigger("isShoot");
    // A set trigger reads as true until a transition uses it up. After the step that enters Shoot
    // it reads false.
    EXPECT_TRUE(anim->GetBool("isShoot"));
    t.step();
    EXPECT_EQ(anim->currentState(), "Shoot");
    EXPECT_FALSE(anim->GetBool("isShoot"));
    EXPECT_EQ(frameName(), "t/walk_2");
    t.stepSeconds(0.15);
    EXPECT_EQ(frameName(), "t/walk_0");  // holds its last frame
    EXPECT_EQ(anim->currentState(), "Shoot");
    // Now about 0.25 s into a 0.2 s state, so exitTime 1, one full pass, has been reached and
    // Shoot returns to Idle.
    t.stepSeconds(0.1);  // two frames at 10 fps: 0.2 s
    EXPECT_EQ(anim->currentState(), "Idle");
    anim->SetTrigger("isShoot");
    // Withdrawn before any step could use it, so the transition to Shoot is not taken.
    anim->ResetTrigger("isShoot");
    t.step();
    EXPECT_EQ(anim->currentState(), "Idle");
}

TEST_F(AnimatorTest, AnyStateTransitionDoesNotRestartItself) {
    anim->SetBool("Dead", true);
    t.step();
    EXPECT_EQ(anim->currentState(), "Die");
    EXPECT_TRUE(sprite->flipX);
    t.stepSeconds(0.5);
    // Dead stays true, so the "any" to Die transition keeps matching while Die plays. A restart on
    // each step would hold stateTime near zero and the sprite on its first frame.
    EXPECT_GT(anim->stateTime(), 0.4f);
    EXPECT_EQ(frameName(), "t/idle_1");
}

TEST_F(AnimatorTest, PlaySwitchesAtOnceAndUnknownNamesAreLoggedOnce) {
    anim->Play("Walk");
    EXPECT_EQ(anim->currentState(), "Walk");
    anim->Play("Nope");
    anim->Play("Nope");
    EXPECT_EQ(anim->currentState(), "Walk");
    // Two calls with the same unknown name leave one log line, and the current state is untouched.
    EXPECT_EQ(t.log().count("has no state \"Nope\""), 1);
}

TEST_F(AnimatorTest, UndeclaredAndMistypedParametersAreLoggedOnceAndKept) {
    anim->SetFloat("Horizontal", 0.5f);
    anim->SetFloat("Horizontal", -0.5f);
    EXPECT_EQ(t.log().count("\"Horizontal\", a parameter controller \"t\" does not declare"), 1);
    // An undeclared parameter is reported but still stored, so the latest value reads back. A bool
    // written to the float "Speed" below is refused, and it keeps its 0.
    EXPECT_FLOAT_EQ(anim->GetFloat("Horizontal"), -0.5f);
    anim->SetBool("Speed", true);
    EXPECT_EQ(t.log().count("which is a float parameter"), 1);
    EXPECT_FLOAT_EQ(anim->GetFloat("Speed"), 0);
}

TEST_F(AnimatorTest, UnknownEventMethodIsAnErrorOnce) {
    anim->SetBool("Dead", true);
    t.step(3);
    // Asks for Die a second time; the log must still hold a single line about the event's method.
    anim->Play("Die");
    t.step(3);
    EXPECT_EQ(t.log().count("animation event \"Nobody\" names no declared method"), 1);
}

TEST_F(AnimatorTest, ZeroTimeScaleFreezesTheFrames) {
    // The default state is still entered and its first frame shown; only the time within the state
    // stands still.
    t->setTimeScale(0);
    t.stepSeconds(1);
    EXPECT_EQ(frameName(), "t/idle_0");
    EXPECT_FLOAT_EQ(anim->stateTime(), 0);
}

TEST(AnimatorWithoutControllerTest, KeepsWhatGameCodeWrote) {
    testkit::TestEngine t;
    auto& a = t->createObject("Hero").addComponent<Animator>();
    a.SetFloat("Speed", 3);
    a.SetBool("isSleep", true);
    a.SetTrigger("Attack");
    EXPECT_FLOAT_EQ(a.GetFloat("Speed"), 3);
    EXPECT_TRUE(a.GetBool("isSleep"));
    EXPECT_TRUE(a.GetBool("Attack"));
    EXPECT_EQ(a.currentState(), "");
    // Carries no expectation of its own: it shows that a step gets through with no controller set.
    t.step();
}

struct BadController {
    const char* json;
    const char* error;  // a fragment the error must contain
};

class BadControllerTest : public ::testing::TestWithParam<BadController> {};

TEST_P(BadControllerTest, NamesWhatIsWrong) {
    TempAssets files;
    // Needed because some cases use frames of "t/walk"; without the sheet they would fail on the
    // missing sprite instead of the fault they are about.
    files.write("sprites/t.json", kSheet);
    files.write("animations/bad.json", GetParam().json);
    AssetStore store;
    store.setRoot(files.root());
    // This store belongs to no engine, so the loaders for sprites and controllers are registered
    // by hand.
    addRenderLoaders(store);
    std::string error;
    EXPECT_EQ(store.get<AnimatorController>("bad", error), nullptr);
    EXPECT_NE(error.find(GetParam().error), std::string::npos) << error;
}

// Each file pairs a mistake with the words that must point to it. For example, "t/none" is absent
// from kSheet, and event frame 5 lies beyond the three frames 0 to 2 of "t/walk".
INSTANTIATE_TEST_SUITE_P(
    Files, BadControllerTest,
    ::testing::Values(
        BadController{"{", "not valid JSON"},
        BadController{R"({"states": {}})", "at least one state"},
        BadController{R"({"parameters": {"x": "int"}, "states": {"A": {}}})", "parameter \"x\""},
        BadController{R"({"states": {"A": {"frames": "t/none"}}})", "state \"A\""},
        BadController{R"({"states": {"A": {"fps": 0}}})", "\"fps\""},
        BadController{R"({"states": {"A": {}}, "defaultState": "B"})", "\"defaultState\""},
        BadController{R"({"states": {"A": {}}, "transitions": [{"from": "A", "to": "C"}]})",
                      "transition 0"},
        BadController{
            R"({"states": {"A": {}}, "transitions": [{"from": "any", "to": "A", "when": [["q"]]}]})",
            "undeclared parameter \"q\""},
        BadController{R"({"parameters": {"s": "float"}, "states": {"A": {}},
                          "transitions": [{"from": "any", "to": "A", "when": [["s", "true"]]}]})",
                      "float \"s\""},
        BadController{
            R"({"states": {"A": {"frames": "t/walk", "events": [{"frame": 5, "method": "M"}]}}})",
            "outside its frames"},
        BadController{R"({"states": {"A": {"loop": 3}}})", "animation controller \"bad\""}));

// No root is set and no file is written: the name is refused for its form.
TEST(ControllerNameTest, PathsAreNotNames) {
    AssetStore store;
    addRenderLoaders(store);
    std::string error;
    EXPECT_EQ(store.get<AnimatorController>("../secret", error), nullptr);
    EXPECT_NE(error.find("is not an animation controller name"), std::string::npos);
}

}  // namespace
