/*
 * Only registers the component and its one field for the engine.
 */
#include "bosses/root_stage.h"

#include "platform/core/registry.h"

void RootStage::declare(platform::Declaration<RootStage>& d) {
    d.field("unitBoss", &RootStage::unitBoss, "the root's hit points");
}

QUIVER_REGISTER_COMPONENT(RootStage)
