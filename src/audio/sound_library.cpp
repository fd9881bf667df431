/*
 * Registers SoundLibrary as a component; the look-up itself comes from ClipLibrary.
 */
#include "audio/sound_library.h"

#include "platform/core/registry.h"

QUIVER_REGISTER_COMPONENT(SoundLibrary)
