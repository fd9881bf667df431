#pragma once
// Opens and closes a sub-panel (the sound settings over the menu or the pause panel). When
// the object carrying it goes away (the pause panel closes), the sub-panel closes with it,
// so it never greets the next pause already open.
#include "platform/core/behaviour.h"

class PanelSwitch : public platform::Behaviour<PanelSwitch> {
  public:
    platform::Ref<platform::Object> panel;

    void Open();
    void Close();

    void onDisable() override { Close(); }

    static void declare(platform::Declaration<PanelSwitch>& d) {
        d.field("panel", &PanelSwitch::panel)
            .method("Open", &PanelSwitch::Open)
            .method("Close", &PanelSwitch::Close);
    }
};
