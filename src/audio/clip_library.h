#pragma once
// What the sound, music and ambient libraries share: a designer list of named groups, turned
// into a name-to-clips map when the library is created, and a look-up by name. A group holds
// one clip (music, ambience) or several interchangeable ones (effects: each request picks
// one at random).
#include <map>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/behaviour.h"
#include "platform/core/log.h"
#include "platform/core/random.h"

/// `Derived` is the library component; it names its list through `groups()`. `Group` has a
/// `name` and a `clip` (one clip, or a vector of them).
template <class Derived, class Group>
class ClipLibrary : public platform::Behaviour<Derived> {
  public:
    using Clips = decltype(Group::clip);

    /// The clip registered under `name`: a group's only clip, or one of its clips with equal
    /// chance (from the global random generator). None for an unregistered name or an empty
    /// group.
    platform::Asset<platform::AudioClip> GetClipFromName(const std::string& name) const {
        auto it = groupDictionary.find(name);
        return it == groupDictionary.end() ? platform::Asset<platform::AudioClip>{}
                                           : pick(it->second);
    }

    /// Registers each group under its name, in list order. A name met a second time is an
    /// error: filling stops there and that group and the ones after it stay unregistered.
    void onCreate() override {
        for (const Group& g : static_cast<const Derived&>(*this).groups()) {
            if (groupDictionary.count(g.name)) {
                platform::log::error(
                    this->classInfo().name + ": the name \"" + g.name +
                    "\" is listed twice; it and the groups after it are not registered");
                return;
            }
            groupDictionary.emplace(g.name, g.clip);
        }
    }

  private:
    static platform::Asset<platform::AudioClip> pick(
        const platform::Asset<platform::AudioClip>& one) {
        return one;
    }
    static platform::Asset<platform::AudioClip> pick(
        const std::vector<platform::Asset<platform::AudioClip>>& some) {
        if (some.empty()) return {};
        return some[static_cast<size_t>(platform::Random::range(0, static_cast<int>(some.size())))];
    }

    std::map<std::string, Clips> groupDictionary;
};
