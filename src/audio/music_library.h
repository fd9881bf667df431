/*
 * Supplies the list from which ClipLibrary builds its map on creation; look-ups then read that
 * map, not the list.
 */
#pragma once
// Music names, each standing for one clip.
#include <string>
#include <vector>

#include "audio/clip_library.h"

struct MusicGroup {
    std::string name;  ///< compared exactly; unique within the library
    platform::Asset<platform::AudioClip> clip;
    static void declare(platform::Declaration<MusicGroup>& d) {
        d.field("name", &MusicGroup::name).field("clip", &MusicGroup::clip);
    }
};

class MusicLibrary : public ClipLibrary<MusicLibrary, MusicGroup> {
  public:
    std::vector<MusicGroup> musicGroups;

    // ClipLibrary::onCreate calls this through a cast to the derived type, so it must stay public
    // and const.
    const std::vector<MusicGroup>& groups() const { return musicGroups; }
    static void declare(platform::Declaration<MusicLibrary>& d) {
        d.field("musicGroups", &MusicLibrary::musicGroups);
    }
};
