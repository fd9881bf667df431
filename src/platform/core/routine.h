#pragma once
// Timed sequences: C++20 coroutines owned by a component.
//
//   Routine Blink() {
//       for (int i = 0; i < 4; ++i) { flip(); co_await WaitSeconds{0.5f}; }
//   }
//   startRoutine(Blink());
//
// A routine runs at once up to its first wait when it is started. It stops when its
// component's object is deactivated or removed, or when the component stops it; disabling
// the component alone does not stop it. Waits count game time, so a time scale of 0 holds
// every WaitSeconds. A routine may co_await another Routine to run it as a nested step.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace platform {

class Engine;

enum class WaitKind { None, Seconds, Frame, PhysicsStep, Done };

/// Shared by a started routine and the nested routines it awaits.
struct RoutineState {
    WaitKind kind = WaitKind::None;
    double wakeTime = 0;             ///< game time at which a Seconds wait ends
    std::coroutine_handle<> resume;  ///< the innermost suspended frame
    Engine* engine = nullptr;
};

class [[nodiscard]] Routine {
  public:
    struct promise_type {
        RoutineState* state = nullptr;
        std::coroutine_handle<> parent;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                promise_type& p = h.promise();
                if (p.parent) {
                    p.state->resume = p.parent;
                    return p.parent;
                }
                if (p.state) p.state->kind = WaitKind::Done;
                return std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        // Game logic raises no errors; an escaped exception is a bug worth stopping for.
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { destroy(); }

    bool valid() const { return static_cast<bool>(handle_); }
    Handle handle() const { return handle_; }

    // Awaiting a routine runs it as a nested step of the awaiting one.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept {
        promise_type& child = handle_.promise();
        child.state = parent.promise().state;
        child.parent = parent;
        child.state->resume = handle_;
        return handle_;
    }
    void await_resume() const noexcept {}

  private:
    void destroy() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

/// Waits this many seconds of game time (at least until the next frame).
struct WaitSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

/// Waits until the next frame's routine step.
struct WaitFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        RoutineState* s = h.promise().state;
        s->kind = WaitKind::Frame;
        s->resume = h;
    }
    void await_resume() const noexcept {}
};

/// Waits until after the next physics step's contact events.
struct WaitPhysicsStep {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        RoutineState* s = h.promise().state;
        s->kind = WaitKind::PhysicsStep;
        s->resume = h;
    }
    void await_resume() const noexcept {}
};

using RoutineId = std::uint64_t;

}  // namespace platform
