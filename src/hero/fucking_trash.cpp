/*
 * Resets the stored progress through progress_keys as soon as the component is created.
 */
#include "hero/fucking_trash.h"

#include "hero/progress_keys.h"
#include "platform/core/engine.h"
#include "platform/core/registry.h"

void FuckingTrash::onCreate() {
    progress_keys::ResetProgress(engine().prefs());
}

QUIVER_REGISTER_COMPONENT(FuckingTrash)
