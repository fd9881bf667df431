/*
 * Registers the component, which has no code of its own.
 */
#include "bosses/minotaur/minotaur_animations.h"

#include "platform/core/registry.h"

QUIVER_REGISTER_COMPONENT(MinotaurAnimations)
