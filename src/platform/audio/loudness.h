#pragma once
// Measures of a mono clip as a listener hears it, for setting and checking levels.
// Loudness follows ITU-R BS.1770 (K-weighting, mean square in LUFS); for short effects the
// figure that matters is the loudest 400 ms ("momentary maximum"), so that is what we use.
#include <span>

namespace platform::loudness {

/// Loudness in LUFS of the loudest 400 ms window (windows start every 100 ms; a clip shorter
/// than a window is measured as if silence followed it). -inf for silence. `rate` in Hz.
double momentaryMax(std::span<const float> samples, int rate);

/// Largest sample magnitude.
float peak(std::span<const float> samples);

/// Mean of the samples (the DC offset), as a fraction of full scale.
double mean(std::span<const float> samples);

/// Decibels of an amplitude ratio, and back.
double toDb(double ratio);
double fromDb(double db);

}  // namespace platform::loudness
