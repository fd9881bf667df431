/*
 * Registers UIImage as a component; its fields and setters are in the header.
 */
#include "platform/ui/ui_image.h"

#include "platform/core/registry.h"

QUIVER_REGISTER_COMPONENT(platform::UIImage)
