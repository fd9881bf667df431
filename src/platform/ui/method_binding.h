#pragma once
// A scene-file link from an interface event to a method: the target object, the type name of
// one of its components, and a method that class declares (ClassInfo::method). Methods take
// no arguments; a slider's target reads the slider's `value`.
//
//   "onClick": [{"target": "Menu", "component": "PlayerMenu", "method": "StartGame"}]
#include <string>
#include <vector>

#include "platform/core/class_info.h"
#include "platform/core/object.h"

namespace platform {

struct MethodBinding {
    Ref<Object> target;     ///< the object that carries the component
    std::string component;  ///< the component's type name as scene files write it
    std::string method;     ///< a method the component's class declares

    static void declare(Declaration<MethodBinding>& d) {
        d.field("target", &MethodBinding::target, "object that carries the component")
            .field("component", &MethodBinding::component, "component type name")
            .field("method", &MethodBinding::method, "declared method name");
    }
};

/// What a binding resolves to: the component and the method, or an error text saying what is
/// wrong (no target, no such component on it, no such method in its class).
struct ResolvedBinding {
    Component* component = nullptr;
    const MethodInfo* method = nullptr;
    std::string error;
};
ResolvedBinding resolve(const MethodBinding& binding);

/// Calls every binding in list order. A binding that doesn't resolve is skipped with an error
/// naming `owner` (the button or slider's object) and `event` ("onClick"). A called method may
/// deactivate or remove anything, the owner included; the remaining bindings still run.
void invokeBindings(const std::vector<MethodBinding>& bindings, const Object& owner,
                    const char* event);

/// Logs an error for every binding of the list that doesn't resolve; returns how many.
int checkBindings(const std::vector<MethodBinding>& bindings, const Object& owner,
                  const char* event);

}  // namespace platform
