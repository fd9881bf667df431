/*
 * Registers the BossStage marker component with the engine's component registry.
 */
#include "hero/boss_stage.h"

#include "platform/core/registry.h"

QUIVER_REGISTER_COMPONENT(BossStage)
