/*
 * Applies enable changes to a component and passes the rest on: transform and engine come from the
 * owning object, while routines and delayed calls go through EngineAccess to the engine, with the
 * component as owner. Those forwards dereference the owner pointer unchecked, so the component
 * must already be attached to an object.
 */
#include "platform/core/component.h"

#include "platform/core/engine.h"
#include "platform/core/engine_access.h"

namespace platform {

Transform& Component::transform() {
    return object_->transform();
}

const Transform& Component::transform() const {
    return object_->transform();
}
Engine& Component::engine() const {
    return object_->engine();
}

void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // The flag is stored even when no event can run yet; Engine::activate reads it later and sends
    // the onCreate or onEnable held back here.
    if (!object_ || !object_->activeInHierarchy() || removed_) return;
    if (on) {
        if (!created_) {
            // Set before the call, so toggling enabled inside onCreate can't run onCreate a second
            // time.
            created_ = true;
            onCreate();
        }
        onEnable();
    } else if (created_) {
        onDisable();
    }
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !removed_ && object_ && object_->activeInHierarchy();
}

RoutineId Component::startRoutine(Routine routine) {
    return detail::EngineAccess::startRoutine(engine(), *this, std::move(routine));
}
void Component::stopRoutine(RoutineId id) {
    detail::EngineAccess::stopRoutine(engine(), *this, id);
}
void Component::stopAllRoutines() {
    detail::EngineAccess::stopRoutines(engine(), *this);
}

void Component::invoke(std::string_view method, float delaySeconds) {
    detail::EngineAccess::invoke(engine(), *this, method, delaySeconds, 0, false);
}
void Component::invokeRepeating(std::string_view method, float delaySeconds, float repeatSeconds) {
    detail::EngineAccess::invoke(engine(), *this, method, delaySeconds, repeatSeconds, true);
}
void Component::cancelInvoke() {
    detail::EngineAccess::cancelInvoke(engine(), *this, {}, true);
}
void Component::cancelInvoke(std::string_view method) {
    detail::EngineAccess::cancelInvoke(engine(), *this, method, false);
}
bool Component::isInvoking(std::string_view method) const {
    return detail::EngineAccess::isInvoking(engine(), *this, method);
}

}  // namespace platform
