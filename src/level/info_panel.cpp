/*
 * Passes an item's phrase names and picture from a button's own data component to one shared
 * panel. A button finds its data at creation and reads it again on each press, so the panel shows
 * the values of that moment.
 */
#include "level/info_panel.h"

#include "platform/core/registry.h"

using namespace platform;

void infoAccessory::declare(Declaration<infoAccessory>& d) {
    d.field("Name", &infoAccessory::Name, "phrase name")
        .field("Duration", &infoAccessory::Duration, "phrase name")
        .field("Desc", &infoAccessory::Desc, "phrase name")
        .field("Sprite", &infoAccessory::Sprite);
}

void infoPanel::declare(Declaration<infoPanel>& d) {
    d.field("Name", &infoPanel::Name)
        .field("Duration", &infoPanel::Duration)
        .field("Desc", &infoPanel::Desc)
        .field("Sprite", &infoPanel::Sprite);
}

void infoPanel::SetInfoPanel(const std::string& _name, const std::string& _duration,
                             const std::string& _desc, const Asset<platform::Sprite>& _sprite) {
    // Each widget is optional: a panel without, say, a duration label still shows the rest. Labels
    // get phrase names, not finished text.
    if (Name) Name->setPhrase(_name);
    if (Duration) Duration->setPhrase(_duration);
    if (Desc) Desc->setPhrase(_desc);
    if (Sprite) Sprite->setSprite(_sprite);
}

void infoButton::declare(Declaration<infoButton>& d) {
    d.field("infoPanel", &infoButton::infoPanel).method("GetInfo", &infoButton::GetInfo);
}

void infoButton::onCreate() {
    // Replaces whatever was set before; stays empty when the object carries no infoAccessory, and
    // GetInfo then does nothing.
    info = getComponent<infoAccessory>();
}

void infoButton::GetInfo() {
    if (!info || !infoPanel) return;
    infoPanel->SetInfoPanel(info->Name, info->Duration, info->Desc, info->Sprite);
}

QUIVER_REGISTER_COMPONENT(infoAccessory)
QUIVER_REGISTER_COMPONENT(infoPanel)
QUIVER_REGISTER_COMPONENT(infoButton)
