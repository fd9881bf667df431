#pragma once
// Effect names, each standing for a group of interchangeable clips; every request for a name
// picks one of its clips at random.
#include <map>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/behaviour.h"

class SoundLibrary : public platform::Behaviour<SoundLibrary> {
  public:
    struct SoundGroup {
        std::string name;  ///< compared exactly; unique within the library
        std::vector<platform::Asset<platform::AudioClip>> clip;  ///< at least one
        static void declare(platform::Declaration<SoundGroup>& d) {
            d.field("name", &SoundGroup::name).field("clip", &SoundGroup::clip);
        }
    };

    std::vector<SoundGroup> soundGroups;

    /// One clip of the named group, each with equal chance (from the global random
    /// generator); none for an unregistered name or an empty group.
    platform::Asset<platform::AudioClip> GetClipFromName(const std::string& name) const;

    void onCreate() override;
    static void declare(platform::Declaration<SoundLibrary>& d) {
        d.field("soundGroups", &SoundLibrary::soundGroups);
    }

  private:
    std::map<std::string, std::vector<platform::Asset<platform::AudioClip>>> groupDictionary;
};
