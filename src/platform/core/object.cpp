/*
 * Implements the parts of an object that touch its tree or must be reported to the engine. Setters
 * change the object first and then notify the engine, so its handlers see the new state. Parent
 * and child links are plain pointers that setParent() keeps in step on both sides, while
 * components are owned by the object.
 */
#include "platform/core/object.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace platform {

Object::Object(Engine& engine, std::string name, bool isTemplate)
    : engine_(&engine), transform_(*this), name_(std::move(name)), isTemplate_(isTemplate) {}

Object::~Object() = default;

void Object::setName(std::string name) {
    // The old name is kept for nameChanged(), which is called even when both names are equal,
    // unlike setTag().
    std::string old = std::move(name_);
    name_ = std::move(name);
    engine_->nameChanged(*this, old);
}

void Object::setTag(std::string tag) {
    if (tag == tag_) return;
    std::string old = std::move(tag_);
    tag_ = std::move(tag);
    engine_->tagChanged(*this, old);
}

void Object::setLayer(int layer) {
    if (layer < 0 || layer > 31) {
        log::error("layer " + std::to_string(layer) + " of \"" + name_ + "\" is outside 0-31");
        return;
    }
    layer_ = layer;
}

void Object::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    engine_->objectActivationChanged(*this);
}

Object* Object::root() {
    Object* o = this;
    while (o->parent_) o = o->parent_;
    return o;
}

void Object::setParent(Object* parent, bool keepWorld) {
    if (parent == parent_) return;
    // Walks up from the new parent; meeting this object, even as the parent itself, would close a
    // loop and make root() run forever.
    for (Object* p = parent; p; p = p->parent_) {
        if (p == this) {
            log::error("\"" + name_ + "\" can't become a child of its own descendant");
            return;
        }
    }
    // World values depend on the parent chain, so they are read before the links change.
    Vec3 pos = transform_.position();
    Quat rot = transform_.rotation();
    Vec3 scale = transform_.lossyScale();
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    if (keepWorld) {
        transform_.setPosition(pos);
        transform_.setRotation(rot);
        Vec3 ps = parent_ ? parent_->transform_.lossyScale() : Vec3{1, 1, 1};
        // A parent scale of zero can't be undone, so that axis gets 0. Otherwise a world scale of
        // 6 under a parent scale of 2 becomes a local 3.
        auto div = [](float a, float b) { return b == 0 ? 0 : a / b; };
        transform_.setLocalScale({div(scale.x, ps.x), div(scale.y, ps.y), div(scale.z, ps.z)});
    }
    // The new parent may be active where the old one wasn't, or the reverse.
    engine_->objectActivationChanged(*this);
}

Object* Object::find(std::string_view path) const {
    const Object* at = this;
    while (!path.empty() && at) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Object* next = nullptr;
        // The first child with a matching name wins at each level; a later namesake isn't tried if
        // the rest of the path fails below it.
        for (const Object* c : at->children_)
            if (c->name_ == part) {
                next = c;
                break;
            }
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    // An empty path never leaves this object and yields null, not the object itself.
    return const_cast<Object*>(at == this ? nullptr : at);
}

Component& Object::addComponent(std::unique_ptr<Component> component) {
    Component& c = *component;
    // The owner is set and the component stored before the engine hears of it.
    c.object_ = this;
    components_.push_back(std::move(component));
    engine_->componentAdded(c);
    return c;
}

void Object::updateActiveInHierarchy(std::vector<Object*>& turnedOn,
                                     std::vector<Object*>& turnedOff) {
    // Uses the parent's stored flag, so parents must be updated before their children, as the
    // recursion below does.
    bool now = inPlay_ && activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    if (now != activeInHierarchy_) {
        activeInHierarchy_ = now;
        (now ? turnedOn : turnedOff).push_back(this);
    }
    for (Object* c : children_) c->updateActiveInHierarchy(turnedOn, turnedOff);
}

}  // namespace platform
