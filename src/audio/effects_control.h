#pragma once
// The sound effects volume slider of the settings panels, beside the music slider: it opens
// at the stored setting and moves every effect (not the music) and the stored value at once.
#include "platform/core/behaviour.h"
#include "platform/ui/slider.h"

namespace platform {
class Engine;
}

class EffectsControl : public platform::Behaviour<EffectsControl> {
  public:
    platform::Ref<platform::Slider> _slider;

    /// Bound to the slider's value-changed event.
    void change_effects_value();

    void onCreate() override;

    static void declare(platform::Declaration<EffectsControl>& d) {
        d.field("_slider", &EffectsControl::_slider)
            .method("change_effects_value", &EffectsControl::change_effects_value);
    }
};

/// The stored effects volume (1 when absent), given to the sound's effects bus.
void applyStoredEffectsVolume(platform::Engine& engine);
