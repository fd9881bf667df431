#pragma once
// The ambience loop renderer: a chord progression on a pad, an arpeggio with echoes, a bass
// (or a drone) and a texture of the place, all written into a circular buffer so that notes
// ringing past the end continue at the start and the loop has no seam.
#include <cstdint>
#include <vector>

#include "platform/audio/synth_dsp.h"

namespace platform::synth::recipes {

struct Chord {
    std::vector<float> tones;  ///< MIDI notes of the pad
    float bass;                ///< MIDI note of the bass
};

enum class Lead { Bell, Pluck, SoftSine, Flute };
enum class Texture { None, Wind, Drips, Birds };

/// What makes one part of the game sound like itself.
struct Style {
    std::uint32_t seed;
    float chordSeconds;
    std::vector<Chord> chords;
    int stepsPerChord;
    std::vector<int> pattern;  ///< per step: chord tone (>= tone count: octaves up), -1 rest
    Lead lead;
    float leadShift;  ///< semitones added to the pattern's tones
    float leadLevel;
    float padCutoff;  ///< Hz
    float padAttack, padRelease;
    float padLevel;
    float bassLevel;
    float echoSeconds, echoGain;
    Texture texture;
    float textureLevel;
    float droneMidi = 0;  ///< a held low note under everything (0: none)
};

/// The loop: chords.size() x chordSeconds long, peak 0.6.
Samples renderLoop(const Style& style);

}  // namespace platform::synth::recipes
