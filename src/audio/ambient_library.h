/*
 * Pairs each ambient name with a single clip. AmbientLibrary passes itself and its group type to
 * ClipLibrary, which supplies the lookup by name that AudioManager calls.
 */
#pragma once
// Ambient names, each standing for one clip.
#include <string>
#include <vector>

#include "audio/clip_library.h"

struct AmbientGroup {
    std::string name;  ///< compared exactly; unique within the library
    platform::Asset<platform::AudioClip> clip;
    static void declare(platform::Declaration<AmbientGroup>& d) {
        d.field("name", &AmbientGroup::name).field("clip", &AmbientGroup::clip);
    }
};

class AmbientLibrary : public ClipLibrary<AmbientLibrary, AmbientGroup> {
  public:
    std::vector<AmbientGroup> ambientGroups;

    // Gives the list under a name that doesn't depend on the kind of library.
    const std::vector<AmbientGroup>& groups() const { return ambientGroups; }
    static void declare(platform::Declaration<AmbientLibrary>& d) {
        d.field("ambientGroups", &AmbientLibrary::ambientGroups);
    }
};
