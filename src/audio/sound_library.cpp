#include "audio/sound_library.h"

#include "audio/clip_dictionary.h"
#include "platform/core/random.h"
#include "platform/core/registry.h"

QUIVER_REGISTER_COMPONENT(SoundLibrary)

void SoundLibrary::onCreate() {
    fillClipDictionary(soundGroups, groupDictionary, "SoundLibrary",
                       [](const SoundGroup& g) { return g.clip; });
}

platform::Asset<platform::AudioClip> SoundLibrary::GetClipFromName(const std::string& name) const {
    auto it = groupDictionary.find(name);
    if (it == groupDictionary.end() || it->second.empty()) return {};
    const auto& clips = it->second;
    return clips[static_cast<size_t>(platform::Random::range(0, static_cast<int>(clips.size())))];
}
