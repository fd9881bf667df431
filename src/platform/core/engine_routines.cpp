// The schedulers of timed sequences and of delayed calls by method name.
#include <algorithm>

#include "platform/core/engine_internal.h"
#include "platform/core/log.h"

namespace platform {

void WaitSeconds::await_suspend(Routine::Handle h) const noexcept {
    RoutineState* s = h.promise().state;
    s->kind = WaitKind::Seconds;
    s->wakeTime = s->engine->time().time + seconds;
    s->resume = h;
}

// Runs the routine up to its first wait before returning, so its opening code takes effect inside
// this call. An id of 0 means that nothing was started.
RoutineId Engine::startRoutine(Component& owner, Routine routine) {
    if (!routine.valid()) return 0;
    if (!owner.object().activeInHierarchy() || owner.removed_) {
        log::warning("routine of " + owner.classInfo().name + " on \"" + owner.object().name() +
                     "\" not started: the object is inactive");
        return 0;
    }
    // Allocated on its own because the promise keeps a pointer to entry->state, and the routine
    // may start others that make routines_ grow while ref is in use.
    auto entry = std::make_unique<RoutineEntry>();
    entry->id = nextRoutineId_++;
    entry->owner = &owner;
    entry->state.engine = this;
    entry->state.resume = routine.handle();
    routine.handle().promise().state = &entry->state;
    entry->top = std::move(routine);
    RoutineEntry& ref = *entry;
    routines_.push_back(std::move(entry));
    resume(ref);
    return ref.id;
}

void Engine::resume(RoutineEntry& entry) {
    entry.running = true;
    // Cleared first, so that after the resume the kind shows only what the routine has just asked
    // for.
    entry.state.kind = WaitKind::None;
    entry.state.resume.resume();
    entry.running = false;
    entry.suspendedFrame = time_.frameCount;
    entry.suspendedStep = time_.physicsStepCount;
    // Also covers a routine that was stopped during its own run: its frame could not be destroyed
    // while executing, so that happens here.
    if (entry.finished()) entry.top = Routine();  // frees the frame now; pruned later
}

void Engine::runRoutines(WaitKind kind) {
    const size_t n = routines_.size();  // started meanwhile: already ran to their first wait
    for (size_t i = 0; i < n; ++i) {
        RoutineEntry& e = *routines_[i];
        if (e.finished() || e.running) continue;
        bool due = false;
        if (kind == WaitKind::PhysicsStep) {
            due = e.state.kind == WaitKind::PhysicsStep && e.suspendedStep < time_.physicsStepCount;
        } else if (e.suspendedFrame < time_.frameCount) {
            // A wait lasts at least until the next frame: zero seconds awaited in frame 10
            // continues in frame 11 at the earliest.
            due = e.state.kind == WaitKind::Frame ||
                  (e.state.kind == WaitKind::Seconds && time_.time >= e.state.wakeTime);
        }
        if (due) resume(e);
    }
    pruneRoutines();
}

void Engine::pruneRoutines() {
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(),
                                   [](const auto& e) { return e->finished() && !e->running; }),
                    routines_.end());
}

// The id alone is not enough; the owner must match too, so a component cannot stop another's
// routine.
void Engine::stopRoutine(Component& owner, RoutineId id) {
    for (auto& e : routines_) {
        if (e->owner != &owner || e->id != id) continue;
        e->stopped = true;
        if (!e->running) e->top = Routine();
    }
}

void Engine::stopRoutines(Component& owner) {
    for (auto& e : routines_) {
        if (e->owner != &owner) continue;
        e->stopped = true;
        if (!e->running) e->top = Routine();  // a running one is freed when it suspends
    }
}

void Engine::invoke(Component& owner, std::string_view method, float delay, float repeat,
                    bool repeating) {
    const MethodInfo* m = owner.classInfo().method(method);
    if (!m) {
        log::error(owner.classInfo().name + " has no invokable method \"" + std::string(method) +
                   "\"; the delayed call is dropped");
        return;
    }
    auto inv = std::make_unique<Invocation>();
    inv->owner = &owner;
    inv->method = m;
    inv->due = time_.time + std::max(0.0f, delay);
    inv->repeat = std::max(0.0f, repeat);
    inv->repeating = repeating;
    // Counts the current frame as already used, so even a zero delay does not call the method
    // before the next frame.
    inv->lastFrame = time_.frameCount;
    invocations_.push_back(std::move(inv));
}

void Engine::runInvocations() {
    // Calls added by the invoked methods lie beyond n and wait for a later pass.
    const size_t n = invocations_.size();
    for (size_t i = 0; i < n; ++i) {
        Invocation& inv = *invocations_[i];
        if (inv.cancelled || inv.owner->removed_) {
            inv.cancelled = true;
            continue;
        }
        if (time_.time < inv.due || inv.lastFrame >= time_.frameCount) continue;
        inv.lastFrame = time_.frameCount;
        // The next due time builds on the previous one, not on the current time, so late frames do
        // not shift the rhythm: due 1.0 with repeat 0.5, run at 1.2, is next due at 1.5. After a
        // long frame, missed calls are caught up one per frame.
        if (inv.repeating)
            inv.due += inv.repeat;
        else
            inv.cancelled = true;
        // Called last, so a method that cancels its own repetition is not overruled afterwards,
        // and isInvoking already ignores a one-time call while it runs.
        inv.method->call(*inv.owner);
    }
    invocations_.erase(std::remove_if(invocations_.begin(), invocations_.end(),
                                      [](const auto& i) { return i->cancelled; }),
                       invocations_.end());
}

// Only marks the entries, which lets a method cancel calls while runInvocations is walking the
// list; that function erases them at its end.
void Engine::cancelInvoke(Component& owner, std::string_view method, bool all) {
    for (auto& inv : invocations_)
        if (inv->owner == &owner && (all || inv->method->name == method)) inv->cancelled = true;
}

bool Engine::isInvoking(const Component& owner, std::string_view method) const {
    return std::any_of(invocations_.begin(), invocations_.end(), [&](const auto& inv) {
        return inv->owner == &owner && !inv->cancelled && inv->method->name == method;
    });
}

}  // namespace platform
