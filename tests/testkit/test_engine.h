#pragma once
// An engine for tests: headless, a fixed frame duration, and helpers to step it.
#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace testkit {

class TestEngine {
  public:
    static constexpr float kFrame = 1.0f / 60.0f;
    explicit TestEngine(float frameSeconds = kFrame) : frame_(frameSeconds) {}

    platform::Engine& engine() { return engine_; }
    platform::Engine* operator->() { return &engine_; }

    /// Runs n frames of the fixed duration.
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine_.frame(frame_);
    }
    /// Runs frames until at least `seconds` of real time have passed.
    void stepSeconds(double seconds) {
        double until = engine_.time().unscaledTime + seconds - 1e-9;
        while (engine_.time().unscaledTime < until) engine_.frame(frame_);
    }
    const platform::log::Capture& log() const { return log_; }

    // Input as a player would give it, through the same path as the program's input script;
    // the interface module turns it into joystick values and button presses.
    void setMove(float x, float y) { scripted().move = {x, y}; }
    void setAim(float x, float y) { scripted().aim = {x, y}; }
    void setAttack(bool down) { scripted().attackDown = down; }
    void click(std::string name) { event(platform::ScriptedEvent::Kind::Click, std::move(name)); }
    void slider(std::string name, float value) {
        event(platform::ScriptedEvent::Kind::Slider, std::move(name), value);
    }
    void key(std::string name) { event(platform::ScriptedEvent::Kind::Key, std::move(name)); }
    /// The mouse to a logical pixel of the view (y down), and its left button.
    void mouseTo(float x, float y) {
        scripted().events.push_back(platform::ScriptedEvent::mouseMove({x, y}));
    }
    void mouseButton(bool down) {
        scripted().events.push_back(platform::ScriptedEvent::mouseButton(down));
    }

  private:
    platform::ScriptedInput& scripted() {
        engine_.scriptedInput().active = true;
        return engine_.scriptedInput();
    }
    void event(platform::ScriptedEvent::Kind kind, std::string name, float value = 0) {
        scripted().events.push_back({kind, std::move(name), value});
    }

    platform::log::Capture log_;
    platform::Engine engine_;
    float frame_;
};

}  // namespace testkit
