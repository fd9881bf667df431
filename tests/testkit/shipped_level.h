#pragma once
// A shipped scene from assets/, played headless with every module but drawing and sound,
// one physics step per frame.
#include <gtest/gtest.h>

#include <string>

#include "app/modules.h"
#include "app/scenes.h"
#include "hero/progress_keys.h"
#include "testkit/test_engine.h"

namespace testkit {

struct ShippedLevel {
    TestEngine t{0.02f};

    explicit ShippedLevel(int scene) {
        using namespace platform;
        Engine& e = t.engine();
        e.assets().setRoot(QUIVER_ASSETS);
        app::addAssetLoaders(e.assets());
        app::addPlayModules(e, false);
        progress_keys::ResetProgress(e.prefs());
        std::string error;
        EXPECT_TRUE(app::installScenes(e, error)) << error;
        e.loadScene(scene);
        t.step();
    }
    platform::Object* hero() { return t->findWithTag("Player"); }
};

}  // namespace testkit
