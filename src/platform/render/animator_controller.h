#pragma once
// An animation state machine as data (assets/animations/<name>.json): named parameters,
// states that play sprite frames, and transitions on parameter conditions. Read-only once
// loaded; every Animator using it keeps its own parameter values and current state.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "nlohmann/json_fwd.hpp"
#include "platform/render/sprite.h"

namespace platform {

class AssetStore;

enum class ParameterType { Float, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    ParameterType type = ParameterType::Float;
    float defaultFloat = 0;
    bool defaultBool = false;
};

/// Greater/Less compare a float with the threshold; If/IfNot test a bool (If also a set
/// trigger, which the transition then consumes).
enum class ConditionMode { Greater, Less, If, IfNot };

struct AnimatorCondition {
    int parameter = 0;  ///< index in AnimatorController::parameters
    ConditionMode mode = ConditionMode::If;
    float threshold = 0;
};

struct AnimatorTransition {
    static constexpr int kAnyState = -1;
    int from = kAnyState;  ///< state index, or kAnyState
    int to = 0;
    std::vector<AnimatorCondition> conditions;  ///< all must hold (none: only exit time)
    /// When set, the transition waits until the state has played exitTime of its length
    /// (1 = one full run of the frames).
    bool hasExitTime = false;
    float exitTime = 1;
    /// For any-state transitions: whether it may restart the state it leads to.
    bool canTransitionToSelf = false;
};

/// At `frame` of a state, call the method `method` (by its declared name) on the object.
struct AnimationEventInfo {
    int frame = 0;
    std::string method;
};

struct AnimatorState {
    std::string name;
    std::vector<std::shared_ptr<const Sprite>> frames;  ///< may be empty (the sprite stays)
    float frameRate = 8;                                ///< frames per second [> 0]
    bool loop = true;                                   ///< false: holds the last frame
    int flipX = -1;  ///< 1 or 0 sets the renderer's flipX on entry; -1 leaves it
    std::vector<AnimationEventInfo> events;

    /// Seconds one run of the frames lasts.
    float length() const { return frames.empty() ? 1 / frameRate : frames.size() / frameRate; }
};

struct AnimatorController {
    std::string name;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    int defaultState = 0;

    int findState(std::string_view stateName) const;      ///< -1 if absent
    int findParameter(std::string_view paramName) const;  ///< -1 if absent

    /// Builds a controller from its JSON text; sprites are taken from `store`. Null with
    /// `error` naming the offending state, transition or parameter on bad data.
    static std::shared_ptr<const AnimatorController> fromJson(const nlohmann::json& data,
                                                              const std::string& name,
                                                              AssetStore& store,
                                                              std::string& error);
};

}  // namespace platform
