#include "level/go_next.h"

#include <string>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/registry.h"
#include "platform/physics/collider2d.h"

using namespace platform;

int GoNext::NextScene(const SceneList& scenes, int from) {
    const int wanted = from + 1;
    int next = wanted;
    while (next < scenes.size() && !scenes.has(next)) ++next;
    if (next >= scenes.size()) next = 0;
    if (next != wanted)
        log::warning("scene " + std::to_string(wanted) + " \"" + scenes.nameOf(wanted) +
                     "\" is not made yet; going on to scene " + std::to_string(next) + " \"" +
                     scenes.nameOf(next) + "\"");
    return next;
}

void GoNext::onTriggerBegin(Collider2D& other) {
    if (!other.object().compareTag("Player")) return;
    engine().loadScene(NextScene(engine().scenes(), engine().activeSceneIndex()));
}

QUIVER_REGISTER_COMPONENT(GoNext)
