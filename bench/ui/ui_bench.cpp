// Per-frame cost of the interface: input routing and stick feeding over a HUD, and drawing it.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/input/input_module.h"
#include "platform/render/render_module.h"
#include "platform/ui/button.h"
#include "platform/ui/joystick.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_module.h"
#include "testkit/test_engine.h"

using namespace platform;

namespace {

// Anchors and pivot share one corner, so that x, y, w and h serve as a plain offset and size
// within the parent. The engine owns the object; the reference is for adding components or
// children.
Object& place(testkit::TestEngine& t, Object& parent, float x, float y, float w, float h) {
    Object& o = t->createObject("Element", &parent);
    auto& rt = o.addComponent<RectTransform>();
    rt.anchorMin = rt.anchorMax = rt.pivot = {0, 0};
    rt.anchoredPosition = {x, y};
    rt.sizeDelta = {w, h};
    return o;
}

/// A HUD of `panels` small panels, each with an icon, a label and a button, and two sticks.
void buildHud(testkit::TestEngine& t, int panels) {
    Object& root = t->createObject("HUD");
    root.addComponent<UIRoot>();
    for (int i = 0; i < panels; ++i) {
        // Ten panels to a row, 120 apart across and 60 down: panel 23 goes to (360, 120). At 110
        // by 50 they leave a gap of 10 both ways.
        Object& panel = place(t, root, float(i % 10) * 120, float(i / 10) * 60, 110, 50);
        panel.addComponent<UIImage>().color = {0.1f, 0.1f, 0.1f, 0.6f};
        place(t, panel, 4, 4, 42, 42).addComponent<UIImage>();
        place(t, panel, 50, 0, 60, 50).addComponent<Label>().text = std::to_string(i);
        place(t, panel, 0, 0, 110, 50).addComponent<Button>();
    }
    // The sticks start at y = 500. Twenty panels end at 110, well above them, but a hundred reach
    // down to 590, so the last rows then share space with the sticks.
    place(t, root, 100, 500, 200, 200).addComponent<Joystick>();
    place(t, root, 980, 500, 200, 200).addComponent<Joystick>().role = JoystickRole::Aim;
    // A constant scripted move gives the sticks something to follow without any device.
    t->scriptedInput().active = true;
    t->scriptedInput().move = {0.5f, 0.5f};
}

void InputFrame(benchmark::State& state) {
    testkit::TestEngine t;
    t->addModule(std::make_unique<InputModule>(t.engine()));
    t->addModule(std::make_unique<UIModule>(t.engine()));
    buildHud(t, int(state.range(0)));
    // One step outside the loop keeps the first frame's one-off work out of the times.
    t.step();
    for (auto _ : state) t.step();
    state.SetLabel("HUD panels; input, routing and sticks, no drawing");
}
BENCHMARK(InputFrame)->Arg(20)->Arg(100)->Unit(benchmark::kMicrosecond);

void TouchFrame(benchmark::State& state) {
    testkit::TestEngine t;
    auto& input = t->addModule(std::make_unique<InputModule>(t.engine()));
    t->addModule(std::make_unique<UIModule>(t.engine()));
    buildHud(t, int(state.range(0)));
    t.step();
    // Zeroing the event leaves the finger id at 0 for both halves of the tap. Touch positions are
    // fractions of the window, not pixels.
    SDL_Event e{};
    e.tfinger.touchId = 1;
    e.tfinger.x = 0.5f;  // the middle of the screen: below the HUD's first rows of panels
    e.tfinger.y = 0.6f;
    // Only the type changes between the two events, so the release matches the press in touch,
    // finger and place. Both arrive before the step, which gives each frame one whole tap.
    for (auto _ : state) {
        e.type = SDL_FINGERDOWN;
        input.handleEvent(e);
        e.type = SDL_FINGERUP;
        input.handleEvent(e);
        t.step();
    }
    state.SetLabel("HUD panels; a tap routed every frame");
}
BENCHMARK(TouchFrame)->Arg(20)->Arg(100)->Unit(benchmark::kMicrosecond);

void DrawnFrame(benchmark::State& state) {
    testkit::TestEngine t;
    RenderOptions options;
    options.headless = true;
    std::string error;
    auto render = RenderModule::create(options, error);
    // Without a renderer there is nothing to time, so the benchmark is marked as failed and leaves
    // before its loop.
    if (!render) {
        state.SkipWithError(error.c_str());
        return;
    }
    // The engine takes ownership here, and the local pointer is empty afterwards.
    t->addModule(std::move(render));
    t->addModule(std::make_unique<InputModule>(t.engine()));
    t->addModule(std::make_unique<UIModule>(t.engine()));
    buildHud(t, int(state.range(0)));
    t.step(3);
    for (auto _ : state) t.step();
    state.SetLabel("HUD panels drawn offscreen (software renderer, whole frame)");
}
// With 0 panels the two sticks are still drawn, so that run is the base to subtract when judging
// what 20 panels cost.
BENCHMARK(DrawnFrame)->Arg(0)->Arg(20)->Unit(benchmark::kMicrosecond);

}  // namespace
BENCHMARK_MAIN();
