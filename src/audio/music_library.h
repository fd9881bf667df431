#pragma once
// Music names, each standing for one clip.
#include <map>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/behaviour.h"

class MusicLibrary : public platform::Behaviour<MusicLibrary> {
  public:
    struct MusicGroup {
        std::string name;  ///< compared exactly; unique within the library
        platform::Asset<platform::AudioClip> clip;
        static void declare(platform::Declaration<MusicGroup>& d) {
            d.field("name", &MusicGroup::name).field("clip", &MusicGroup::clip);
        }
    };

    std::vector<MusicGroup> musicGroups;

    /// The clip registered under `name`; none for an unregistered name.
    platform::Asset<platform::AudioClip> GetClipFromName(const std::string& name) const;

    void onCreate() override;
    static void declare(platform::Declaration<MusicLibrary>& d) {
        d.field("musicGroups", &MusicLibrary::musicGroups);
    }

  private:
    std::map<std::string, platform::Asset<platform::AudioClip>> groupDictionary;
};
