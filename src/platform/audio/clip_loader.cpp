#include "platform/audio/clip_loader.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstring>

#include "platform/audio/synth.h"
#include "platform/core/asset_store.h"

namespace platform {
namespace {

bool safeChar(char c) {
    // isalnum() is undefined for negative values, which a plain char can hold for non-ASCII bytes;
    // hence the cast.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.' ||
           c == '/';
}

// Converts decoded PCM of any SDL format to mono floats at the clip rate.
bool toMonoFloat(const SDL_AudioSpec& spec, const Uint8* data, Uint32 length,
                 std::vector<float>& out, std::string& error) {
    SDL_AudioCVT cvt;
    int built = SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_F32SYS, 1,
                                  AudioClip::kSampleRate);
    if (built < 0) {
        error = std::string("unsupported sample format (") + SDL_GetError() + ")";
        return false;
    }
    // SDL converts in place and may need more room than the input on the way, so the buffer is
    // len_mult times as long.
    std::vector<Uint8> buffer(static_cast<size_t>(length) * static_cast<size_t>(cvt.len_mult));
    if (length > 0) std::memcpy(buffer.data(), data, length);
    cvt.buf = buffer.data();
    cvt.len = static_cast<int>(length);
    if (built > 0 && SDL_ConvertAudio(&cvt) != 0) {
        error = std::string("conversion failed (") + SDL_GetError() + ")";
        return false;
    }
    // A build result of 0 means the data already has the target format, so no conversion ran and
    // the input length still holds.
    const size_t bytes = built > 0 ? static_cast<size_t>(cvt.len_cvt) : length;
    out.resize(bytes / sizeof(float));
    if (!out.empty()) std::memcpy(out.data(), buffer.data(), out.size() * sizeof(float));
    // Resampling can overshoot full scale, and float files may hold larger values to begin with.
    for (float& s : out) s = std::clamp(s, -1.0f, 1.0f);
    return true;
}

}  // namespace

bool isSafeClipName(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.back() == '/') return false;
    if (!std::all_of(name.begin(), name.end(), safeChar)) return false;
    // Checks whole path parts, so "ui/click" and "a..b" pass while "../click" fails. Backslashes
    // and colons were already turned down by safeChar().
    for (const auto& part : std::filesystem::path(name))
        if (part == ".." || part == "." || part.empty()) return false;
    return true;
}

std::shared_ptr<const AudioClip> loadWavClip(const std::filesystem::path& file, std::string name,
                                             std::string& error) {
    SDL_AudioSpec spec;
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(file.string().c_str(), &spec, &data, &length)) {
        error = "sound \"" + file.string() + "\" can't be read: " + SDL_GetError();
        return nullptr;
    }
    std::vector<float> samples;
    std::string why;
    const bool ok = toMonoFloat(spec, data, length, samples, why);
    // Freed before the result is checked, so both outcomes release SDL's buffer.
    SDL_FreeWAV(data);
    if (!ok) {
        error = "sound \"" + file.string() + "\": " + why;
        return nullptr;
    }
    return std::make_shared<const AudioClip>(std::move(name), std::move(samples));
}

void addAudioLoaders(AssetStore& store, bool silentLoops) {
    store.addLoader<AudioClip>([&store, silentLoops](
                                   const std::string& name,
                                   std::string& error) -> std::shared_ptr<const AudioClip> {
        // Has to come before synthesize(), or the slow loops would be made after all.
        if (silentLoops) {
            const auto& loops = synth::ambienceNames();
            if (std::find(loops.begin(), loops.end(), name) != loops.end())
                return std::make_shared<const AudioClip>(
                    name, std::vector<float>(AudioClip::kSampleRate, 0.0f));
        }
        // Synthesized names win: a file with the same name under the sounds folder is not looked
        // at.
        if (auto clip = synth::synthesize(name)) return clip;
        if (!isSafeClipName(name)) {
            error =
                "sound name \"" + name + "\" is not a plain relative name under the sounds folder";
            return nullptr;
        }
        std::filesystem::path file = store.root() / "sounds" / name;
        // Any extension counts: "step" becomes "step.wav", but "step.v2" is looked up as it
        // stands.
        if (!file.has_extension()) file += ".wav";
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec)) {
            error = "sound \"" + name + "\" is neither synthesized nor a file (looked for " +
                    file.string() + ")";
            return nullptr;
        }
        return loadWavClip(file, name, error);
    });
}

}  // namespace platform
