#pragma once
// The component registry: the type name a scene file uses, to the class.
//
//   // in player_attack.cpp
//   QUIVER_REGISTER_COMPONENT(PlayerAttack)
//
// Programs link every module whole, so these registrations are never dropped.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/behaviour.h"

namespace platform {

class ComponentRegistry {
  public:
    static ComponentRegistry& instance();
    /// Registers under the class's readable name (without namespace). A second class under
    /// the same name is a logged error and keeps the first.
    void add(const ClassInfo& info);
    const ClassInfo* find(std::string_view typeName) const;
    std::vector<const ClassInfo*> all() const;

    template <class T>
    struct Registrar {
        Registrar() { ComponentRegistry::instance().add(ClassInfo::of<T>()); }
    };

  private:
    std::map<std::string, const ClassInfo*, std::less<>> classes_;
};

}  // namespace platform

#define QUIVER_REGISTER_COMPONENT_JOIN2(a, b) a##b
#define QUIVER_REGISTER_COMPONENT_JOIN(a, b) QUIVER_REGISTER_COMPONENT_JOIN2(a, b)
#define QUIVER_REGISTER_COMPONENT(Class)                                                  \
    namespace {                                                                           \
    const ::platform::ComponentRegistry::Registrar<Class> QUIVER_REGISTER_COMPONENT_JOIN( \
        quiverRegistrar_, __LINE__);                                                      \
    }
