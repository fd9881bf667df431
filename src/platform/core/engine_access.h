#pragma once
// The engine's plumbing for its own objects and components: routines and delayed calls kept
// per owner, and the indexes that follow added components, tags, names and activation. Only
// Component and Object come here; what a component may call is Component's public face.
#include <string>
#include <string_view>

#include "platform/core/engine.h"

namespace platform::detail {

struct EngineAccess {
    static RoutineId startRoutine(Engine& e, Component& owner, Routine routine) {
        return e.startRoutine(owner, std::move(routine));
    }
    static void stopRoutine(Engine& e, Component& owner, RoutineId id) { e.stopRoutine(owner, id); }
    static void stopRoutines(Engine& e, Component& owner) { e.stopRoutines(owner); }
    static void invoke(Engine& e, Component& owner, std::string_view method, float delay,
                       float repeat, bool repeating) {
        e.invoke(owner, method, delay, repeat, repeating);
    }
    static void cancelInvoke(Engine& e, Component& owner, std::string_view method, bool all) {
        e.cancelInvoke(owner, method, all);
    }
    static bool isInvoking(const Engine& e, const Component& owner, std::string_view method) {
        return e.isInvoking(owner, method);
    }
};

}  // namespace platform::detail
