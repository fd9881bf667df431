/*
 * Spawns one randomizer pick on request, at the spot's position and rotation. onFrame keeps a
 * reference to the spot's own object, which SpawnObject uses as the parent of the copy.
 */
#include "enemies/drop_items.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/registry.h"

using namespace platform;

void DropItems::declare(Declaration<DropItems>& d) {
    d.field("prefabRandomizer", &DropItems::prefabRandomizer, "item templates and weights")
        .method("SpawnObject", &DropItems::SpawnObject);
}

void DropItems::onFrame() {
    myTransform = &object();
}

void DropItems::SpawnObject() {
    if (!prefabRandomizer) {
        log::warning("DropItems on \"" + object().name() + "\" has no prefabRandomizer");
        return;
    }
    const Object* item = prefabRandomizer->RandomObject();
    // The pick is null for an empty list or for an entry without an object; nothing is spawned
    // then.
    if (!item) return;
    Object& copy = engine().instantiate(*item, transform().position(), transform().rotation());
    if (myTransform) copy.setParent(myTransform.get(), true);
}

QUIVER_REGISTER_COMPONENT(DropItems)
