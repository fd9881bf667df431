#pragma once
// Our own synthesizer: every effect of the game and one ambience loop per part of the game,
// made from envelopes, filtered noise and simple FM, square, triangle and saw voices.
// Clips are deterministic (the same name always gives the same samples), mono at
// AudioClip::kSampleRate, free of DC, set to a loudness of its own (loudnessTarget) with
// every sample peak at least 1 dB under full scale. Ambience loops are seamless: the last sample
// leads into the first as smoothly as any two neighbours.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace platform::synth {

/// The effects: "shot", "hit", "enemy_hit", "enemy_death", "coin", "heal", "powerup", "nuke",
/// "explosion", "buy", "trap", "meteor", "boss_attack".
const std::vector<std::string>& effectNames();
/// The loops: "ambience_menu", "ambience_sand", "ambience_dungeon", "ambience_forest".
const std::vector<std::string>& ambienceNames();

/// The loudness a synthesized clip is made to (LUFS of its loudest 400 ms, heard at volume
/// 1), or nothing for other names. Effects sit between -24 and -12, the loops at -28.
std::optional<float> loudnessTarget(std::string_view name);

/// The clip for a synthesized name (built now; callers cache it), or null for other names.
std::shared_ptr<const AudioClip> synthesize(std::string_view name);

}  // namespace platform::synth
