/*
 * Publishes the removal under the name by which the root's animation calls it.
 */
#include "bosses/root_idle.h"

#include "platform/core/engine.h"
#include "platform/core/registry.h"

void RootIdle::declare(platform::Declaration<RootIdle>& d) {
    d.method("DestroyRoot", &RootIdle::DestroyRoot);
}

void RootIdle::DestroyRoot() {
    engine().remove(object());
}

QUIVER_REGISTER_COMPONENT(RootIdle)
