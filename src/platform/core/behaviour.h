#pragma once
// Behaviour<T>: the base every component class derives from. It gives the class its
// declaration (fields and methods, from an optional static declare()) and works out which
// engine events the class overrides, so the frame loop calls only those.
#include <memory>
#include <type_traits>

#include "platform/core/class_info.h"
#include "platform/core/object.h"

namespace platform {

namespace detail {
template <class T>
constexpr unsigned hookMask() {
    unsigned m = 0;
    if constexpr (!std::is_same_v<decltype(&T::onFrame), decltype(&Component::onFrame)>)
        m |= kHookFrame;
    if constexpr (!std::is_same_v<decltype(&T::onPhysicsStep), decltype(&Component::onPhysicsStep)>)
        m |= kHookPhysicsStep;
    if constexpr (!std::is_same_v<decltype(&T::onAfterFrame), decltype(&Component::onAfterFrame)>)
        m |= kHookAfterFrame;
    if constexpr (!std::is_same_v<decltype(&T::onSceneLoaded), decltype(&Component::onSceneLoaded)>)
        m |= kHookSceneLoaded;
    return m;
}

template <class T>
ClassInfo makeClassInfo() {
    ClassInfo info;
    info.name = readableTypeName(typeid(T));
    info.hooks = hookMask<T>();
    if constexpr (std::is_default_constructible_v<T>)
        info.create = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
    info.self = [](Component& c) -> void* { return static_cast<T*>(&c); };
    if constexpr (requires(Declaration<T> & d) { T::declare(d); }) {
        Declaration<T> d(info.fields, &info.methods);
        T::declare(d);
    }
    return info;
}
}  // namespace detail

template <class T>
const ClassInfo& ClassInfo::of() {
    static const ClassInfo info = detail::makeClassInfo<T>();
    return info;
}

template <class T>
class Behaviour : public Component {
  public:
    const ClassInfo& classInfo() const override { return ClassInfo::of<T>(); }
};

}  // namespace platform
