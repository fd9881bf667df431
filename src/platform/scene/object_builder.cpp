/*
 * Turns the JSON description of an object tree into engine objects, in two passes. The first pass
 * creates objects, template copies and components, and puts each "fields" block in pending_
 * without reading it. The second, readFields, fills the fields once the tree stands, so a
 * reference can name an object that comes later in the file. The caller must run it after the
 * build and keep the JSON document alive until then, since pending_ points into it. Most mistakes
 * are reported to the error list and the build goes on, so one load shows as many problems as it
 * can.
 */
#include "platform/scene/object_builder.h"

#include <array>
#include <string_view>

#include "platform/core/registry.h"
#include "platform/scene/field_reader.h"
#include "platform/scene/template_library.h"
#include "platform/scene/tree_copy.h"

namespace platform {

namespace {
constexpr std::array kObjectKeys{"name",      "tag",        "layer",   "active",
                                 "transform", "components", "children"};
constexpr std::array kCopyKeys{"template", "overrides"};

std::string join(const std::string& parent, const std::string& name) {
    return parent.empty() ? name : parent + "/" + name;
}
}  // namespace

// Builds the top objects in file order. An entry that fails doesn't stop the ones after it.
void ObjectBuilder::buildRoots(const Json& objects) {
    Where where{file_, "", "", ""};
    if (!objects.is_array())
        return error(where, "\"objects\" must be a list of objects, not " + describeJson(objects));
    for (size_t i = 0; i < objects.size(); ++i) build(objects[i], nullptr, "", i);
}

Object* ObjectBuilder::buildRoot(const Json& object) {
    return build(object, nullptr, "", 0);
}

// Reports unknown keys without stopping the build; the caller may ignore the result. "overrides"
// is known only when the object also has "template", and gets a hint otherwise.
bool ObjectBuilder::checkKeys(const Json& j, bool copy, const Where& where) {
    bool ok = true;
    for (const auto& [key, v] : j.items()) {
        bool known = false;
        for (std::string_view k : kObjectKeys) known = known || key == k;
        for (std::string_view k : kCopyKeys) known = known || (copy && key == k);
        if (known) continue;
        std::string hint =
            !copy && key == "overrides" ? " (only copies of templates have overrides)" : "";
        error(where, "unknown key " + inQuotes(key) + hint);
        ok = false;
    }
    return ok;
}

// Builds one object and, by recursion, its children. Returns null only when the entry isn't an
// object or the object limit is passed; other mistakes are reported and a default is used. `index`
// serves messages alone.
Object* ObjectBuilder::build(const Json& j, Object* parent, const std::string& parentPath,
                             size_t index) {
    // Until the name is known, messages use the place in the list, counted from 1: index 0 under
    // "HUD" is "HUD/(object 1)".
    Where where{file_, join(parentPath, "(object " + std::to_string(index + 1) + ")"), "", ""};
    if (!j.is_object()) {
        error(where, "expected an object {...}, got " + describeJson(j));
        return nullptr;
    }
    const bool copy = j.contains("template");
    // Stays in use when the name is missing or refused, so the object and its children are still
    // built and checked.
    std::string name = "Object";
    if (j.contains("name")) {
        const Json& n = j["name"];
        if (!n.is_string() || n.get_ref<const std::string&>().empty()) {
            error(where, "\"name\" must be a non-empty string, not " + describeJson(n));
        } else if (n.get_ref<const std::string&>().find('/') != std::string::npos) {
            error(where, "the name " + inQuotes(n.get<std::string>()) +
                             " has a \"/\", which paths use between names");
        } else {
            name = n.get<std::string>();
        }
    } else if (!copy) {
        error(where, "an object needs a \"name\"");
    }
    // The error is given only for the first object past the limit; later ones return null
    // silently, so a huge file doesn't flood the list.
    if (++count_ > kMaxObjects) {
        if (count_ == kMaxObjects + 1)
            error(where, "the file has more than " + std::to_string(kMaxObjects) + " objects");
        return nullptr;
    }

    Object* o = nullptr;
    bool copyFailed = false;
    if (copy) {
        const Json& tmpl = j["template"];
        where.object =
            join(parentPath,
                 j.contains("name")
                     ? name
                     : "(copy of " + (tmpl.is_string() ? tmpl.get<std::string>() : "?") + ")");
        // If no copy comes back, a plain object takes its place below. Without a "name" it gets
        // the last part of the template's name: "enemies/Mummy" gives "Mummy".
        o = makeCopy(tmpl, parent, where);
        if (o && j.contains("name")) o->setName(name);
        // A copy that can't be made leaves an empty stand-in, so that paths through it don't
        // add errors of their own.
        if (!o && !j.contains("name") && tmpl.is_string())
            name = tmpl.get<std::string>().substr(tmpl.get<std::string>().rfind('/') + 1);
        copyFailed = !o;
    }
    if (!o) o = makePlain(name, parent);
    where.object = join(parentPath, o->name());
    if (!parent) {
        // Root objects are recorded for readFields, which resolves paths from them. onRoot runs
        // before the object's own keys, components and children are applied.
        roots_.push_back(o);
        if (onRoot) onRoot(*o);
    }
    checkKeys(j, copy, where);
    // Applied after the copy is made, so tag, layer, active and transform given here replace the
    // template's values.
    applyCommon(*o, j, where);
    if (j.contains("components")) addComponents(*o, j["components"], where);
    // Overrides come before "children" is built, so their paths reach only objects the copy
    // brought with it, not ones added in this file.
    if (copy && !copyFailed && j.contains("overrides")) addOverrides(*o, j["overrides"], where);
    if (j.contains("children")) {
        const Json& children = j["children"];
        if (!children.is_array()) {
            error(where, "\"children\" must be a list of objects, not " + describeJson(children));
        } else {
            for (size_t i = 0; i < children.size(); ++i) build(children[i], o, where.object, i);
        }
    }
    return o;
}

// Only a root depends on the mode: a live object in Play, a template otherwise. A child is created
// under its parent in either mode.
Object* ObjectBuilder::makePlain(const std::string& name, Object* parent) {
    if (parent) return &engine_.createObject(name, parent);
    return mode_ == Mode::Play ? &engine_.createObject(name) : &engine_.createTemplate(name);
}

// Returns null when no copy can be made; build then puts a plain object in its place.
Object* ObjectBuilder::makeCopy(const Json& name, Object* parent, const Where& where) {
    if (!name.is_string()) {
        error(where, "\"template\" must be a template name, not " + describeJson(name));
        return nullptr;
    }
    if (!context_.templates) {
        error(where, "templates can't be used here");
        return nullptr;
    }
    int size = 0;
    // `size` receives the number of objects the template will add, needed for the limit before
    // anything is copied.
    Object* original = context_.templates->forCopy(name.get<std::string>(), where, errors_, &size);
    if (!original) return nullptr;
    // With 3 objects counted, this one included, a template of 5 brings the count to 7.
    count_ += size - 1;  // the copy's root was counted already
    // The count stays above the limit after this error, so the objects that follow are refused in
    // build.
    if (count_ > kMaxObjects) {
        error(where,
              "the file has more than " + std::to_string(kMaxObjects) + " objects with its copies");
        return nullptr;
    }
    // Play makes a live instance; the other mode copies into a template, matching what makePlain
    // creates for roots.
    if (mode_ == Mode::Play) return &engine_.instantiate(*original, parent);
    return &copyIntoTemplate(engine_, *original, parent);
}

// Each key is optional, and a missing or invalid one leaves the object's present value alone,
// which for a copy is the template's.
void ObjectBuilder::applyCommon(Object& o, const Json& j, const Where& where) {
    if (j.contains("tag")) {
        const Json& t = j["tag"];
        if (t.is_string() && !t.get_ref<const std::string&>().empty())
            o.setTag(t.get<std::string>());
        else
            error(where, "\"tag\" must be a non-empty string, not " + describeJson(t));
    }
    if (j.contains("layer")) applyLayer(o, j["layer"], where);
    if (j.contains("active")) {
        const Json& a = j["active"];
        if (a.is_boolean())
            o.setActive(a.get<bool>());
        else
            error(where, "\"active\" must be true or false, not " + describeJson(a));
    }
    if (j.contains("transform")) applyTransform(o, j["transform"], where);
}

void ObjectBuilder::applyLayer(Object& o, const Json& v, const Where& where) {
    if (v.is_number_integer()) {
        // An unsigned value above 31 becomes 32 without a conversion, so even
        // 18446744073709551615, which doesn't fit a long long, fails the range check. The message
        // prints the number as given.
        long long n =
            v.is_number_unsigned() && v.get<unsigned long long>() > 31 ? 32 : v.get<long long>();
        if (n < 0 || n > 31) return error(where, "\"layer\" " + v.dump() + " is outside 0-31");
        return o.setLayer(static_cast<int>(n));
    }
    if (!v.is_string())
        return error(where,
                     "\"layer\" must be a number 0-31 or a layer name, not " + describeJson(v));
    const std::string& name = v.get_ref<const std::string&>();
    // Without any names loaded the message says that the names file is the problem, not the
    // spelling of this one name.
    if (!context_.layers.available())
        return error(where, "the layer " + inQuotes(name) + " is given by name, but there is no " +
                                LayerNames::kFile + " to look it up; give a number 0-31");
    auto index = context_.layers.find(name);
    if (!index)
        return error(where, "unknown layer " + inQuotes(name) + " (see " + LayerNames::kFile + ")");
    o.setLayer(*index);
}

void ObjectBuilder::applyTransform(Object& o, const Json& t, const Where& where) {
    if (!t.is_object())
        return error(where, "\"transform\" must be an object, not " + describeJson(t));
    // Only numbers and vectors are read here, so no path needs resolving and an empty list of
    // roots will do.
    std::vector<Object*> none;
    FieldScope scope{context_, none, errors_, where};
    for (const auto& [key, v] : t.items()) {
        // The prefix makes messages name the full field, such as "transform.position".
        FieldReader r(scope, v, "transform." + key);
        if (key == "position") {
            Vec3 p;
            // The reader fills the three floats from x onward. A failed read leaves the object's
            // position untouched.
            if (r.readVector(&p.x, 3)) o.transform().setLocalPosition(p);
        } else if (key == "rotation") {
            double deg = 0;
            if (r.readNumber(deg)) o.transform().setLocalRotationZ(static_cast<float>(deg));
        } else if (key == "scale") {
            // Starts at 1 so that an axis the file leaves out keeps its size instead of collapsing
            // to 0.
            Vec3 s{1, 1, 1};
            bool ok = false;
            // One number scales all three axes: 2 gives {2, 2, 2}.
            if (v.is_number()) {
                double d = 0;
                ok = r.readNumber(d);
                s = {static_cast<float>(d), static_cast<float>(d), static_cast<float>(d)};
            } else if (v.is_array() && v.size() == 2) {
                ok = r.readVector(&s.x, 2);  // a 2D scale leaves z at 1
            } else {
                ok = r.readVector(&s.x, 3);
            }
            if (ok) o.transform().setLocalScale(s);
        } else {
            error(where, "unknown key " + inQuotes(key) +
                             " in \"transform\" (its keys: position, rotation, scale)");
        }
    }
}

// Creates and attaches the listed components but leaves their fields for readFields. A bad entry
// is skipped and the rest still go on.
void ObjectBuilder::addComponents(Object& o, const Json& list, const Where& where) {
    if (!list.is_array())
        return error(where, "\"components\" must be a list, not " + describeJson(list));
    for (size_t i = 0; i < list.size(); ++i) {
        const Json& c = list[i];
        Where at = where;
        // Stands in for the type name in messages until that is known: the second entry is
        // "(component 2)".
        at.component = "(component " + std::to_string(i + 1) + ")";
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
            error(at, "expected {\"type\": name, \"enabled\": true, \"fields\": {...}}, got " +
                          describeJson(c));
            continue;
        }
        at.component = c["type"].get<std::string>();
        const ClassInfo* info = ComponentRegistry::instance().find(at.component);
        if (!info) {
            at.component = inQuotes(at.component);
            error(at, "unknown component type");
            continue;
        }
        if (!info->create) {
            error(at, "this component can't be made from data (it has no default constructor)");
            continue;
        }
        bool enabled = true;
        const Json* fields = nullptr;
        // A wrong "enabled" or "fields" is reported, yet the component is still added: enabled
        // stays true and no fields are read. That way references to it don't fail as well.
        for (const auto& [key, v] : c.items()) {
            if (key == "type") continue;
            if (key == "enabled" && v.is_boolean()) {
                enabled = v.get<bool>();
            } else if (key == "fields" && v.is_object()) {
                fields = &v;
            } else if (key == "enabled" || key == "fields") {
                error(at, inQuotes(key) +
                              (key == "enabled" ? " must be true or false" : " must be an object") +
                              ", not " + describeJson(v));
            } else {
                error(at,
                      "unknown key " + inQuotes(key) + " (a component has: type, enabled, fields)");
            }
        }
        std::unique_ptr<Component> made = info->create();
        // Set before attaching, so addComponent already sees the state the file asks for.
        made->setEnabled(enabled);
        Component& added = o.addComponent(std::move(made));
        // Keeps the address of the component and of its JSON block, so both must outlive the wait
        // until readFields.
        if (fields) pending_.push_back({&added, fields, at});
    }
}

