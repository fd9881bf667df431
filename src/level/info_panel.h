#pragma once
// The information screen's item panels: each item button carries its item's data
// (infoAccessory) and hands it to the shared panel when pressed (infoButton.GetInfo); the
// panel (infoPanel) shows the last item pressed. Its texts are phrases, so a language change
// relabels a filled panel at once. Before the first press it shows what the scene set.
#include <string>

#include "platform/core/behaviour.h"
#include "platform/render/sprite.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_image.h"

class infoAccessory : public platform::Behaviour<infoAccessory> {
  public:
    std::string Name;      ///< phrase: the item's name
    std::string Duration;  ///< phrase: how long it acts
    std::string Desc;      ///< phrase: what it does
    platform::Asset<platform::Sprite> Sprite;

    static void declare(platform::Declaration<infoAccessory>& d);
};

class infoPanel : public platform::Behaviour<infoPanel> {
  public:
    platform::Ref<platform::LocalizedLabel> Name;
    platform::Ref<platform::LocalizedLabel> Duration;
    platform::Ref<platform::LocalizedLabel> Desc;
    platform::Ref<platform::UIImage> Sprite;

    /// Shows the phrases named `_name`, `_duration`, `_desc` and the picture `_sprite`.
    void SetInfoPanel(const std::string& _name, const std::string& _duration,
                      const std::string& _desc, const platform::Asset<platform::Sprite>& _sprite);
    static void declare(platform::Declaration<infoPanel>& d);
};

class infoButton : public platform::Behaviour<infoButton> {
  public:
    platform::Ref<infoAccessory> info;     ///< its own object's, taken on creation
    platform::Ref<::infoPanel> infoPanel;  ///< the shared panel

    /// Fills the shared panel with this button's item (bound to the item's button).
    void GetInfo();
    void onCreate() override;
    static void declare(platform::Declaration<infoButton>& d);
};
