#include "platform/ui/ui_module.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/render/render_module.h"
#include "platform/ui/button.h"
#include "platform/ui/joystick.h"
#include "platform/ui/label.h"
#include "platform/ui/layout_rect.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_image.h"

namespace platform {

UIModule::UIModule(Engine& engine)
    : engine_(engine), localization_(engine.assets(), engine.prefs()) {
    if (!engine.assets().hasLoader(typeid(PhraseTable))) addPhraseLoader(engine.assets());
    localization_.setChangeHandler([this] { refreshLocalizedLabels(); });
    white_ = makeSprite(makeSolidImage(1, 1, {}), "white");
    // Roots and sticks enabled before the module existed.
    for (const auto& o : engine.objects()) {
        for (UIRoot* root : o->getComponents<UIRoot>())
            if (root->isActiveAndEnabled()) addRoot(*root);
        for (Joystick* stick : o->getComponents<Joystick>())
            if (stick->isActiveAndEnabled()) addStick(*stick);
    }
}

UIModule::~UIModule() {
    for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad.controller);
    if (controllersStarted_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void UIModule::input(Engine& engine) {
    draw(engine);  // the screen layer, as soon as there is a render module
    startDevices();
    dropHiddenOwners();
    if (SDL_WasInit(SDL_INIT_EVENTS)) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) handleEvent(e);
    }
    applyScript();
    feedSticks();
    updateFade(engine.time().unscaledDeltaTime);
}

void UIModule::draw(Engine& engine) {
    // Registering is all; the render module calls paint() while it draws its screen layers.
    if (layerAdded_) return;
    if (auto* render = engine.module<RenderModule>()) {
        render->addScreenLayer(kScreenLayerOrder, [this](Canvas& c) { paint(c); });
        layerAdded_ = true;
    }
}

// ---- Interface trees ------------------------------------------------------------------

void UIModule::addRoot(UIRoot& root) {
    removeRoot(root);
    roots_.emplace_back(&root);
}

void UIModule::removeRoot(UIRoot& root) {
    std::erase_if(roots_, [&](const Ref<UIRoot>& r) { return !r || r.get() == &root; });
}

Localization* Localization::of(Engine& engine) {
    auto* ui = engine.module<UIModule>();
    return ui ? &ui->localization() : nullptr;
}

void UIModule::addStick(Joystick& stick) {
    removeStick(stick);
    sticks_.emplace_back(&stick);
}

void UIModule::removeStick(Joystick& stick) {
    std::erase_if(sticks_, [&](const Ref<Joystick>& s) { return !s || s.get() == &stick; });
}

const std::vector<UIModule::Node>& UIModule::nodes() {
    // Rebuilt on every use: a bound method may have shown, hidden or moved anything since.
    buildNodes(nodes_);
    return nodes_;
}

void UIModule::buildNodes(std::vector<Node>& out) const {
    out.clear();
    std::vector<UIRoot*> live;
    for (const auto& r : roots_)
        if (r && r->isActiveAndEnabled()) live.push_back(r.get());
    std::stable_sort(live.begin(), live.end(),
                     [](const UIRoot* a, const UIRoot* b) { return a->sortOrder < b->sortOrder; });
    for (UIRoot* root : live) visit(root->object(), viewRect(), 1, out);
}

namespace {
bool isTouchControl(const Object& o) {
    if (o.getComponent<Joystick>()) return true;
    const Button* b = o.getComponent<Button>();
    return b && b->touchControl;
}
}  // namespace

void UIModule::visit(Object& object, const Rect& parent, float alpha,
                     std::vector<Node>& out) const {
    if (!object.activeInHierarchy()) return;
    const auto* rt = object.getComponent<RectTransform>();
    bool isRoot = object.getComponent<UIRoot>() != nullptr;
    Rect rect = isRoot ? viewRect() : (rt && rt->enabled() ? rt->layout(parent) : parent);
    if (isTouchControl(object)) alpha *= touchAlpha_;
    out.push_back({&object, rect, alpha});
    for (Object* child : object.children()) {
        const auto* childRoot = child->getComponent<UIRoot>();
        if (childRoot && childRoot->enabled()) continue;  // drawn as a root of its own
        visit(*child, rect, alpha, out);
    }
}

