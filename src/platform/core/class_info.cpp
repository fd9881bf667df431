/*
 * Finds declared fields and methods by name, checks and words field limits, and builds record
 * field lists on demand. The limit checks build on each other: sample() tests with violation(),
 * which words its message with describe().
 */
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

namespace {
std::string number(double v) {
    std::string s = std::to_string(v);
    // "0.500000" becomes "0.5" and "100.000000" becomes "100": the point stops the trimming before
    // it reaches the whole part.
    s.erase(s.find_last_not_of('0') + 1);
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}
}  // namespace

std::string FieldLimits::violation(double v) const {
    // The comparisons are negated so that NaN fails them; `v == v` below catches NaN when there
    // are no bounds.
    const bool low = min && (minExclusive ? !(v > *min) : !(v >= *min));
    const bool high = max && (maxExclusive ? !(v < *max) : !(v <= *max));
    if (!low && !high && v == v) return {};
    return "must be " + describe();
}

std::string FieldLimits::describe() const {
    if (min && max && !minExclusive && !maxExclusive) return number(*min) + " to " + number(*max);
    std::string out;
    if (min) out = (minExclusive ? "> " : ">= ") + number(*min);
    if (max)
        out +=
            (out.empty() ? "" : " and ") + std::string(maxExclusive ? "< " : "<= ") + number(*max);
    return out;
}

double FieldLimits::sample(double preferred) const {
    if (violation(preferred).empty()) return preferred;
    // With limits 0 to 1, a preferred 5 gives 0.5.
    if (min && max) return (*min + *max) / 2;
    if (min) return *min + 1;
    if (max) return *max - 1;
    return preferred;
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
    // "a::b::C" becomes "C".
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

namespace detail {
const FieldList& recordFields(const std::type_info& type, void (*declare)(FieldList&)) {
    static std::map<std::type_index, std::unique_ptr<FieldList>> lists;
    // The slot is filled before declare runs, so a record type that refers to itself finds its
    // list instead of recursing. Callers may keep the reference, as lists are never removed.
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
