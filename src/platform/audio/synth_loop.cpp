// The voices and textures of the ambience loops, and the loop renderer.
#include "platform/audio/synth_loop.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace platform::synth::recipes {
namespace {

// Declared ahead because addLeadNote sizes its Bell and SoftSine notes with it.
float leadSeconds(const Style& s);

// The chord is rounded to samples before multiplying, so the loop is an exact multiple of the
// chordLength that renderLoop steps by.
int loopLength(const Style& s) {
    return samplesFor(s.chordSeconds) * static_cast<int>(s.chords.size());
}

// A held oscillator is seamless only if it fits a whole number of cycles into the loop.
float fitToLoop(float hz, int loopSamples) {
    const float seconds = secondsAt(loopSamples);
    // In a 16 s loop, 55.3 Hz makes 884.8 cycles; rounded to 885, that gives 55.3125 Hz.
    return std::round(hz * seconds) / seconds;
}

void addPadNote(Samples& pad, int start, const Style& s, float midi) {
    const float hz = noteHz(midi);
    // Seven cents each way: a 220 Hz note gets saws at about 220.9 and 219.1 Hz, which beat slowly
    // against each other.
    const float detune = std::exp2(7.0f / 1200.0f);
    Phasor a, b, c;
    OnePole lp1, lp2;
    const float coef = onePoleCoef(s.padCutoff);
    // This has to equal the length renderLoop gives the cache for pad notes. A longer note would
    // wrap round onto its own start.
    const int length = samplesFor(s.chordSeconds + s.padRelease);
    addWrapped(pad, start, length, [&](int i) {
        const float env = swell(secondsAt(i), s.padAttack, s.chordSeconds, s.padRelease);
        const float raw = 0.5f * saw(a.tick(hz * detune), hz) +
                          0.5f * saw(b.tick(hz / detune), hz) + 0.6f * triangle(c.tick(hz * 0.5f));
        // Two one-pole filters in series cut twice as steeply above padCutoff as one would.
        return s.padLevel * env * lp2.lowpass(lp1.lowpass(raw, coef), coef);
    });
}

void addBassNote(Samples& bass, int start, const Style& s, float midi) {
    const float hz = noteHz(midi);
    Phasor a;
    OnePole lp;
    const float coef = onePoleCoef(400);
    addWrapped(bass, start, samplesFor(s.chordSeconds + 0.6f), [&](int i) {
        // The hold and release add up to chordSeconds + 0.6, the length rendered here and reserved
        // in renderLoop, so change them together.
        const float env = swell(secondsAt(i), 0.08f, s.chordSeconds - 0.2f, 0.8f);
        return s.bassLevel * env * lp.lowpass(triangle(a.tick(hz)), coef);
    });
}

// A plucked string (Karplus-Strong): a burst of noise circulating in a tuned delay line.
void addPluck(Samples& lead, int start, float hz, float level, Noise& noise) {
    // The line holds one cycle of the note, so its pitch is rounded to whole samples. At least two
    // are needed for the averaging below to have a neighbour.
    const int period = std::max(2, static_cast<int>(std::lround(kRate / hz)));
    std::vector<float> line(static_cast<size_t>(period));
    OnePole soften;
    const float coef = onePoleCoef(3000);
    for (float& v : line) v = soften.lowpass(noise.next(), coef);
    size_t at = 0;
    // Must agree with the Pluck case of leadSeconds, which sizes the cached buffer this is written
    // into.
    const float seconds = 1.5f;
    addWrapped(lead, start, samplesFor(seconds), [&](int i) {
        const float out = line[at];
        const size_t next = (at + 1) % line.size();
        // Averaging neighbours dulls the high partials first, as in a real string, and 0.996
        // drains the rest. At 440 Hz that factor alone leaves about 17% after a second.
        line[at] = 0.996f * 0.5f * (out + line[next]);
        at = next;
        return level * swell(secondsAt(i), 0.002f, seconds - 0.3f, 0.3f) * out;
    });
}

void addLeadNote(Samples& lead, int start, const Style& s, float midi, Noise& noise) {
    const float hz = noteHz(midi);
    Phasor a, b;
    switch (s.lead) {
        case Lead::Bell: {  // a music box: FM with a harmonic modulator
            Decay brightness(0.25f), ring(0.45f);
            addWrapped(lead, start, samplesFor(leadSeconds(s)), [&](int i) {
                const float t = secondsAt(i);
                // The brightness dies faster than the ring, so the note ends close to a plain
                // sine. With the modulator at twice the pitch, the partials fall on odd multiples:
                // 440, 1320, 2200 Hz.
                const float mod = 0.9f * brightness.next() * sine(b.tick(2 * hz));
                // The swell has no attack here, so this short ramp is what keeps the note from
                // starting with a click.
                const float attack = (t < 0.003f ? t / 0.003f : 1.0f);
                return s.leadLevel * attack * ring.next() * swell(t, 0, 0.9f, 0.3f) *
                       sine(a.tick(hz) + mod);
            });
            break;
        }
        case Lead::Pluck:
            addPluck(lead, start, hz, s.leadLevel, noise);
            break;
        case Lead::SoftSine: {
            Decay ring(0.8f);
            addWrapped(lead, start, samplesFor(leadSeconds(s)), [&](int i) {
                const float t = secondsAt(i);
                const float attack = (t < 0.02f ? t / 0.02f : 1.0f);
                return s.leadLevel * attack * ring.next() * swell(t, 0, 1.5f, 0.3f) *
                       (sine(a.tick(hz)) + 0.15f * sine(b.tick(3 * hz)));
            });
            break;
        }
        case Lead::Flute: {
            // A note lasts longer than its step, so neighbours overlap: with 4 s chords of 8
            // steps, a step is 0.5 s, the hold 0.7 s and the buffer 0.95 s. The same expression
            // stands in leadSeconds and must change with it.
            const float hold = 1.4f * s.chordSeconds / static_cast<float>(s.stepsPerChord);
            Phasor c, vib;
            OnePole breath;
            const float coef = onePoleCoef(1500);
            addWrapped(lead, start, samplesFor(hold + 0.25f), [&](int i) {
                const float t = secondsAt(i);
                // The vibrato deepens over the first 0.3 s to 0.6% either way, about 2.6 Hz on a
                // 440 Hz note.
                const float wobble = 1 + 0.006f * (t < 0.3f ? t / 0.3f : 1.0f) * sine(vib.tick(5));
                const float f = hz * wobble;
                const float tone =
                    sine(a.tick(f)) + 0.2f * sine(b.tick(2 * f)) + 0.05f * sine(c.tick(3 * f));
                const float air = 0.08f * breath.highpass(noise.next(), coef);
                return s.leadLevel * swell(t, 0.06f, hold, 0.25f) * (tone + air);
            });
            break;
        }
    }
}

// Gives the buffer length for a cached lead note. Each value matches where that voice's envelope
// ends in addLeadNote; a shorter one would fold the tail onto the attack.
float leadSeconds(const Style& s) {
    switch (s.lead) {
        case Lead::Bell:
            return 1.2f;
        case Lead::Pluck:
            return 1.5f;
        case Lead::SoftSine:
            return 1.8f;
        case Lead::Flute:
            return 1.4f * s.chordSeconds / static_cast<float>(s.stepsPerChord) + 0.25f;
    }
    return 1;
}

// Progressions and arpeggios repeat pitches: each note is rendered once per loop and mixed in
// wherever it sounds.
class NoteCache {
  public:
    // Only the first request for a key renders; later ones ignore `seconds` and `render`. That
    // holds because a cache serves one renderLoop call, with one Style. References stay valid as
    // notes are added, since map nodes don't move.
    template <class Render>
    const Samples& get(int voice, float midi, float seconds, Render&& render) {
        // Pitches are compared in hundredths of a semitone, so tiny float differences still match:
        // 60.004 and 60 both give 6000.
        const auto key = std::make_pair(voice, static_cast<int>(std::lround(midi * 100)));
        auto it = notes_.find(key);
        if (it != notes_.end()) return it->second;
        Samples note(static_cast<size_t>(samplesFor(seconds)));
        render(note);
        return notes_.emplace(key, std::move(note)).first->second;
    }

