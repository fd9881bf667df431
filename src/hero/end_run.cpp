#include "hero/end_run.h"

#include <vector>

#include "hero/die_and_respawn.h"
#include "platform/core/engine.h"

using namespace platform;

namespace end_run {

void EndTheRun(Engine& engine) {
    // Inactive parts count too: a hero waiting to respawn is still part of the run.
    std::vector<Object*> roots;
    for (const auto& o : engine.objects()) {
        if (!o->compareTag("Player") && !o->compareTag("HUD")) continue;
        if (!o->root()->keptAcrossLoads()) continue;
        roots.push_back(o->root());
        if (auto* dying = o->getComponent<DieAndRespawn>())
            for (const Ref<Object>& ally : dying->allies())
                if (ally) roots.push_back(ally->root());
    }
    for (Object* root : roots) engine.remove(*root);
}

}  // namespace end_run
