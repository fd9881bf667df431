#pragma once
// A shipped scene from assets/, played headless with every module but drawing and sound,
// one physics step per frame.
#include <gtest/gtest.h>

#include <string>

#include "app/modules.h"
#include "app/scenes.h"
#include "enemies/object_randomizer.h"
#include "hero/progress_keys.h"
#include "testkit/test_engine.h"

namespace testkit {

/// The shipped assets with every module but input and drawing, sound off, the progress of a
/// new run and the scene list: ready to load a shipped scene.
inline void startShipped(platform::Engine& e) {
    e.assets().setRoot(QUIVER_ASSETS);
    app::addAssetLoaders(e.assets());
    app::addPlayModules(e, false);
    progress_keys::ResetProgress(e.prefs());
    std::string error;
    EXPECT_TRUE(app::installScenes(e, error)) << error;
}

struct ShippedLevel {
    TestEngine t{0.02f};

    explicit ShippedLevel(int scene) {
        startShipped(t.engine());
        t->loadScene(scene);
        t.step();
    }
    platform::Object* hero() { return t->findWithTag("Player"); }

    /// A copy of the drop `name` at `where`, from the drop table the level's wave enemies
    /// bring (the first kind of its "Waves").
    platform::Object& drop(const std::string& name, platform::Vec3 where = {}) {
        using namespace platform;
        const Object* enemy =
            t->find("Waves")->getComponent<ObjectRandomizer>()->objectInfos[0].obj.get();
        for (const ObjectInfo& info :
             enemy->find("Drops")->getComponent<ObjectRandomizer>()->objectInfos)
            if (info.obj && info.obj->name() == name)
                return t->instantiate(*info.obj, where, Quat{});
        ADD_FAILURE() << "no drop " << name;
        return t->createObject(name);
    }
};

}  // namespace testkit
