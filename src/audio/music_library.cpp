#include "audio/music_library.h"

#include "audio/clip_dictionary.h"
#include "platform/core/registry.h"

QUIVER_REGISTER_COMPONENT(MusicLibrary)

void MusicLibrary::onCreate() {
    fillClipDictionary(musicGroups, groupDictionary, "MusicLibrary",
                       [](const MusicGroup& g) { return g.clip; });
}

platform::Asset<platform::AudioClip> MusicLibrary::GetClipFromName(const std::string& name) const {
    auto it = groupDictionary.find(name);
    return it == groupDictionary.end() ? platform::Asset<platform::AudioClip>{} : it->second;
}
