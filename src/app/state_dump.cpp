#include "app/state_dump.h"

#include <cmath>

#include "platform/core/class_info.h"
#include "platform/core/component.h"
#include "platform/core/log.h"
#include "platform/scene/object_paths.h"
#include "platform/ui/label.h"

namespace app {
namespace {

using Json = nlohmann::ordered_json;

// A number that JSON can hold: NaN and infinities become null.
Json number(double v) {
    return std::isfinite(v) ? Json(v) : Json(nullptr);
}

class JsonWriter : public platform::DataWriter {
  public:
    explicit JsonWriter(Json& out) : out_(out) {}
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
            JsonWriter w(item);
            element(w, i);
            out_.push_back(std::move(item));
        }
    }
    void writeRecord(const platform::FieldList& fields, const void* record) override {
        out_ = Json::object();
        for (const auto& f : fields.fields) {
            JsonWriter w(out_[f.name]);
            f.codec.write(w, f.address(const_cast<void*>(record)));
        }
    }
    void writeObject(const platform::Object* o) override {
        out_ = o ? Json(platform::pathOf(*o)) : Json(nullptr);
    }
    void writeComponent(const platform::Component* c) override {
        if (!c) {
            out_ = nullptr;
            return;
        }
        out_ = platform::pathOf(c->object()) + ":" + c->classInfo().name;
    }

  private:
    Json& out_;
};

Json componentOf(const platform::Component& c) {
    const platform::ClassInfo& info = c.classInfo();
    Json j = {{"type", info.name}, {"enabled", c.enabled()}};
    Json fields = Json::object();
    auto& component = const_cast<platform::Component&>(c);
    void* self = info.self(component);
    for (const auto& f : info.fields.fields) {
        JsonWriter w(fields[f.name]);
        f.codec.write(w, f.address(self));
    }
    j["fields"] = std::move(fields);
    return j;
}

Json objectOf(const platform::Object& o) {
    const platform::Vec3 p = o.transform().position();
    Json j = {{"path", platform::pathOf(o)},
              {"name", o.name()},
              {"tag", o.tag()},
              {"active", o.activeInHierarchy()},
              {"position", Json::array({number(p.x), number(p.y), number(p.z)})}};
    Json components = Json::array();
    for (const auto& c : o.components())
        if (!c->removed()) components.push_back(componentOf(*c));
    j["components"] = std::move(components);
    if (const auto* label = o.getComponent<platform::Label>()) j["text"] = label->text;
    return j;
}

}  // namespace

nlohmann::ordered_json stateOf(const platform::Engine& engine) {
    const platform::Time& t = engine.time();
    Json objects = Json::array();
    for (const auto& o : engine.objects())
        if (o->activeInHierarchy() && !o->removalRequested()) objects.push_back(objectOf(*o));
    return Json{{"frame", t.frameCount},
                {"time", number(t.time)},
                {"unscaledTime", number(t.unscaledTime)},
                {"scene", engine.activeSceneIndex()},
                {"objects", std::move(objects)}};
}

bool StateDumper::open(const std::string& path, std::optional<double> every, std::string& error) {
    out_.open(path, std::ios::binary | std::ios::trunc);
    if (!out_) {
        error = "--dump-state: cannot write \"" + path + "\"";
        return false;
    }
    path_ = path;
    every_ = every;
    next_ = every ? *every : 0;
    return true;
}

void StateDumper::afterFrame(const platform::Engine& engine) {
    if (!out_.is_open() || !every_) return;
    if (engine.time().time < next_ - 1e-9) return;
    write(engine);
    while (next_ <= engine.time().time + 1e-9) next_ += *every_;
}

bool StateDumper::finish(const platform::Engine& engine) {
    if (!out_.is_open()) return true;
    write(engine);
    out_.close();
    if (out_.fail()) {
        platform::log::error("cannot write the state dump \"" + path_ + "\"");
        return false;
    }
    return true;
}

void StateDumper::write(const platform::Engine& engine) {
    out_ << stateOf(engine).dump() << '\n';
}

}  // namespace app
