// The four ambience loops, one per part of the game, each in its own key and timbre.
#include "platform/audio/synth_loop.h"
#include "platform/audio/synth_recipes.h"

namespace platform::synth::recipes {

Samples ambienceMenu() {
    // C major, hopeful: C - G/B - Am - F under a music box.
    Style s{
        .seed = 101,
        .chordSeconds = 2.0f,
        .chords = {{{60, 64, 67}, 36}, {{59, 62, 67}, 35}, {{57, 60, 64}, 33}, {{57, 60, 65}, 41}},
        .stepsPerChord = 8,
        .pattern = {0, 1, 2, 3, 4, 3, 2, -1, 0, 2, 1, 3, 2, 4, -1, -1},
        .lead = Lead::Bell,
        .leadShift = 0,
        .leadLevel = 0.22f,
        .padCutoff = 1200,
        .padAttack = 0.6f,
        .padRelease = 1.0f,
        .padLevel = 0.1f,
        .bassLevel = 0.25f,
        .echoSeconds = 0.375f,
        .echoGain = 0.35f,
        .texture = Texture::None,
        .textureLevel = 0};
    return renderLoop(s);
}

Samples ambienceSand() {
    // D minor with a harmonic-minor turn (A major), plucked strings over the desert wind.
    Style s{
        .seed = 202,
        .chordSeconds = 2.4f,
        .chords = {{{62, 65, 69}, 38}, {{62, 65, 70}, 34}, {{60, 64, 67}, 36}, {{61, 64, 69}, 33}},
        .stepsPerChord = 6,
        .pattern = {0, -1, 2, 1, -1, 3, 0, -1, 1, 2, 4, -1},
        .lead = Lead::Pluck,
        .leadShift = 0,
        .leadLevel = 0.35f,
        .padCutoff = 700,
        .padAttack = 0.8f,
        .padRelease = 1.2f,
        .padLevel = 0.08f,
        .bassLevel = 0.22f,
        .echoSeconds = 0.6f,
        .echoGain = 0.3f,
        .texture = Texture::Wind,
        .textureLevel = 0.35f};
    return renderLoop(s);
}

Samples ambienceDungeon() {
    // A minor, slow and dark: Am - F - Dm - E over a low drone, with drips in the dark.
    Style s{
        .seed = 303,
        .chordSeconds = 2.5f,
        .chords = {{{57, 60, 64}, 33}, {{57, 60, 65}, 29}, {{57, 62, 65}, 26}, {{56, 59, 64}, 28}},
        .stepsPerChord = 6,
        .pattern = {0, -1, 2, -1, 4, -1, 1, -1, -1, 3, -1, -1},
        .lead = Lead::SoftSine,
        .leadShift = 0,
        .leadLevel = 0.2f,
        .padCutoff = 500,
        .padAttack = 1.2f,
        .padRelease = 1.5f,
        .padLevel = 0.1f,
        .bassLevel = 0.12f,
        .echoSeconds = 0.75f,
        .echoGain = 0.45f,
        .texture = Texture::Drips,
        .textureLevel = 0.12f,
        .droneMidi = 33};
    return renderLoop(s);
}

Samples ambienceForest() {
    // E minor to D, airy: Em - C - G - D with a breathy flute, birds and leaves.
    Style s{
        .seed = 404,
        .chordSeconds = 2.0f,
        .chords = {{{64, 67, 71}, 40}, {{64, 67, 72}, 36}, {{62, 67, 71}, 43}, {{62, 66, 69}, 38}},
        .stepsPerChord = 8,
        .pattern = {4, -1, 3, -1, 2, -1, -1, 1, 3, -1, -1, 2, 1, -1, 0, -1},
        .lead = Lead::Flute,
        .leadShift = 0,
        .leadLevel = 0.16f,
        .padCutoff = 1500,
        .padAttack = 0.7f,
        .padRelease = 1.0f,
        .padLevel = 0.07f,
        .bassLevel = 0.18f,
        .echoSeconds = 0.5f,
        .echoGain = 0.3f,
        .texture = Texture::Birds,
        .textureLevel = 0.06f};
    return renderLoop(s);
}

}  // namespace platform::synth::recipes
