/*
 * Holds what the schedulers check on each pass: flags mark entries as stopped or cancelled for
 * later erasure, and the frame and step stamps keep a wait or call from coming due again too
 * early.
 */
#pragma once
// Bookkeeping records of the engine's routine and delayed-call schedulers.
#include <string>

#include "platform/core/engine.h"

namespace platform {

struct RoutineEntry {
    RoutineId id = 0;
    Component* owner = nullptr;
    Routine top;
    RoutineState state;
    std::uint64_t suspendedFrame = 0;
    std::uint64_t suspendedStep = 0;
    bool running = false;
    bool stopped = false;
    bool finished() const { return stopped || state.kind == WaitKind::Done; }
};

struct Invocation {
    Component* owner = nullptr;
    const MethodInfo* method = nullptr;
    double due = 0;
    float repeat = 0;
    bool repeating = false;
    bool cancelled = false;
    std::uint64_t lastFrame = 0;
};

}  // namespace platform
