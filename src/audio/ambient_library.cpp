/*
 * Registers AmbientLibrary so that the engine knows it as a component.
 */
#include "audio/ambient_library.h"

#include "platform/core/registry.h"

QUIVER_REGISTER_COMPONENT(AmbientLibrary)
