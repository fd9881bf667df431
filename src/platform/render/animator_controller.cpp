/*
 * Loads an animation controller from JSON and checks it on the way. Parameters are read first,
 * then states, then transitions, because each transition turns state and parameter names into
 * indices into those lists; reordering the lists afterwards would break them. The readers return
 * false and fill in an error text, to which the callers add context. The first failure abandons
 * the load, so a caller gets either a complete controller or null with a message.
 */
#include "platform/render/animator_controller.h"

#include "nlohmann/json.hpp"
#include "platform/core/asset_store.h"
#include "platform/render/sprite_library.h"

namespace platform {
namespace {
using nlohmann::json;

// Accepts the short form "float" or an object such as {"type": "float", "default": 1.5}. A missing
// or non-string type becomes an empty string and ends in the error below.
bool readParameter(const std::string& name, const json& v, AnimatorParameter& p,
                   std::string& error) {
    p.name = name;
    const json type = v.is_object() ? v.value("type", json()) : v;
    const std::string t = type.is_string() ? type.get<std::string>() : "";
    if (t == "float")
        p.type = ParameterType::Float;
    else if (t == "bool")
        p.type = ParameterType::Bool;
    else if (t == "trigger")
        p.type = ParameterType::Trigger;
    else {
        error = "parameter \"" + name + "\": type must be \"float\", \"bool\" or \"trigger\"";
        return false;
    }
    // A trigger matches neither branch, so giving it a default is an error. A whole number is fine
    // for a float.
    if (v.is_object() && v.contains("default")) {
        const json& d = v["default"];
        if (p.type == ParameterType::Float && d.is_number())
            p.defaultFloat = d.get<float>();
        else if (p.type == ParameterType::Bool && d.is_boolean())
            p.defaultBool = d.get<bool>();
        else {
            error = "parameter \"" + name + "\": \"default\" does not fit its type";
            return false;
        }
    }
    return true;
}

// Frames are a sequence name ("hero/walk": all its frames) or a list of single sprite names.
bool readFrames(const json& v, AnimatorState& s, AssetStore& store, std::string& error) {
    std::vector<std::string> names;
    if (v.is_string())
        names.push_back(v.get<std::string>());
    else if (v.is_array())
        for (const auto& n : v)
            if (n.is_string()) names.push_back(n.get<std::string>());
    // A shorter name list reveals entries that weren't strings: ["a", 3] yields one name for two
    // entries. An empty list, or a value that is neither string nor list, leaves no names at all.
    if (names.empty() || (v.is_array() && names.size() != v.size())) {
        error = "state \"" + s.name + "\": \"frames\" must be a sprite name or a list of them";
        return false;
    }
    for (const auto& n : names) {
        std::string why;
        // A plain string expands to all frames of its sequence, while each list entry adds exactly
        // one sprite.
        auto frames = v.is_string() ? spriteFramesFromStore(store, n, why)
                                    : SpriteFrames{store.get<Sprite>(n, why)};
        // A failed single lookup still gives a list of one null pointer, so the first element is
        // checked as well as the size.
        if (frames.empty() || !frames.front()) {
            error = "state \"" + s.name + "\": " + (why.empty() ? "no sprite \"" + n + "\"" : why);
            return false;
        }
        s.frames.insert(s.frames.end(), frames.begin(), frames.end());
    }
    return true;
}

// Relies on the state's frames being loaded already, since the frame numbers are checked against
// them.
bool readEvents(const json& v, AnimatorState& s, std::string& error) {
    if (!v.is_array()) {
        error = "state \"" + s.name + "\": \"events\" must be a list";
        return false;
    }
    for (const auto& e : v) {
        // The object test must come first: value() throws on anything else.
        if (!e.is_object() || !e.value("frame", json()).is_number_integer() ||
            !e.value("method", json()).is_string()) {
            error =
                "state \"" + s.name + "\": each event needs an integer \"frame\" and a \"method\"";
            return false;
        }
        AnimationEventInfo info{e["frame"].get<int>(), e["method"].get<std::string>()};
        // With 4 frames, 0 to 3 are accepted and 4 is refused. A state without frames has no upper
        // bound to check.
        if (info.frame < 0 ||
            (!s.frames.empty() && info.frame >= static_cast<int>(s.frames.size()))) {
            error = "state \"" + s.name + "\": event \"" + info.method + "\" at frame " +
                    std::to_string(info.frame) + " is outside its frames";
            return false;
        }
        s.events.push_back(std::move(info));
    }
    return true;
}

// Fills one state. Frames come before events because readEvents needs their count; everything but
// the name is optional.
bool readState(const std::string& name, const json& v, AnimatorState& s, AssetStore& store,
               std::string& error) {
    s.name = name;
    if (!v.is_object()) {
        error = "state \"" + name + "\" must be an object";
        return false;
    }
    if (v.contains("frames") && !readFrames(v["frames"], s, store, error)) return false;
    // At the default of 8, a frame lasts 0.125 seconds. The rate must be above 0, or the
    // animator's frame count, time multiplied by rate, would never advance.
    const json fps = v.value("fps", json(8));
    if (!fps.is_number() || !(fps.get<double>() > 0) || fps.get<double>() > 1000) {
        error = "state \"" + name + "\": \"fps\" must be a number above 0, at most 1000";
        return false;
    }
    s.frameRate = fps.get<float>();
    s.loop = v.value("loop", true);
    // Turned into a number because there are three cases; without the key the field keeps its
    // default.
    if (v.contains("flipX")) s.flipX = v["flipX"].get<bool>() ? 1 : 0;
    return !v.contains("events") || readEvents(v["events"], s, error);
}

// Translates one condition, checked against the declared type of its parameter, so the parameters
// must be loaded first. ["speed", ">", 0.1] on a float becomes Greater with threshold 0.1;
// ["jump"] on a trigger becomes If.
bool readCondition(const json& c, const AnimatorController& ac, AnimatorCondition& out,
                   std::string& error) {
    if (!c.is_array() || c.empty() || c.size() > 3 || !c[0].is_string()) {
        error =
            "a condition must be [\"name\"], [\"name\", \"true\"|\"false\"] or [\"name\", "
            "\">\"|\"<\", number]";
        return false;
    }
    const std::string name = c[0].get<std::string>();
    out.parameter = ac.findParameter(name);
    // The animator indexes the parameter list with this number unchecked, so an unknown name must
    // not get through.
    if (out.parameter < 0) {
        error = "condition on undeclared parameter \"" + name + "\"";
        return false;
    }
    const ParameterType type = ac.parameters[out.parameter].type;
    // Stays empty when the second element is absent or not a string; the size test below tells the
    // two apart.
    const std::string op = c.size() > 1 && c[1].is_string() ? c[1].get<std::string>() : "";
    if (type == ParameterType::Float) {
        if ((op != ">" && op != "<") || c.size() != 3 || !c[2].is_number()) {
            error = "condition on float \"" + name + "\" must be [\"" + name +
                    "\", \">\" or \"<\", number]";
            return false;
        }
        out.mode = op == ">" ? ConditionMode::Greater : ConditionMode::Less;
        out.threshold = c[2].get<float>();
        return true;
    }
    // Bools and triggers share the plain and "true" forms, but "false" is for bools alone, so a
    // trigger can't be tested for being unset.
    if (c.size() == 1 || op == "true")
        out.mode = ConditionMode::If;
    else if (op == "false" && type == ParameterType::Bool)
        out.mode = ConditionMode::IfNot;
    else {
        error = "condition on \"" + name + "\" must be [\"" + name + "\"]" +
                (type == ParameterType::Bool ? " or [\"" + name + "\", \"false\"]" : "");
        return false;
    }
    return true;
}

bool readTransition(size_t index, const json& t, AnimatorController& ac, std::string& error) {
    AnimatorTransition tr;
    const std::string where = "transition " + std::to_string(index);
    // The type is looked at first because asking value() for a string throws when the entry holds
    // something else. A wrong type then counts as an empty name.
    const std::string from =
        t.value("from", json("")).is_string() ? t.value("from", std::string()) : "";
    const std::string to = t.value("to", json("")).is_string() ? t.value("to", std::string()) : "";
    // "any" is tested before the state names, so it means every state even if one is called that.
    tr.from = from == "any" ? AnimatorTransition::kAnyState : ac.findState(from);
    tr.to = ac.findState(to);
    // The marker for any state may itself be negative, so a negative "from" is an error only when
    // the text wasn't "any".
    if ((tr.from < 0 && from != "any") || tr.to < 0) {
        error = where + ": \"from\" (a state or \"any\") and \"to\" must name states";
        return false;
    }
    // A missing "when" gives an empty list, which the animator treats as met.
    for (const auto& c : t.value("when", json::array())) {
        AnimatorCondition cond;
        if (!readCondition(c, ac, cond, error)) {
            // Adds the position, as in "transition 2: condition on undeclared parameter ...".
            error = where + ": " + error;
            return false;
        }
        tr.conditions.push_back(cond);
    }
    if (t.contains("exitTime")) {
        if (!t["exitTime"].is_number() || t["exitTime"].get<float>() < 0) {
            error = where + ": \"exitTime\" must be a number >= 0";
            return false;
        }
        tr.hasExitTime = true;
        tr.exitTime = t["exitTime"].get<float>();
    }
    tr.canTransitionToSelf = t.value("toSelf", false);
    // List order is priority: the animator takes the first transition that fits within each of its
    // two passes.
    ac.transitions.push_back(std::move(tr));
    return true;
}
}  // namespace

// Exact match by name, or -1. The index stays valid as long as the list isn't changed.
int AnimatorController::findState(std::string_view n) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == n) return static_cast<int>(i);
    return -1;
}

