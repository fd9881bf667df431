#pragma once
// A shipped scene from assets/, played headless with every module but drawing and sound,
// one physics step per frame.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/modules.h"
#include "app/scenes.h"
#include "hero/progress_keys.h"
#include "platform/audio/audio_module.h"
#include "platform/navmesh/navigation_world.h"
#include "platform/physics/physics_world.h"
#include "platform/render/animation_module.h"
#include "platform/ui/ui_module.h"
#include "testkit/test_engine.h"

namespace testkit {

struct ShippedLevel {
    TestEngine t{0.02f};

    explicit ShippedLevel(int scene) {
        using namespace platform;
        Engine& e = t.engine();
        e.assets().setRoot(QUIVER_ASSETS);
        app::addAssetLoaders(e.assets());
        e.addModule(std::make_unique<UIModule>(e));
        e.addModule(std::make_unique<PhysicsWorld>())
            .loadLayers(e.assets().root() / "physics_layers.json");
        e.addModule(std::make_unique<NavigationWorld>(e));
        e.addModule(std::make_unique<AnimationModule>());
        e.addModule(std::make_unique<AudioModule>(AudioOptions{.enabled = false}));
        progress_keys::ResetProgress(e.prefs());
        std::string error;
        EXPECT_TRUE(app::installScenes(e, error)) << error;
        e.loadScene(scene);
        t.step();
    }
    platform::Object* hero() { return t->findWithTag("Player"); }
};

}  // namespace testkit