Rect UIModule::layoutOf(const Object& object) const {
    std::vector<const Object*> chain;
    for (const Object* o = &object; o; o = o->parent()) {
        chain.push_back(o);
        if (o->getComponent<UIRoot>()) break;
    }
    Rect rect = viewRect();
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if ((*it)->getComponent<UIRoot>()) continue;
        const auto* rt = (*it)->getComponent<RectTransform>();
        if (rt && rt->enabled()) rect = rt->layout(rect);
    }
    return rect;
}

// ---- Pointer routing ------------------------------------------------------------------

Component* UIModule::pick(Vec2 point) {
    auto heldByAFinger = [this](const Component* c) {
        for (const auto& [key, p] : pointers_)
            if (p.owner.get() == c) return true;
        return false;
    };
    const auto& list = nodes();
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        Placement where{it->rect, viewRect()};
        for (const auto& c : it->object->components()) {
            auto* target = dynamic_cast<PointerTarget*>(c.get());
            if (!target || !c->enabled() || c->removed()) continue;
            Hit hit = target->hitTest(point, where);
            if (hit == Hit::Take && !heldByAFinger(c.get())) return c.get();
            if (hit != Hit::None) return nullptr;
        }
        const auto* image = it->object->getComponent<UIImage>();
        if (image && image->enabled() && image->raycastTarget && it->rect.contains(point))
            return nullptr;
    }
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        Placement where{it->rect, viewRect()};
        for (const auto& c : it->object->components()) {
            auto* target = dynamic_cast<PointerTarget*>(c.get());
            if (target && c->enabled() && !c->removed() && !heldByAFinger(c.get()) &&
                target->catchesStrayTouch(point, where))
                return c.get();
        }
    }
    return nullptr;
}

void UIModule::pointerDown(PointerKey key, Vec2 point) {
    if (pointers_.count(key)) pointerUp(key, point, true);
    Component* owner = pick(point);
    pointers_[key] = {owner, point};
    if (!owner) return;
    auto* target = dynamic_cast<PointerTarget*>(owner);
    target->pointerDown(point, {layoutOf(owner->object()), viewRect()});
}

void UIModule::pointerMove(PointerKey key, Vec2 point) {
    auto it = pointers_.find(key);
    if (it == pointers_.end()) return;
    it->second.position = point;
    if (Component* owner = it->second.owner.get())
        dynamic_cast<PointerTarget*>(owner)->pointerMove(point,
                                                         {layoutOf(owner->object()), viewRect()});
}

void UIModule::pointerUp(PointerKey key, Vec2 point, bool cancelled) {
    auto it = pointers_.find(key);
    if (it == pointers_.end()) return;
    Ref<Component> owner = it->second.owner;
    pointers_.erase(it);
    if (!owner) return;
    dynamic_cast<PointerTarget*>(owner.get())
        ->pointerUp(point, {layoutOf(owner->object()), viewRect()}, cancelled);
}

void UIModule::dropHiddenOwners() {
    for (auto& [key, p] : pointers_) {
        Component* owner = p.owner.get();
        if (!owner || owner->isActiveAndEnabled()) continue;
        dynamic_cast<PointerTarget*>(owner)->pointerUp(
            p.position, {layoutOf(owner->object()), viewRect()}, true);
        p.owner.reset();  // the finger stays spent until it comes up
    }
}

Button* UIModule::shortcutButton(ButtonShortcut shortcut) {
    const auto& list = nodes();
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        for (Button* b : it->object->getComponents<Button>())
            if (b->enabled() && b->interactable && b->shortcut == shortcut) return b;
    return nullptr;
}

template <class T>
T* UIModule::findNamed(std::string_view name) {
    for (const Node& n : nodes())
        if (n.object->name() == name)
            if (T* t = n.object->getComponent<T>(); t && t->enabled()) return t;
    return nullptr;
}
template Button* UIModule::findNamed<Button>(std::string_view);
template Slider* UIModule::findNamed<Slider>(std::string_view);

void UIModule::refreshLocalizedLabels() {
    for (const auto& o : engine_.objects())
        for (LocalizedLabel* l : o->getComponents<LocalizedLabel>()) l->refresh();
}

}  // namespace platform
