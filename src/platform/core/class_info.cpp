#include "platform/core/class_info.h"

#include <cxxabi.h>

#include <map>
#include <memory>

namespace platform {

const FieldInfo* FieldList::find(std::string_view name) const {
    for (const auto& f : fields)
        if (f.name == name) return &f;
    return nullptr;
}

const MethodInfo* ClassInfo::method(std::string_view name) const {
    for (const auto& m : methods)
        if (m.name == name) return &m;
    return nullptr;
}

std::string readableTypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Scene files name classes without their namespace.
    size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

namespace detail {
const FieldList& recordFields(const std::type_info& type, void (*declare)(FieldList&)) {
    static std::map<std::type_index, std::unique_ptr<FieldList>> lists;
    auto& slot = lists[type];
    if (!slot) {
        slot = std::make_unique<FieldList>();
        declare(*slot);
    }
    return *slot;
}

void copyRecordFields(const FieldList& fields, const void* from, void* to, const CopyContext& ctx) {
    fields.copyAll(from, to, ctx);
}
}  // namespace detail

}  // namespace platform
