/*
 * Turns scene-file bindings into method calls. resolve() looks a binding up afresh at each use and
 * fills in either a component with its method or an error text, and both list functions decide by
 * that text alone. invokeBindings() resolves and calls one entry at a time, while checkBindings()
 * only resolves, so a broken link can be logged before its event ever fires.
 */
#include "platform/ui/method_binding.h"

#include "platform/core/log.h"

namespace platform {

ResolvedBinding resolve(const MethodBinding& binding) {
    ResolvedBinding out;
    Object* target = binding.target.get();
    if (!target) {
        out.error = binding.target.wasSet() ? "its target object has been removed"
                                            : "it has no target object";
        return out;
    }
    for (const auto& c : target->components()) {
        // The first component that isn't removed and has this class name decides the result: if
        // its class lacks the method, later ones aren't tried.
        if (c->removed() || c->classInfo().name != binding.component) continue;
        out.component = c.get();
        out.method = c->classInfo().method(binding.method);
        if (!out.method)
            out.error =
                "component '" + binding.component + "' has no method '" + binding.method + "'";
        return out;
    }
    out.error = "object '" + target->name() + "' has no component '" + binding.component + "'";
    return out;
}

namespace {
void report(const Object& owner, const char* event, size_t index, const std::string& what) {
    log::error("UI: '" + owner.name() + "' " + event + " binding " + std::to_string(index + 1) +
               ": " + what);
}
}  // namespace

void invokeBindings(const std::vector<MethodBinding>& bindings, const Object& owner,
                    const char* event) {
    // Copy first: a called method may change or remove the list's owner.
    const std::vector<MethodBinding> list = bindings;
    // The name is copied too, since a call may remove the owner; report() reads the owner itself,
    // so this loop can't use it.
    const std::string ownerName = owner.name();
    for (size_t i = 0; i < list.size(); ++i) {
        // Resolving right before the call lets an entry see what earlier calls in the list
        // removed.
        ResolvedBinding r = resolve(list[i]);
        if (!r.error.empty()) {
            log::error("UI: '" + ownerName + "' " + event + " binding " + std::to_string(i + 1) +
                       ": " + r.error);
            continue;
        }
        r.method->call(*r.component);
    }
}

int checkBindings(const std::vector<MethodBinding>& bindings, const Object& owner,
                  const char* event) {
    int bad = 0;
    for (size_t i = 0; i < bindings.size(); ++i) {
        ResolvedBinding r = resolve(bindings[i]);
        if (r.error.empty()) continue;
        report(owner, event, i, r.error);
        ++bad;
    }
    return bad;
}

}  // namespace platform
