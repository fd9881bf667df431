#include "app/json_field_writer.h"

#include <cmath>
#include <sstream>

#include "platform/core/class_info.h"
#include "platform/core/component.h"
#include "platform/scene/object_paths.h"

namespace app {

JsonFieldWriter::Json JsonFieldWriter::number(double v) const {
    if (!std::isfinite(v)) return nullptr;
    if (!style_.floatDigits) return v;
    std::ostringstream s;
    s.precision(7);
    s << v;
    return Json::parse(s.str());
}

void JsonFieldWriter::writeVector(const float* v, int count) {
    out_ = Json::array();
    for (int i = 0; i < count; ++i) out_.push_back(number(v[i]));
}

void JsonFieldWriter::writeColor(const platform::Color& c) {
    out_ = Json::array({number(c.r), number(c.g), number(c.b), number(c.a)});
}

void JsonFieldWriter::writeList(size_t count,
                                const std::function<void(DataWriter&, size_t)>& element) {
    out_ = Json::array();
    for (size_t i = 0; i < count; ++i) {
        Json item;
        JsonFieldWriter w(item, style_);
        element(w, i);
        out_.push_back(std::move(item));
    }
}

void JsonFieldWriter::writeRecord(const platform::FieldList& fields, const void* record) {
    out_ = Json::object();
    for (const auto& f : fields.fields) {
        JsonFieldWriter w(out_[f.name], style_);
        f.codec.write(w, f.address(const_cast<void*>(record)));
    }
}

void JsonFieldWriter::writeObject(const platform::Object* o) {
    out_ = o && style_.references ? Json(platform::pathOf(*o)) : Json(nullptr);
}

void JsonFieldWriter::writeComponent(const platform::Component* c) {
    if (!c || !style_.references) {
        out_ = nullptr;
        return;
    }
    out_ = platform::pathOf(c->object()) + ":" + c->classInfo().name;
}

}  // namespace app
