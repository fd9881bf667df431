#pragma once
// A shipped scene played headless as the program plays it (all modules, drawing offscreen),
// with a fixed seed and scripted input.
#include <gtest/gtest.h>

#include <string>

#include "app/cli.h"
#include "app/modules.h"
#include "app/scenes.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/random.h"

namespace dungeon_test {

struct ShippedLevel {
    static constexpr float kFrame = 1.0f / 60;

    /// `joystick`: the stored aiming mode is joystick mode ("Control" = "true").
    explicit ShippedLevel(int scene, unsigned seed = 1, bool joystick = false) {
        e.assets().setRoot(QUIVER_ASSETS);
        if (joystick) e.prefs().setString("Control", "true");
        app::Options o;
        o.headless = true;
        std::string error;
        EXPECT_TRUE(app::installModules(e, o, error)) << error;
        EXPECT_TRUE(app::installScenes(e, error)) << error;
        platform::Random::seed(seed);
        e.loadScene(scene);
        e.frame(kFrame);
    }
    void seconds(double s) {
        const double until = e.time().unscaledTime + s - 1e-9;
        while (e.time().unscaledTime < until) e.frame(kFrame);
    }
    platform::Object* hero() const { return e.findWithTag("Player"); }

    platform::log::Capture log;
    platform::Engine e;
};

}  // namespace dungeon_test
