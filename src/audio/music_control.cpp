/*
 * Shows the volume held by the background music on a slider and hands slider changes to its
 * SetVolume, which also stores them.
 */
#include "audio/music_control.h"

#include <string>

#include "audio/background_music.h"
#include "platform/core/log.h"
#include "platform/core/registry.h"

QUIVER_REGISTER_COMPONENT(MusicControl)

void MusicControl::onCreate() {
    if (!_slider) return;
    if (BackgroundMusic::instance)
        _slider->setValueWithoutNotify(BackgroundMusic::instance->ambientVolume);
    else
        platform::log::warning("MusicControl: no background music yet; the slider keeps its value");
    platform::log::info(std::to_string(_slider->value));
}

void MusicControl::change_music_value() {
    if (!_slider) return;
    platform::log::info(std::to_string(_slider->value));
    // With no instance the change is only logged and nothing is stored.
    if (BackgroundMusic::instance) BackgroundMusic::instance->SetVolume(_slider->value);
}
