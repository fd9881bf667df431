#include "platform/scene/tree_copy.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace platform {

namespace {

class TemplateCopy : public CopyContext {
  public:
    std::vector<std::pair<const Object*, Object*>> objects;
    std::vector<std::pair<const Component*, Component*>> components;

    void seal() {
        std::sort(objects.begin(), objects.end());
        std::sort(components.begin(), components.end());
    }
    Object* mapObject(const Object* o) const override { return lookup(objects, o); }
    Component* mapComponent(const Component* c) const override { return lookup(components, c); }

  private:
    template <class T>
    static T* lookup(const std::vector<std::pair<const T*, T*>>& v, const T* key) {
        if (!key) return nullptr;
        auto it = std::lower_bound(v.begin(), v.end(), std::pair<const T*, T*>{key, nullptr});
        return it != v.end() && it->first == key ? it->second : nullptr;
    }
};

Object& cloneShape(Engine& engine, const Object& from, Object* parent, TemplateCopy& copy) {
    Object& o =
        parent ? engine.createObject(from.name(), parent) : engine.createTemplate(from.name());
    o.setTag(from.tag());
    o.setLayer(from.layer());
    o.setActive(from.activeSelf());
    o.transform().setLocalPosition(from.transform().localPosition());
    o.transform().setLocalRotation(from.transform().localRotation());
    o.transform().setLocalScale(from.transform().localScale());
    copy.objects.push_back({&from, &o});
    for (const auto& c : from.components()) {
        const ClassInfo& info = c->classInfo();
        if (!info.create || c->removed()) continue;
        std::unique_ptr<Component> made = info.create();
        made->setEnabled(c->enabled());
        copy.components.push_back({c.get(), made.get()});
        o.addComponent(std::move(made));
    }
    for (const Object* child : from.children()) cloneShape(engine, *child, &o, copy);
    return o;
}

}  // namespace

Object& copyIntoTemplate(Engine& engine, const Object& original, Object* parent) {
    TemplateCopy copy;
    Object& root = cloneShape(engine, original, parent, copy);
    copy.seal();
    for (const auto& [from, to] : copy.components) {
        const ClassInfo& info = from->classInfo();
        info.fields.copyAll(info.self(const_cast<Component&>(*from)), info.self(*to), copy);
    }
    return root;
}

int countObjects(const Object& root) {
    int n = 1;
    for (const Object* c : root.children()) n += countObjects(*c);
    return n;
}

}  // namespace platform
