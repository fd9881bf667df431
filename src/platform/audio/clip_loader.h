#pragma once
// Where clips come from: our own synthesizer for the game's named sounds, otherwise a WAV
// file under <assets>/sounds/.
#include <filesystem>
#include <memory>
#include <string>

#include "platform/audio/audio_clip.h"

namespace platform {

class AssetStore;

/// Adds the AudioClip loader to the store. A name the synthesizer knows ("shot", "coin",
/// "ambience_menu"... see synth.h) is synthesized on first request; any other name is read
/// from <root>/sounds/<name> (".wav" is added when the name has no extension). Names may
/// hold sub-folders but never leave the sounds folder. With `silentLoops` (a run nobody
/// hears) the ambience loops, the slowest sounds to make, are one second of looping silence.
void addAudioLoaders(AssetStore& store, bool silentLoops = false);

/// Reads a WAV file (any format SDL reads) and converts it to a mono clip at
/// AudioClip::kSampleRate. Null with `error` naming the file and the reason.
std::shared_ptr<const AudioClip> loadWavClip(const std::filesystem::path& file, std::string name,
                                             std::string& error);

/// Whether a clip name is safe to turn into a path below the sounds folder: letters, digits,
/// '_', '-', '.', '/' only, relative, and no ".." part.
bool isSafeClipName(const std::string& name);

}  // namespace platform
