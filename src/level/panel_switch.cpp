/*
 * Shows or hides one panel on request.
 */
#include "level/panel_switch.h"

#include "level/show_object.h"
#include "platform/core/registry.h"

QUIVER_REGISTER_COMPONENT(PanelSwitch)

void PanelSwitch::Open() {
    show_object::ShowObject(panel, true);
}

// Also called from onDisable, so the panel may already be hidden.
void PanelSwitch::Close() {
    show_object::ShowObject(panel, false);
}
