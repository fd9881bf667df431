/*
 * Turns the engine's live objects into JSON and appends it to a file, one line per dump. stateOf()
 * walks the objects, objectOf() describes each one, and componentOf() lets each declared field
 * write itself through a JsonFieldWriter. StateDumper decides when: open() comes first,
 * afterFrame() follows each frame, and finish() adds the closing line and reports write errors. A
 * dumper that was never opened ignores the last two calls.
 */
#include "app/state_dump.h"

#include "app/json_field_writer.h"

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

// The class info wants a mutable component to find the field addresses; the cast serves that
// alone, and the fields are only written out.
Json componentOf(const platform::Component& c) {
    const platform::ClassInfo& info = c.classInfo();
    Json j = {{"type", info.name}, {"enabled", c.enabled()}};
    Json fields = Json::object();
    auto& component = const_cast<platform::Component&>(c);
    void* self = info.self(component);
    for (const auto& f : info.fields.fields) {
        // Indexing creates the entry, and the writer fills it in place. ordered_json keeps its
        // members in a vector, so this reference is good only until the next field is added; hence
        // a new writer per field.
        JsonFieldWriter w(fields[f.name]);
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

// Inactive objects and those waiting for removal are left out, so a dump shows what is in play at
// the end of the frame.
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

// A given period must be above 0, or the loop in afterFrame() would never end. The first periodic
// line is due after one full period, not at time 0. Binary mode keeps line ends the same on every
// platform.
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

// Writes at most one line per frame, however many periods have passed. With a period of 0.5, a
// frame at 0.51 writes and moves the next dump to 1.0; if the following frame lands at 1.7, it
// writes once and the next is due at 2.0.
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
    // Stream errors stick, so this one test after closing also catches writes that failed earlier
    // in the run.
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
