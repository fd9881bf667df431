/*
 * Registers the component; its press and release handling is all inline.
 */
#include "hero/ui_button_info.h"

#include "platform/core/registry.h"

QUIVER_REGISTER_COMPONENT(UIButtonInfo)
