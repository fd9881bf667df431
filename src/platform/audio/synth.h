#pragma once
// Our own synthesizer: every effect of the game and one ambience loop per part of the game,
// made from envelopes, filtered noise and simple FM, square, triangle and saw voices.
// Clips are deterministic (the same name always gives the same samples), mono at
// AudioClip::kSampleRate, peak below 1. Ambience loops are seamless: the last sample leads
// into the first as smoothly as any two neighbours.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace platform::synth {

/// The effects: "shot", "hit", "enemy_death", "coin", "heal", "powerup", "nuke",
/// "explosion", "buy", "trap", "meteor", "boss_attack".
const std::vector<std::string>& effectNames();
/// The loops: "ambience_menu", "ambience_sand", "ambience_dungeon", "ambience_forest".
const std::vector<std::string>& ambienceNames();

/// The clip for a synthesized name (built now; callers cache it), or null for other names.
std::shared_ptr<const AudioClip> synthesize(std::string_view name);

}  // namespace platform::synth
