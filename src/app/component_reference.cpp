#include "app/component_reference.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <memory>
#include <sstream>

#include "platform/core/component.h"
#include "platform/core/registry.h"

namespace app {
namespace {

using Json = nlohmann::ordered_json;

// Writes a field's default value as the JSON a scene file would hold.
class DefaultWriter final : public platform::DataWriter {
  public:
    explicit DefaultWriter(Json& out) : out_(out) {}
    void writeNull() override { out_ = nullptr; }
    void writeBool(bool v) override { out_ = v; }
    void writeInteger(long long v) override { out_ = v; }
    void writeNumber(double v) override { out_ = number(v); }
    void writeString(std::string_view v) override { out_ = std::string(v); }
    void writeVector(const float* v, int count) override {
        out_ = Json::array();
        for (int i = 0; i < count; ++i) out_.push_back(number(v[i]));
    }
    void writeColor(const platform::Color& c) override {
        out_ = Json::array({number(c.r), number(c.g), number(c.b), number(c.a)});
    }
    void writeList(size_t count, const std::function<void(DataWriter&, size_t)>& element) override {
        out_ = Json::array();
        for (size_t i = 0; i < count; ++i) {
            Json item;
            DefaultWriter w(item);
            element(w, i);
            out_.push_back(std::move(item));
        }
    }
    void writeRecord(const platform::FieldList& fields, const void* record) override {
        out_ = Json::object();
        for (const auto& f : fields.fields) {
            DefaultWriter w(out_[f.name]);
            f.codec.write(w, f.address(const_cast<void*>(record)));
        }
    }
    void writeObject(const platform::Object*) override { out_ = nullptr; }
    void writeComponent(const platform::Component*) override { out_ = nullptr; }

  private:
    // Rounded to float precision, so a default of 0.1f reads 0.1.
    static Json number(double v) {
        if (!std::isfinite(v)) return nullptr;
        std::ostringstream s;
        s.precision(7);
        s << v;
        return Json::parse(s.str());
    }
    Json& out_;
};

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
            DefaultWriter w(v);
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
