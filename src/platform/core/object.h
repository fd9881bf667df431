#pragma once
// An object of a scene (or of a template): name, tag, layer, active flag, transform,
// children and components.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/field_traits.h"
#include "platform/core/transform.h"

namespace platform {

class Object : public Tracked {
  public:
    Object(Engine& engine, std::string name, bool isTemplate);
    ~Object() override;

    Engine& engine() const { return *engine_; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    const std::string& name() const { return name_; }
    void setName(std::string name);
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag);
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void setLayer(int layer);  ///< 0-31

    bool activeSelf() const { return activeSelf_; }
    /// Active itself and all its parents, and in play (templates never are).
    bool activeInHierarchy() const { return activeInHierarchy_; }
    /// Activating runs onCreate (first time) and onEnable of the enabled components of every
    /// object that becomes active in the hierarchy; deactivating runs onDisable and stops
    /// their routines.
    void setActive(bool active);

    bool isTemplate() const { return isTemplate_; }
    /// Set when a removal of this object has been requested (it takes effect at frame end).
    bool removalRequested() const { return removalRequested_; }
    /// Set on a root marked to stay in play across scene loads (Engine::keepAcrossLoads).
    bool keptAcrossLoads() const { return keptAcrossLoads_; }
    std::uint64_t serial() const { return serial_; }

    Object* parent() const { return parent_; }
    const std::vector<Object*>& children() const { return children_; }
    Object* root();
    /// Re-parents; with keepWorld the world placement stays, otherwise the local values do.
    void setParent(Object* parent, bool keepWorld = true);
    /// The first direct child with this name, or a path "a/b/c" below this object.
    Object* find(std::string_view path) const;

    template <class T, class... Args>
    T& addComponent(Args&&... args);
    /// Adds an already made component (the scene loader and copies use this).
    Component& addComponent(std::unique_ptr<Component> component);
    template <class T>
    T* getComponent() const;
    template <class T>
    std::vector<T*> getComponents() const;
    /// This object or any descendant, depth first; inactive ones only if asked.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* getComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    /// Delivers an engine event to every component (contact events use this).
    template <class F>
    void forEachComponent(F&& f) const {
        for (size_t i = 0; i < components_.size(); ++i) f(*components_[i]);
    }

  private:
    friend class Engine;
    friend class Component;
    void updateActiveInHierarchy(std::vector<Object*>& turnedOn, std::vector<Object*>& turnedOff);
    template <class T>
    void collectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

    Engine* engine_;
    Transform transform_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool isTemplate_;
    bool inPlay_ = false;
    bool removalRequested_ = false;
    bool keptAcrossLoads_ = false;
    std::uint64_t serial_ = 0;
    Object* parent_ = nullptr;
    std::vector<Object*> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

// ---- templates --------------------------------------------------------------------------

template <class T>
T* Component::getComponent() const {
    return object_->getComponent<T>();
}

template <class T, class... Args>
T& Object::addComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *c;
    addComponent(std::move(c));
    return ref;
}

template <class T>
T* Object::getComponent() const {
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->removed()) return t;
    return nullptr;
}

template <class T>
std::vector<T*> Object::getComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->removed()) out.push_back(t);
    return out;
}

template <class T>
void Object::collectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
    if (!includeInactive && !activeInHierarchy_ && !isTemplate_) return;
    if (!includeInactive && isTemplate_ && !activeSelf_) return;
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->removed()) {
            out.push_back(t);
            if (firstOnly) return;
        }
    }
    for (Object* child : children_) {
        child->collectInChildren(out, includeInactive, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}

template <class T>
T* Object::getComponentInChildren(bool includeInactive) const {
    std::vector<T*> out;
    collectInChildren(out, includeInactive, true);
    return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> Object::getComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    collectInChildren(out, includeInactive, false);
    return out;
}

template <class T>
T* Object::getComponentInParent() const {
    for (const Object* o = this; o; o = o->parent_)
        if (T* t = o->getComponent<T>()) return t;
    return nullptr;
}

// References to objects and components are remapped when they point inside a copied tree.
template <>
struct FieldTraits<Ref<Object>> {
    static void copy(const Ref<Object>& from, Ref<Object>& to, const CopyContext& ctx) {
        Object* mapped = ctx.mapObject(from.get());
        to = mapped ? Ref<Object>(mapped) : from;
    }
    static bool read(DataReader& r, Ref<Object>& v) {
        Object* o = nullptr;
        if (!r.readObject(o)) return false;
        v = Ref<Object>(o);
        return true;
    }
    static void write(DataWriter& w, const Ref<Object>& v) { w.writeObject(v.get()); }
    static FieldCodec codec() { return detail::codecOf<Ref<Object>>("object reference"); }
};

template <>
struct FieldTraits<TemplateRef> {
    static void copy(const TemplateRef& from, TemplateRef& to, const CopyContext&) { to = from; }
    static bool read(DataReader& r, TemplateRef& v) {
        Object* o = nullptr;
        if (!r.readTemplate(o)) return false;
        v.root = Ref<Object>(o);
        return true;
    }
    static void write(DataWriter& w, const TemplateRef& v) {
        if (v)
            w.writeString(v.get()->name());
        else
            w.writeNull();
    }
    static FieldCodec codec() { return detail::codecOf<TemplateRef>("template"); }
};

template <class T>
requires std::is_base_of_v<Component, T>
struct FieldTraits<Ref<T>> {
    static void copy(const Ref<T>& from, Ref<T>& to, const CopyContext& ctx) {
        Component* mapped = ctx.mapComponent(from.get());
        to = mapped ? Ref<T>(static_cast<T*>(mapped)) : from;
    }
    static bool read(DataReader& r, Ref<T>& v) {
        Component* c = nullptr;
        if (!r.readComponent(c, typeid(T).name(), &isA)) return false;
        v = Ref<T>(dynamic_cast<T*>(c));
        return true;
    }
    static void write(DataWriter& w, const Ref<T>& v) { w.writeComponent(v.get()); }
    static FieldCodec codec() { return detail::codecOf<Ref<T>>("component reference"); }

  private:
    static bool isA(const Component& x) {
        const Component* p = &x;  // through a pointer: g++ warns on a reference's null test
        return dynamic_cast<const T*>(p) != nullptr;
    }
};

}  // namespace platform
