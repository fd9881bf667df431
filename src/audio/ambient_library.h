#pragma once
// Ambient names, each standing for one clip.
#include <map>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/behaviour.h"

class AmbientLibrary : public platform::Behaviour<AmbientLibrary> {
  public:
    struct AmbientGroup {
        std::string name;  ///< compared exactly; unique within the library
        platform::Asset<platform::AudioClip> clip;
        static void declare(platform::Declaration<AmbientGroup>& d) {
            d.field("name", &AmbientGroup::name).field("clip", &AmbientGroup::clip);
        }
    };

    std::vector<AmbientGroup> ambientGroups;

    /// The clip registered under `name`; none for an unregistered name.
    platform::Asset<platform::AudioClip> GetClipFromName(const std::string& name) const;

    void onCreate() override;
    static void declare(platform::Declaration<AmbientLibrary>& d) {
        d.field("ambientGroups", &AmbientLibrary::ambientGroups);
    }

  private:
    std::map<std::string, platform::Asset<platform::AudioClip>> groupDictionary;
};
