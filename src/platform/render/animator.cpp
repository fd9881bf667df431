/*
 * Plays an animator controller as a state machine over named parameter values. Setters store
 * values in a map, and each advance first tries the transitions against them; if none fires, time
 * moves on, and the elapsed time gives the frame, the sprite and the events to fire. States,
 * parameters and transitions are indices or references into the bound controller, so entry points
 * that use it call ensureController first. Event methods run game code that may call Play in the
 * middle of a step, which is why event firing watches for a change of state.
 */
#include "platform/render/animator.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/registry.h"
#include "platform/render/animation_module.h"
#include "platform/render/sprite_renderer.h"

namespace platform {
namespace {
// Lets currentState return a reference even when there is no state to name.
const std::string kNoState;
constexpr long kMaxEventFramesPerStep = 64;  // a long hitch doesn't replay a hundred loops

const char* typeName(ParameterType t) {
    return t == ParameterType::Float ? "float" : t == ParameterType::Bool ? "bool" : "trigger";
}
}  // namespace

// Covers an animator destroyed without onRemove. Detaching clears module_, so after a normal
// removal this does nothing.
Animator::~Animator() {
    if (module_) module_->detach(*this);
}

// Without an animation module the animator stays unattached until a module's first step picks it
// up. Binding the controller now shows the default state's first sprite without waiting for that
// step.
void Animator::onCreate() {
    if (auto* m = engine().module<AnimationModule>(); m && !module_) m->attach(*this);
    ensureController();
}

void Animator::onRemove() {
    if (module_) module_->detach(*this);
}

// insert reports whether the key was new, so a repeated key stays silent for the animator's
// lifetime, even across controllers. Prefixes such as "param:" and "type:" keep different
// complaints about one name apart.
void Animator::logOnce(const std::string& key, LogLevel level, const std::string& text) {
    if (logged_.insert(key).second)
        log::write(level, "Animator on \"" + object().name() + "\": " + text);
}

// ---- Parameters --------------------------------------------------------------------------

bool Animator::ensureController() {
    const AnimatorController* c = controller.get();
    // The controller field can be reassigned at any time, so binding is checked by pointer on
    // every call and costs almost nothing while it is unchanged.
    if (c == bound_) return c != nullptr;
    bound_ = c;
    // The old index means nothing in another controller's state list.
    state_ = -1;
    if (!c) return false;
    // Declared parameters start at their defaults; values written before binding stay.
    for (const auto& p : c->parameters) {
        // A value of the declared type survives: SetFloat of 3 before binding stays 3 if the
        // parameter is a float. If it is declared as a bool, the entry is replaced by the declared
        // default. Triggers start unset.
        auto [it, added] = values_.try_emplace(p.name);
        if (added || it->second.type != p.type)
            it->second = {p.type, p.defaultFloat, p.type == ParameterType::Bool && p.defaultBool};
    }
    enter(c->defaultState);
    return true;
}

// Finds or creates the slot for a write. An undeclared name is logged but still stored; a declared
// name of another type yields null, and the setters then drop the write. With no controller there
// is nothing to check against, so the latest call decides the type.
Animator::Value* Animator::writable(std::string_view name, ParameterType wanted, const char* call) {
    ensureController();
    if (bound_) {
        const int i = bound_->findParameter(name);
        if (i < 0) {
            logOnce("param:" + std::string(name), LogLevel::Warning,
                    std::string(call) + " of \"" + std::string(name) +
                        "\", a parameter controller \"" + bound_->name + "\" does not declare");
        } else if (bound_->parameters[i].type != wanted) {
            logOnce("type:" + std::string(name), LogLevel::Warning,
                    std::string(call) + " on \"" + std::string(name) + "\", which is a " +
                        typeName(bound_->parameters[i].type) + " parameter; ignored");
            return nullptr;
        }
    }
    // The map's transparent comparison allows a lookup by string_view; a string is built only when
    // a new entry is added.
    auto it = values_.find(name);
    if (it == values_.end()) it = values_.emplace(std::string(name), Value{wanted, 0, false}).first;
    it->second.type = wanted;
    return &it->second;
}

// The stored type isn't checked: GetFloat reads the float part and GetBool the bool part, whatever
// the parameter is. A missing name reads as 0 or false.
const Animator::Value* Animator::readable(std::string_view name) const {
    auto it = values_.find(name);
    return it == values_.end() ? nullptr : &it->second;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (Value* v = writable(name, ParameterType::Float, "SetFloat")) v->f = value;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (Value* v = writable(name, ParameterType::Bool, "SetBool")) v->b = value;
}

void Animator::SetTrigger(std::string_view name) {
    if (Value* v = writable(name, ParameterType::Trigger, "SetTrigger")) v->b = true;
}

void Animator::ResetTrigger(std::string_view name) {
    if (Value* v = writable(name, ParameterType::Trigger, "ResetTrigger")) v->b = false;
}

// Also tells whether a trigger is still waiting, since triggers share the bool part.
bool Animator::GetBool(std::string_view name) const {
    const Value* v = readable(name);
    return v && v->b;
}

float Animator::GetFloat(std::string_view name) const {
    const Value* v = readable(name);
    return v ? v->f : 0;
}

// ---- States ------------------------------------------------------------------------------

const std::string& Animator::currentState() const {
    return bound_ && state_ >= 0 ? bound_->states[state_].name : kNoState;
}

void Animator::Play(std::string_view stateName) {
    if (!ensureController()) {
        logOnce("play-nocontroller", LogLevel::Warning,
                "Play(\"" + std::string(stateName) + "\") without a controller; ignored");
        return;
    }
    const int s = bound_->findState(stateName);
    if (s < 0) {
        logOnce(
            "state:" + std::string(stateName), LogLevel::Error,
            "controller \"" + bound_->name + "\" has no state \"" + std::string(stateName) + "\"");
        return;
    }
    // There is no check for the current state, so playing it again restarts it from its first
    // frame.
    enter(s);
}

// Starts a state from zero and shows its first sprite at once. The state must be a valid index
// into the bound controller. With absoluteFrame_ at -1, the next advance computes frame 0, sees a
// difference and fires that frame's events.
void Animator::enter(int state) {
    state_ = state;
    frame_ = 0;
    absoluteFrame_ = -1;  // the first frame's events fire at the next animation step
    stateTime_ = 0;
    const AnimatorState& s = bound_->states[state_];
    // A negative flipX leaves the renderer's flip as it is; 0 clears it and 1 sets it.
    if (s.flipX >= 0)
        if (auto* r = getComponent<SpriteRenderer>()) r->flipX = s.flipX == 1;
    applyFrame();
}

// All conditions must hold, so an empty list passes. A transition with neither conditions nor an
// exit time is therefore free to fire at the next step.
bool Animator::conditionsHold(const AnimatorTransition& t) const {
    for (const auto& c : t.conditions) {
        const Value* v = readable(bound_->parameters[c.parameter].name);
        const float f = v ? v->f : 0;
        const bool b = v && v->b;
        const bool ok = c.mode == ConditionMode::Greater ? f > c.threshold
                        : c.mode == ConditionMode::Less  ? f < c.threshold
                        : c.mode == ConditionMode::If    ? b
                                                         : !b;
        if (!ok) return false;
    }
    if (t.hasExitTime) {
        const AnimatorState& s = bound_->states[state_];
        // The exit time counts in state lengths: 0.5 of a 1 second state passes from 0.5 seconds
        // on. stateTime_ isn't wrapped by looping, so 2 means after two full loops. The small
        // margin absorbs rounding in the summed time.
        if (stateTime_ < t.exitTime * s.length() - 1e-6f) return false;
    }
    return true;
}

// Clears just the triggers this transition tested; others stay set for later. It runs after every
// condition has held, so a transition that fails on another condition uses up no trigger.
void Animator::consumeTriggers(const AnimatorTransition& t) {
    for (const auto& c : t.conditions) {
        const AnimatorParameter& p = bound_->parameters[c.parameter];
        if (p.type == ParameterType::Trigger)
            if (auto it = values_.find(p.name); it != values_.end()) it->second.b = false;
    }
}

bool Animator::tryTransitions() {
    // Transitions from any state come first, then the current state's, in file order.
    for (bool any : {true, false}) {
        for (const auto& t : bound_->transitions) {
            if ((t.from == AnimatorTransition::kAnyState) != any) continue;
            if (!any && t.from != state_) continue;
            // Without this, a bool that stays true would restart the state on every step.
            if (any && t.to == state_ && !t.canTransitionToSelf) continue;
            if (!conditionsHold(t)) continue;
            consumeTriggers(t);
            enter(t.to);
            return true;
        }
    }
    return false;
}

// ---- Playing -----------------------------------------------------------------------------

void Animator::advance(float dt) {
    if (!ensureController() || state_ < 0) return;
    // A transition uses up the step: the new state begins at time 0 and shows its first frame in
    // full. The max keeps a negative speed from running time backwards.
    if (!tryTransitions()) stateTime_ += std::max(dt * speed, 0.0f);
    const AnimatorState& s = bound_->states[state_];
    const long n = static_cast<long>(s.frames.size());
    // Counts frames since entry without wrapping. At 10 frames per second, 0.95 seconds gives 9;
    // with 4 frames a loop shows 9 % 4 = 1, while a state that doesn't loop holds frame 3.
    const long absolute = static_cast<long>(std::floor(stateTime_ * s.frameRate));
    if (absolute == absoluteFrame_) return;
    const long from = absoluteFrame_;
    absoluteFrame_ = absolute;
    const int state = state_;
    frame_ = n == 0 ? 0 : static_cast<int>(s.loop ? absolute % n : std::min(absolute, n - 1));
    applyFrame();
    if (state_ == state) fireEvents(from, absolute);
}

// Walks every frame after the last one handled up to the current one, so a slow step skips no
// events within the cap: going from 2 to 5 visits 3, 4 and 5.
void Animator::fireEvents(long fromAbsolute, long toAbsolute) {
    const AnimatorState& s = bound_->states[state_];
    const long n = static_cast<long>(s.frames.size());
    if (s.events.empty()) return;
    const int state = state_;
    // Keeps the newest frames: from -1 to 100 becomes 37 to 100.
    fromAbsolute = std::max(fromAbsolute, toAbsolute - kMaxEventFramesPerStep);
    for (long k = fromAbsolute + 1; k <= toAbsolute; ++k) {
        if (!s.loop && n > 0 && k >= n) break;  // a held last frame doesn't fire again
        const int frame = n == 0 ? 0 : static_cast<int>(k % n);
        for (const auto& e : s.events) {
            if (e.frame != frame) continue;
            callMethod(e.method);
            if (state_ != state) return;  // the event changed the state
        }
    }
}

void Animator::callMethod(const std::string& method) {
    bool found = false;
    // The index and the size are read afresh each round because a called method may add
    // components. Every component that declares the method gets the call, not just the first.
    for (size_t i = 0; i < object().components().size(); ++i) {
        Component& c = *object().components()[i];
        if (c.removed()) continue;
        if (const MethodInfo* m = c.classInfo().method(method)) {
            found = true;
            m->call(c);
        }
    }
    if (!found)
        logOnce("event:" + method, LogLevel::Error,
                "animation event \"" + method + "\" names no declared method of \"" +
                    object().name() + "\"'s components");
}

void Animator::applyFrame() {
    const AnimatorState& s = bound_->states[state_];
    if (s.frames.empty()) return;
    auto* r = getComponent<SpriteRenderer>();
    if (!r) return;
    const auto& f = s.frames[static_cast<size_t>(frame_) % s.frames.size()];
    // Pointer and name are set together so the sprite reference stays consistent.
    r->sprite.ptr = f;
    r->sprite.name = f->name;
}

}  // namespace platform

QUIVER_REGISTER_COMPONENT(platform::Animator)
