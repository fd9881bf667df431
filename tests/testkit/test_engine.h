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

private:
    platform::log::Capture log_;
    platform::Engine engine_;
    float frame_;
};

}  // namespace testkit
