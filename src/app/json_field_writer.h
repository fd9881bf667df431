#pragma once
// Declared field values written as JSON, as a scene file would hold them: numbers, vectors
// and colours as arrays, lists and records nested. Shared by the state dump and the
// component reference.
#include <nlohmann/json.hpp>

#include "platform/core/field_traits.h"

namespace app {

struct JsonFieldStyle {
    /// Numbers rounded to float precision, so a default of 0.1f reads 0.1.
    bool floatDigits = false;
    /// Objects and components by their path; otherwise null (a reference has no default).
    bool references = true;
};

class JsonFieldWriter final : public platform::DataWriter {
  public:
    using Json = nlohmann::ordered_json;
    explicit JsonFieldWriter(Json& out, JsonFieldStyle style = {}) : out_(out), style_(style) {}

    void writeNull() override { out_ = nullptr; }
    void writeBool(bool v) override { out_ = v; }
    void writeInteger(long long v) override { out_ = v; }
    void writeNumber(double v) override { out_ = number(v); }
    void writeString(std::string_view v) override { out_ = std::string(v); }
    void writeVector(const float* v, int count) override;
    void writeColor(const platform::Color& c) override;
    void writeList(size_t count, const std::function<void(DataWriter&, size_t)>& element) override;
    void writeRecord(const platform::FieldList& fields, const void* record) override;
    void writeObject(const platform::Object* o) override;
    void writeComponent(const platform::Component* c) override;

  private:
    /// NaN and infinities become null.
    Json number(double v) const;

    Json& out_;
    JsonFieldStyle style_;
};

}  // namespace app
