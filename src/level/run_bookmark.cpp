/*
 * Stores a level's index as that level is entered and 0 at the end scene; a scene that is neither
 * leaves the stored value as it was.
 */
#include "level/run_bookmark.h"

#include "hero/progress_keys.h"
#include "platform/core/engine.h"
#include "platform/core/registry.h"

void RunBookmark::onSceneLoaded(int sceneIndex) {
    const bool level =
        sceneIndex >= progress_keys::kFirstLevel && sceneIndex <= progress_keys::kLastLevel;
    if (level)
        engine().prefs().setInt(progress_keys::RunScene, sceneIndex);
    else if (sceneIndex == kEndScene)
        engine().prefs().setInt(progress_keys::RunScene, 0);
}

QUIVER_REGISTER_COMPONENT(RunBookmark)
