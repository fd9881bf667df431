#include "app/component_reference.h"

#include "app/json_field_writer.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <memory>
#include <sstream>

#include "platform/core/component.h"
#include "platform/core/registry.h"

namespace app {
namespace {

using Json = nlohmann::ordered_json;

std::string cell(std::string text) {
    std::string out;
    for (char c : text) out += c == '|' ? std::string("\\|") : std::string(1, c);
    return out;
}

void describeFields(const platform::ClassInfo& info, std::ostringstream& out) {
    if (info.fields.fields.empty()) {
        out << "No fields.\n";
        return;
    }
    std::unique_ptr<platform::Component> sample = info.create ? info.create() : nullptr;
    out << "| field | type | unit | range | default | note |\n|---|---|---|---|---|---|\n";
    for (const auto& f : info.fields.fields) {
        std::string value;
        if (sample && f.codec.write) {
            Json v;
            JsonFieldWriter w(v, {.floatDigits = true, .references = false});
            f.codec.write(w, f.address(info.self(*sample)));
            value = v.is_null() ? "" : "`" + v.dump() + "`";
        }
        out << "| " << f.name << " | " << f.codec.kind << " | " << cell(f.limits.unit) << " | "
            << f.limits.describe() << " | " << cell(value) << " | " << cell(f.doc) << " |\n";
    }
}

}  // namespace

std::string componentReference() {
    std::ostringstream out;
    out << "# Components a scene may use\n\n"
           "Made by `quiver --components` from the components' own declarations; `make test`\n"
           "fails when this copy differs from the program. A value outside a field's range\n"
           "is an error of `quiver --check`.\n";
    for (const platform::ClassInfo* info : platform::ComponentRegistry::instance().all()) {
        out << "\n## " << info->name << "\n\n";
        describeFields(*info, out);
        if (!info->methods.empty()) {
            out << "\nMethods:";
            for (const auto& m : info->methods) out << " `" << m.name << "`";
            out << "\n";
        }
    }
    return out.str();
}

}  // namespace app
