/*
 * Keeps a name-ordered map of pointers to class descriptions, which it neither copies nor owns, so
 * each one added must outlive its use here.
 */
#include "platform/core/registry.h"

#include "platform/core/log.h"

namespace platform {

ComponentRegistry& ComponentRegistry::instance() {
    // Built on the first call, so registrars that run during static initialisation find it ready
    // in any order.
    static ComponentRegistry registry;
    return registry;
}

void ComponentRegistry::add(const ClassInfo& info) {
    auto [it, inserted] = classes_.emplace(info.name, &info);
    // Adding the same description again is silent.
    if (!inserted && it->second != &info)
        log::error("two component classes are registered as \"" + info.name + "\"");
}

const ClassInfo* ComponentRegistry::find(std::string_view typeName) const {
    auto it = classes_.find(typeName);
    return it == classes_.end() ? nullptr : it->second;
}

std::vector<const ClassInfo*> ComponentRegistry::all() const {
    std::vector<const ClassInfo*> out;
    for (const auto& [name, info] : classes_) out.push_back(info);
    return out;
}

}  // namespace platform
