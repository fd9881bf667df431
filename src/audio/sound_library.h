#pragma once
// Effect names, each standing for a group of interchangeable clips; every request for a name
// picks one of its clips at random.
#include <string>
#include <vector>

#include "audio/clip_library.h"

struct SoundGroup {
    std::string name;  ///< compared exactly; unique within the library
    std::vector<platform::Asset<platform::AudioClip>> clip;  ///< at least one
    static void declare(platform::Declaration<SoundGroup>& d) {
        d.field("name", &SoundGroup::name).field("clip", &SoundGroup::clip);
    }
};

class SoundLibrary : public ClipLibrary<SoundLibrary, SoundGroup> {
  public:
    std::vector<SoundGroup> soundGroups;

    const std::vector<SoundGroup>& groups() const { return soundGroups; }
    static void declare(platform::Declaration<SoundLibrary>& d) {
        d.field("soundGroups", &SoundLibrary::soundGroups);
    }
};
