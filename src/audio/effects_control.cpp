/*
 * Joins three holders of the effects volume: the slider, the stored preference and the audio
 * module's effects bus. Creation copies the preference into the slider, and a slider change writes
 * the other two.
 */
#include "audio/effects_control.h"

#include <string>

#include "hero/progress_keys.h"
#include "platform/audio/audio_module.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/registry.h"

using namespace platform;

QUIVER_REGISTER_COMPONENT(EffectsControl)

void applyStoredEffectsVolume(Engine& engine) {
    if (auto* audio = engine.module<AudioModule>())
        audio->setBusVolume(AudioBus::Effects,
                            engine.prefs().getFloat(progress_keys::EffectsVolume, 1.0f));
}

void EffectsControl::onCreate() {
    if (!_slider) return;
    // Set without notifying, so showing the stored value does not run change_effects_value and
    // write it back.
    _slider->setValueWithoutNotify(engine().prefs().getFloat(progress_keys::EffectsVolume, 1.0f));
}

void EffectsControl::change_effects_value() {
    if (!_slider) return;
    const float v = clamp01(_slider->value);
    engine().prefs().setFloat(progress_keys::EffectsVolume, v);
    if (auto* audio = engine().module<AudioModule>()) audio->setBusVolume(AudioBus::Effects, v);
}
