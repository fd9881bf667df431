/*
 * Moves and spawns test objects frame by frame, and registers the four components.
 */
#include "test_components.h"

#include "platform/core/registry.h"

namespace scenetest {

void Mover::onFrame() {
    transform().translate({speed * engine().time().deltaTime, 0, 0});
}

void Spawner::onFrame() {
    // `every < 1` is tested before the modulo, which would otherwise divide by zero when `every`
    // is 0.
    if (!spawn || made >= limit || every < 1 || engine().time().frameCount % every != 0) return;
    ++made;
    engine().instantiate(*spawn.get(), transform().position(), Quat{});
}

}  // namespace scenetest

using scenetest::AllKinds;
using scenetest::Mover;
using scenetest::Spawner;
using scenetest::Tracker;
QUIVER_REGISTER_COMPONENT(AllKinds)
QUIVER_REGISTER_COMPONENT(Mover)
QUIVER_REGISTER_COMPONENT(Spawner)
QUIVER_REGISTER_COMPONENT(Tracker)
