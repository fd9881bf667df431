#include "bosses/root_spawn.h"

#include "platform/core/engine.h"
#include "platform/core/registry.h"

using namespace platform;

void RootSpawn::declare(Declaration<RootSpawn>& d) {
    d.field("RootPrefab", &RootSpawn::RootPrefab, "the erupting root")
        .method("SpawnRoot", &RootSpawn::SpawnRoot);
}

void RootSpawn::onFirstFrame() {
    // Both fall due in the same frame; the call runs before the frame's removals.
    invoke("SpawnRoot", kDelay);
    engine().remove(object(), kDelay);
}

void RootSpawn::SpawnRoot() {
    if (RootPrefab) engine().instantiate(*RootPrefab.get(), transform().position(), Quat{});
}

QUIVER_REGISTER_COMPONENT(RootSpawn)
