#include "audio/ambient_library.h"

#include "audio/clip_dictionary.h"
#include "platform/core/registry.h"

QUIVER_REGISTER_COMPONENT(AmbientLibrary)

void AmbientLibrary::onCreate() {
    fillClipDictionary(ambientGroups, groupDictionary, "AmbientLibrary",
                       [](const AmbientGroup& g) { return g.clip; });
}

platform::Asset<platform::AudioClip> AmbientLibrary::GetClipFromName(
    const std::string& name) const {
    auto it = groupDictionary.find(name);
    return it == groupDictionary.end() ? platform::Asset<platform::AudioClip>{} : it->second;
}
