/*
 * Registers MusicLibrary as a component; the look-up itself comes from ClipLibrary.
 */
#include "audio/music_library.h"

#include "platform/core/registry.h"

QUIVER_REGISTER_COMPONENT(MusicLibrary)