// Finds the component each override means and queues its fields; nothing in the copy changes until
// readFields.
void ObjectBuilder::addOverrides(Object& copy, const Json& list, const Where& where) {
    if (!list.is_array())
        return error(where, "\"overrides\" must be a list, not " + describeJson(list));
    for (const Json& e : list) {
        Where at = where;
        if (!e.is_object() || !e.contains("type") || !e["type"].is_string() ||
            !e.contains("fields") || !e["fields"].is_object()) {
            error(at,
                  "an override is {\"object\": path in the copy, \"type\": name, \"fields\": "
                  "{...}}, not " +
                      describeJson(e));
            continue;
        }
        // A missing or empty "object" means the root of the copy.
        Object* target = &copy;
        for (const auto& [key, v] : e.items()) {
            if (key == "object") {
                if (!v.is_string()) {
                    error(at, "the override's \"object\" must be a path inside the copy");
                    target = nullptr;
                } else if (!v.get_ref<const std::string&>().empty()) {
                    target = copy.find(v.get<std::string>());
                    if (!target)
                        error(at, "the copy has no object " + inQuotes(v.get<std::string>()) +
                                      " to override");
                }
            } else if (key != "type" && key != "fields") {
                error(at, "unknown key " + inQuotes(key) + " in an override");
            }
        }
        // The bad path was reported in the loop above.
        if (!target) continue;
        // Messages show the path from the file's top: "Body" in a copy at "Enemies/Mummy" becomes
        // "Enemies/Mummy/Body".
        at.object = where.object + (target == &copy ? "" : "/" + e["object"].get<std::string>());
        at.component = e["type"].get<std::string>();
        // The first component of the type that isn't removed is taken, so with two of one type the
        // second can't be reached by an override.
        Component* found = nullptr;
        for (const auto& c : target->components())
            if (!found && !c->removed() && c->classInfo().name == at.component) found = c.get();
        if (!found) {
            error(at, "the copy has no component of this type to override");
            continue;
        }
        pending_.push_back({found, &e["fields"], at});
    }
}

// The second pass, run after buildRoots or buildRoot. Blocks are read in the order they were
// queued, and a failure in one doesn't stop the next.
void ObjectBuilder::readFields() {
    for (const Pending& p : pending_) {
        const ClassInfo& info = p.component->classInfo();
        // roots_ is complete by now, so paths can lead to any object built from this file.
        FieldScope scope{context_, roots_, errors_, p.where};
        FieldReader::readFields(scope, *p.fields, info.fields, info.self(*p.component), info.name,
                                "");
    }
    // Drops the pointers into the JSON document, which the builder no longer needs after this.
    pending_.clear();
}

}  // namespace platform