  private:
    std::map<std::pair<int, int>, Samples> notes_;
};

// The cached note starts at index 0; its place in the loop, and the wrap past the end, are applied
// only here.
void mixWrapped(Samples& loop, int start, const Samples& note) {
    addWrapped(loop, start, static_cast<int>(note.size()),
               [&](int i) { return note[static_cast<size_t>(i)]; });
}

// Indexes past the chord climb by octaves: with three tones, index 4 is the second tone plus 12
// semitones. The index must not be negative and the chord must have tones.
float chordTone(const Chord& chord, int index) {
    const int count = static_cast<int>(chord.tones.size());
    return chord.tones[static_cast<size_t>(index % count)] +
           12.0f * static_cast<float>(index / count);
}

// Echoes as a few fading taps read around the loop: seamless, unlike a feedback line.
Samples withEcho(const Samples& dry, float seconds, float gain) {
    Samples out = dry;
    const int n = static_cast<int>(dry.size());
    const int delay = samplesFor(seconds);
    float g = gain;
    for (int tap = 1; tap <= 3; ++tap, g *= gain) {
        // Reducing the offset below n lets the single `+= n` below suffice. With n = 1000 and a
        // delay of 400, the taps read 400, 800 and 200 samples back.
        const int offset = (tap * delay) % n;
        for (int i = 0; i < n; ++i) {
            int from = i - offset;
            if (from < 0) from += n;
            // Reads `dry`, not `out`, so echoes are not echoed again. A gain of 0.5 gives taps of
            // 0.5, 0.25 and 0.125.
            out[static_cast<size_t>(i)] += g * dry[static_cast<size_t>(from)];
        }
    }
    return out;
}

// Filtered noise whose colour and strength sway with the loop. The filter first runs over the
// loop's last stretch, so its state where the loop starts again matches the end.
void addBreeze(Samples& out, std::uint32_t seed, float centerHz, float level) {
    const int n = static_cast<int>(out.size());
    const float loopSeconds = secondsAt(n);
    // One loop of noise is stored up front because the warm-up and the final stretch must filter
    // the same samples.
    Samples noise(static_cast<size_t>(n));
    Noise source(seed);
    for (float& v : noise) v = source.next();
    Svf filter;
    float gust = 0;
    const int warmUp = std::min(n, samplesFor(0.5f));
    // With n = 1000 and a warm-up of 100, k runs from 900 to 1999: the first 100 steps only settle
    // the filter, the rest fill indexes 0 to 999.
    for (int k = n - warmUp; k < 2 * n; ++k) {
        const int i = k < n ? k : k - n;
        // The second test tunes the filter and sets the gust on the very first step, whose index
        // need not be a multiple of 32.
        if (i % 32 == 0 || k == n - warmUp) {  // the sway is slow: retune now and then
            const float phase = secondsAt(i) / loopSeconds;
            // Phase runs from 0 to 1 over the loop and is multiplied by whole numbers, so both
            // sways meet at the seam. A 600 Hz centre moves between 300 and 900.
            filter.tune(centerHz * (1 + 0.5f * sine(2 * phase)), 0.9f);
            gust = 0.6f + 0.3f * sine(phase + 0.2f) + 0.1f * sine(3 * phase);
        }
        const float v = filter.run(noise[static_cast<size_t>(i)]).band;
        if (k >= n) out[static_cast<size_t>(i)] += level * gust * v;
    }
}

void addDrips(Samples& out, std::uint32_t seed, float level) {
    Noise when(seed);
    const int n = static_cast<int>(out.size());
    for (int d = 0; d < 5; ++d) {
        // Each drip draws its place and then its pitch from one seeded source, so an added or
        // reordered draw moves the later drips.
        const int start = static_cast<int>((when.next() * 0.5f + 0.5f) * static_cast<float>(n));
        const float pitch = 1 + 0.3f * when.next();
        Phasor ph;
        addWrapped(out, start, samplesFor(0.12f), [&](int i) {
            const float t = secondsAt(i);
            return level * percussive(t, 0.001f, 0.03f) *
                   sine(ph.tick(pitch * glide(t, 900, 2600, 0.01f)));
        });
    }
}

void addBirds(Samples& out, std::uint32_t seed, float level) {
    Noise when(seed);
    const int n = static_cast<int>(out.size());
    for (int call = 0; call < 3; ++call) {
        const int start = static_cast<int>((when.next() * 0.5f + 0.5f) * static_cast<float>(n));
        // For a draw mapped to 0..1 this gives 2, 3 or 4 chirps; 2.99 instead of 3 keeps a draw of
        // exactly 1 from giving 5.
        const int chirps = 2 + static_cast<int>((when.next() * 0.5f + 0.5f) * 2.99f);
        const float base = 3200 + 500 * when.next();
        for (int c = 0; c < chirps; ++c) {
            Phasor ph, trill;
            // Chirps start 0.09 s apart and last 0.07 s, leaving a short gap between them.
            addWrapped(out, start + c * samplesFor(0.09f), samplesFor(0.07f), [&](int i) {
                const float t = secondsAt(i);
                const float hz = (base + 1100 * t / 0.05f) * (1 + 0.02f * sine(trill.tick(40)));
                return level * swell(t, 0.01f, 0.03f, 0.03f) * sine(ph.tick(hz));
            });
        }
    }
}

void addDrone(Samples& out, const Style& s) {
    const int n = static_cast<int>(out.size());
    // The drone has no envelope to hide a jump, so its pitch is fitted to the loop. The overtone
    // at twice the pitch then fits too.
    const float hz = fitToLoop(noteHz(s.droneMidi), n);
    Phasor a, b;
    const float loopSeconds = secondsAt(n);
    for (int i = 0; i < n; ++i) {
        const float sway = 0.8f + 0.2f * sine(secondsAt(i) / loopSeconds);
        out[static_cast<size_t>(i)] +=
            s.bassLevel * sway * (sine(a.tick(hz)) + 0.3f * sine(b.tick(2 * hz)));
    }
}

}  // namespace

