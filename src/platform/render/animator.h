#pragma once
// Animator: runs an AnimatorController on its object and sets the sprite of the object's
// SpriteRenderer. Parameter writes take effect at the next animation step of the frame loop
// (after all frame updates); Play switches state at once. Writing a parameter the controller
// does not declare, or asking for an unknown state, is logged once per name; the value is
// still kept, so Get* reads back what was written (also without a controller, as in tests
// that check what game code told the animation).
#include <map>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/field_traits.h"
#include "platform/core/log.h"
#include "platform/render/animator_controller.h"

namespace platform {

class AnimationModule;
class SpriteRenderer;

class Animator : public Behaviour<Animator> {
  public:
    Asset<AnimatorController> controller;  ///< the state machine; nothing plays while empty
    float speed = 1;                       ///< playback speed multiplier [>= 0]

    ~Animator() override;

    void SetFloat(std::string_view name, float value);
    void SetBool(std::string_view name, bool value);
    /// Sets a trigger; it stays set until a transition consumes it or ResetTrigger.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool GetBool(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    /// Switches to the named state now, from its first frame.
    void Play(std::string_view stateName);

    /// The current state's name (empty without a controller).
    const std::string& currentState() const;
    int currentFrame() const { return frame_; }
    /// Seconds spent in the current state.
    float stateTime() const { return stateTime_; }

    /// One animation step: transitions, frame advance, events, the renderer's sprite.
    void advance(float deltaSeconds);

    void onCreate() override;
    void onRemove() override;

    static void declare(Declaration<Animator>& d) {
        d.field("controller", &Animator::controller, "animation controller name")
            .field("speed", &Animator::speed, "playback speed multiplier")
            .atLeast(0);
    }

  private:
    friend class AnimationModule;
    struct Value {
        ParameterType type = ParameterType::Float;
        float f = 0;
        bool b = false;  // bools, and whether a trigger is set
    };
    bool ensureController();
    Value* writable(std::string_view name, ParameterType wanted, const char* call);
    const Value* readable(std::string_view name) const;
    void enter(int state);
    bool tryTransitions();
    bool conditionsHold(const AnimatorTransition& t) const;
    void consumeTriggers(const AnimatorTransition& t);
    void fireEvents(long fromAbsolute, long toAbsolute);
    void callMethod(const std::string& method);
    void applyFrame();
    void logOnce(const std::string& key, LogLevel level, const std::string& text);

    const AnimatorController* bound_ = nullptr;
    std::map<std::string, Value, std::less<>> values_;
    int state_ = -1;
    int frame_ = 0;
    long absoluteFrame_ = 0;  // frames since entry, counting loops
    float stateTime_ = 0;
    std::unordered_set<std::string> logged_;
    AnimationModule* module_ = nullptr;
};

}  // namespace platform
