// Copies of templates: the whole tree, every component and field, with references inside
// the tree pointing to the copy's own parts.
#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace platform {

// Pairs pile up unsorted while the tree is cloned, and seal() then sorts them by original so that
// lookups can use binary search. Mapping before seal() could miss entries that are present.
class TreeCopy : public CopyContext {
  public:
    void addObject(const Object* from, Object* to) { objects_.push_back({from, to}); }
    void addComponent(const Component* from, Component* to) { components_.push_back({from, to}); }
    void seal() {
        std::sort(objects_.begin(), objects_.end());
        std::sort(components_.begin(), components_.end());
    }
    Object* mapObject(const Object* original) const override { return lookup(objects_, original); }
    Component* mapComponent(const Component* original) const override {
        return lookup(components_, original);
    }
    const std::vector<std::pair<const Component*, Component*>>& components() const {
        return components_;
    }

  private:
    // Returns null both for a null key and for an original outside the copied tree, because
    // lower_bound then stops at another pair or at the end.
    template <class T>
    static T* lookup(const std::vector<std::pair<const T*, T*>>& v, const T* key) {
        if (!key) return nullptr;
        auto it = std::lower_bound(v.begin(), v.end(), std::pair<const T*, T*>{key, nullptr});
        return it != v.end() && it->first == key ? it->second : nullptr;
    }
    std::vector<std::pair<const Object*, Object*>> objects_;
    std::vector<std::pair<const Component*, Component*>> components_;
};

// Builds objects and default-constructed components only, parents before children. Field values
// wait for copyTree, since a field may refer to a part of the tree that has not been cloned yet.
Object& Engine::cloneTree(const Object& original, Object* parent, TreeCopy& copy, bool asTemplate) {
    Object& o = makeObject(original.name_, nullptr, asTemplate);
    o.tag_ = original.tag_;
    if (o.tag_ != "Untagged") tagChanged(o, "Untagged");
    o.layer_ = original.layer_;
    o.activeSelf_ = original.activeSelf_;
    // Parenting comes before the local position, rotation and scale are written, so those values
    // end up exactly as in the original.
    if (parent) o.setParent(parent, false);
    o.transform_.setLocalPosition(original.transform_.localPosition());
    o.transform_.setLocalRotation(original.transform_.localRotation());
    o.transform_.setLocalScale(original.transform_.localScale());
    copy.addObject(&original, &o);
    for (const auto& c : original.components_) {
        const ClassInfo& info = c->classInfo();
        if (c->removed_) continue;
        std::unique_ptr<Component> made = info.create ? info.create() : nullptr;
        const Component& from = *c;
        const Component* to = made.get();
        // The exact types are compared because a class that reports its base's ClassInfo would
        // otherwise be copied as a plain base object, losing its own part.
        if (!to || typeid(*to) != typeid(from)) {
            // Never a silent gap or a look-alike in the copy: the class must be fixed.
            log::error("copy of \"" + original.name_ + "\": its " + readableTypeName(typeid(from)) +
                       (made ? " would be copied as " + info.name + "; left out"
                             : " has no default constructor and is left out"));
            continue;
        }
        made->enabled_ = c->enabled_;
        // The pair is recorded before ownership moves to the object; moving the unique_ptr leaves
        // the component at the same address, so the pointer stays good.
        copy.addComponent(c.get(), made.get());
        o.addComponent(std::move(made));
    }
    for (const Object* child : original.children_) cloneTree(*child, &o, copy, asTemplate);
    return o;
}

Object& Engine::copyTree(const Object& original, Object* parent, bool asTemplate) {
    ActivationBatch batch(*this);
    TreeCopy copy;
    Object& root = cloneTree(original, parent, copy, asTemplate);
    copy.seal();
    // By now each copied part has its pair, so references between siblings or back up to a parent
    // can be mapped whatever order they were cloned in.
    for (const auto& [from, to] : copy.components()) {
        const ClassInfo& info = from->classInfo();
        info.fields.copyAll(info.self(const_cast<Component&>(*from)), info.self(*to), copy);
    }
    // Runs after the fields are filled in. A template copy is not activated here at all.
    if (!asTemplate) activateOrDefer(root);
    return root;
}

Object& Engine::instantiate(const Object& original, Object* parent) {
    return copyTree(original, parent, false);
}

Object& Engine::copyAsTemplate(const Object& original, Object* templateParent) {
    return copyTree(original, templateParent, true);
}

// The batch opened here outlasts the one inside copyTree, so it is still open while the pose is
// set. Position and rotation replace the root's cloned ones; the scale and the children's local
// transforms stay as copied.
Object& Engine::instantiate(const Object& original, Vec3 position, Quat rotation, Object* parent) {
    ActivationBatch batch(*this);
    Object& root = instantiate(original, parent);
    root.transform().setPosition(position);
    root.transform().setRotation(rotation);
    return root;
}

}  // namespace platform
