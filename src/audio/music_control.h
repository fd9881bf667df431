#pragma once
// The music volume slider of the settings panels: it opens at the background music's volume
// and moves it (and the stored setting) at once. The background-music object must have had
// its first frame before the slider is created; without one the slider keeps its own value.
#include "platform/core/behaviour.h"
#include "platform/ui/slider.h"

class MusicControl : public platform::Behaviour<MusicControl> {
  public:
    platform::Ref<platform::Slider> _slider;

    /// Bound to the slider's value-changed event.
    void change_music_value();

    void onCreate() override;

    static void declare(platform::Declaration<MusicControl>& d) {
        d.field("_slider", &MusicControl::_slider)
            .method("change_music_value", &MusicControl::change_music_value);
    }
};