Samples renderLoop(const Style& s) {
    const int n = loopLength(s);
    const int chordLength = samplesFor(s.chordSeconds);
    // Division drops any remainder, but steps count from their chord's start, so the error never
    // builds up from chord to chord.
    const int stepLength = chordLength / s.stepsPerChord;
    Samples pad(static_cast<size_t>(n)), lead(static_cast<size_t>(n)), bed(static_cast<size_t>(n));
    Noise noise(s.seed);
    NoteCache cache;
    // The voice is part of the cache key, because a pad and a lead note of equal pitch sound
    // different.
    enum { kPad, kBass, kLead };
    for (size_t c = 0; c < s.chords.size(); ++c) {
        const int start = static_cast<int>(c) * chordLength;
        const Chord& chord = s.chords[c];
        for (float tone : chord.tones)
            mixWrapped(pad, start,
                       cache.get(kPad, tone, s.chordSeconds + s.padRelease,
                                 [&](Samples& note) { addPadNote(note, 0, s, tone); }));
        // A drone takes the place of the chords' bass notes.
        if (s.droneMidi == 0)
            mixWrapped(bed, start,
                       cache.get(kBass, chord.bass, s.chordSeconds + 0.6f,
                                 [&](Samples& note) { addBassNote(note, 0, s, chord.bass); }));
        for (int k = 0; k < s.stepsPerChord; ++k) {
            // The pattern runs on across chords: with 4 steps per chord and 6 entries, the second
            // chord starts at entry 4. The pattern must not be empty.
            const size_t step =
                (c * static_cast<size_t>(s.stepsPerChord) + static_cast<size_t>(k)) %
                s.pattern.size();
            const int index = s.pattern[step];
            // Rests must be skipped before chordTone, where a negative index would reach outside
            // the tones.
            if (index < 0) continue;
            const float midi = chordTone(chord, index) + s.leadShift;
            mixWrapped(lead, start + k * stepLength,
                       cache.get(kLead, midi, leadSeconds(s),
                                 [&](Samples& note) { addLeadNote(note, 0, s, midi, noise); }));
        }
    }
    if (s.droneMidi != 0) addDrone(bed, s);
    switch (s.texture) {
        case Texture::Wind:
            addBreeze(bed, s.seed + 1, 600, s.textureLevel);
            break;
        case Texture::Drips:
            // Drips join the lead so that they get its echoes; wind and birds go to the bed, which
            // stays dry.
            addDrips(lead, s.seed + 2, s.textureLevel);
            break;
        case Texture::Birds:
            addBirds(bed, s.seed + 3, s.textureLevel);
            addBreeze(bed, s.seed + 4, 2200, 0.3f * s.textureLevel);
            break;
        case Texture::None:
            break;
    }
    Samples wet = withEcho(lead, s.echoSeconds, s.echoGain);
    for (size_t i = 0; i < pad.size(); ++i) pad[i] += wet[i] + bed[i];
    // Scaling comes after the sum, so the levels in Style set the balance between layers and not
    // the final loudness.
    normalize(pad, 0.6f);
    return pad;
}

}  // namespace platform::synth::recipes
