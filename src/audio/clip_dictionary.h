#pragma once
// Filling a library's name-to-clip map from its designer list, shared by the three libraries.
#include <map>
#include <string>
#include <vector>

#include "platform/core/log.h"

/// Registers each group under its name, in list order. A name met a second time is an error:
/// filling stops there and that group and the ones after it stay unregistered.
template <class Group, class Value, class Take>
void fillClipDictionary(const std::vector<Group>& groups, std::map<std::string, Value>& dictionary,
                        const char* library, Take take) {
    for (const Group& g : groups) {
        if (dictionary.count(g.name)) {
            platform::log::error(
                std::string(library) + ": the name \"" + g.name +
                "\" is listed twice; it and the groups after it are not registered");
            return;
        }
        dictionary.emplace(g.name, take(g));
    }
}