int AnimatorController::findParameter(std::string_view n) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == n) return static_cast<int>(i);
    return -1;
}

// Builds the controller privately and hands it out as const once everything has passed, so
// animators can share it without one changing it for another.
std::shared_ptr<const AnimatorController> AnimatorController::fromJson(const json& data,
                                                                       const std::string& name,
                                                                       AssetStore& store,
                                                                       std::string& error) {
    auto ac = std::make_shared<AnimatorController>();
    ac->name = name;
    // The text passed in may be the error string itself. That works because the whole message is
    // built before it is assigned.
    auto fail = [&](const std::string& why) {
        error = "animation controller \"" + name + "\": " + why;
        return nullptr;
    };
    if (!data.is_object() || !data.contains("states") || !data["states"].is_object() ||
        data["states"].empty())
        return fail("needs an object \"states\" with at least one state");
    const json parameters = data.value("parameters", json::object());
    if (!parameters.is_object()) return fail("\"parameters\" must be an object of name: type");
    // This JSON type keeps object keys sorted, so parameters and states are stored by name, not in
    // file order.
    for (const auto& [pname, v] : parameters.items()) {
        AnimatorParameter p;
        if (!readParameter(pname, v, p, error)) return fail(error);
        ac->parameters.push_back(std::move(p));
    }
    for (const auto& [sname, v] : data["states"].items()) {
        AnimatorState s;
        if (!readState(sname, v, s, store, error)) return fail(error);
        ac->states.push_back(std::move(s));
    }
    // Without "defaultState", the first state by name is used: given "walk" and "idle", in
    // whatever order they are written, that is "idle".
    const std::string first = data.value("defaultState", ac->states.front().name);
    ac->defaultState = ac->findState(first);
    if (ac->defaultState < 0) return fail("\"defaultState\" \"" + first + "\" is not a state");
    const json transitions = data.value("transitions", json::array());
    if (!transitions.is_array()) return fail("\"transitions\" must be a list");
    // Comes last, since every state and parameter a transition may name has to be in place.
    for (size_t i = 0; i < transitions.size(); ++i)
        if (!readTransition(i, transitions[i], *ac, error)) return fail(error);
    return ac;
}

}  // namespace platform
