/*
 * Recognises binding records by the names and types of their fields, and checks that the object,
 * component and method they name exist. The record check fetches the three fields by address and
 * passes their values to the plain check, where an empty result means nothing is wrong.
 */
#include "platform/scene/method_binding.h"

#include "platform/scene/json_parse.h"

namespace platform {

namespace {
const FieldInfo* fieldOf(const FieldList& fields, std::string_view name,
                         const std::type_info& type) {
    // A field with the right name but another type counts as absent, because
    // checkMethodBindingRecord casts the address to exactly this type.
    const FieldInfo* f = fields.find(name);
    return f && f->type == std::type_index(type) ? f : nullptr;
}
}  // namespace

bool isMethodBinding(const FieldList& fields) {
    return fieldOf(fields, "target", typeid(Ref<Object>)) &&
           fieldOf(fields, "component", typeid(std::string)) &&
           fieldOf(fields, "method", typeid(std::string));
}

std::string checkMethodBinding(const Object* target, std::string_view component,
                               std::string_view method) {
    if (!target) return "the binding has no target object";
    if (component.empty()) return "the binding names no component";
    if (method.empty()) return "the binding names no method";
    for (const auto& c : target->components()) {
        const ClassInfo& info = c->classInfo();
        // Removed components don't count. The first remaining one of this type settles the answer,
        // even if a second one follows.
        if (c->removed() || info.name != component) continue;
        if (info.method(method)) return {};
        std::string known;
        for (const auto& m : info.methods) known += (known.empty() ? "" : ", ") + m.name;
        return "component " + info.name + " of " + inQuotes(target->name()) + " has no method " +
               inQuotes(method) +
               (known.empty() ? " (it declares none)" : " (it declares: " + known + ")");
    }
    return inQuotes(target->name()) + " has no component " + std::string(component);
}

std::string checkMethodBindingRecord(const FieldList& fields, void* record) {
    // The results of find are used without a test, so isMethodBinding must have accepted these
    // fields first.
    auto& target = *static_cast<Ref<Object>*>(fields.find("target")->address(record));
    auto& component = *static_cast<std::string*>(fields.find("component")->address(record));
    auto& method = *static_cast<std::string*>(fields.find("method")->address(record));
    return checkMethodBinding(target.get(), component, method);
}

}  // namespace platform
