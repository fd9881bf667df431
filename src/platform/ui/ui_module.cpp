/*
 * Routes pointers, actions and scripted presses to the controls of the interface trees, and once a
 * frame brings hover, sticks, observer reports and the fade up to date. Lookups start from a
 * freshly built node list, parents first and topmost last; most walk it backwards so that the
 * topmost control wins. A press records its owner in pointers_, and later moves and the release go
 * to that owner whatever lies under the point by then; heldActions_ does the same for held
 * actions, by source. Owners are weak references, so a control may vanish in between and is
 * checked before use.
 */
#include "platform/ui/ui_module.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/input/input_module.h"
#include "platform/render/render_module.h"
#include "platform/ui/button.h"
#include "platform/ui/focus_group.h"
#include "platform/ui/joystick.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_paint.h"

namespace platform {

namespace {
// Time for a whole fade between 0 and 1; a fade turned round halfway takes only its remaining
// share.
constexpr float kFadeSeconds = 0.25f;

// Whatever is not Attack becomes Pause, so callers must first rule out the focus actions, as
// actionDown and actionTap do.
ButtonShortcut shortcutOf(InputAction action) {
    return action == InputAction::Attack ? ButtonShortcut::Attack : ButtonShortcut::Pause;
}
}  // namespace

UIModule::UIModule(Engine& engine)
    : engine_(engine), localization_(engine.assets(), engine.prefs()) {
    // A phrase loader that is already registered is kept.
    if (!engine.assets().hasLoader(typeid(PhraseTable))) addPhraseLoader(engine.assets());
    localization_.setChangeHandler([this] { refreshLocalizedLabels(); });
    // A single white pixel is enough: the painter stretches it over images that have no sprite but
    // need a partial fill other than horizontal.
    white_ = makeSprite(makeSolidImage(1, 1, {}), "white");
    // An engine without an input module gets one, ahead of this module in the frame.
    input_ = engine.module<InputModule>();
    if (!input_) input_ = &engine.addModule(std::make_unique<InputModule>(engine));
    input_->setListener(this);
    // Roots and sticks enabled before the module existed.
    for (const auto& o : engine.objects()) {
        for (UIRoot* root : o->getComponents<UIRoot>())
            if (root->isActiveAndEnabled()) addRoot(*root);
        for (Joystick* stick : o->getComponents<Joystick>())
            if (stick->isActiveAndEnabled()) addStick(*stick);
    }
}

UIModule::~UIModule() {
    // The engine lets its modules go in the reverse order it got them: the input module,
    // added before this one, is still there.
    input_->setListener(nullptr);
}

void UIModule::input(Engine& engine) {
    // The order counts further down: feedSticks must run before reportInput, which reads the
    // directions the sticks have just been given. The fade takes unscaled time, so slowing or
    // pausing the game does not hold it up.
    draw(engine);   // the screen layer, as soon as there is a render module
    updateHover();  // what lies under a resting mouse may have changed since it moved
    feedSticks();
    reportInput();
    updateFade(engine.time().unscaledDeltaTime);
}

void UIModule::draw(Engine& engine) {
    // Registering is all; the render module paints while it draws its screen layers.
    if (layerAdded_) return;
    if (auto* render = engine.module<RenderModule>()) {
        render->addScreenLayer(kScreenLayerOrder, [this](Canvas& c) {
            // A list of its own, not nodes_, so painting leaves the list used for input routing
            // alone.
            std::vector<UiNode> list;
            buildNodes(list);
            paintInterface(c, list, *white_);
        });
        // Set only once a render module was found; until then each frame tries again, and
        // afterwards the layer is not added twice.
        layerAdded_ = true;
    }
}

// ---- Interface trees ------------------------------------------------------------------

void UIModule::addRoot(UIRoot& root) {
    // Removing first keeps a single entry per root, so adding one twice is harmless.
    removeRoot(root);
    roots_.emplace_back(&root);
}

void UIModule::removeRoot(UIRoot& root) {
    // Sweeps out references to destroyed roots on the way.
    std::erase_if(roots_, [&](const Ref<UIRoot>& r) { return !r || r.get() == &root; });
}

// Null when the engine has no interface module, so callers must check.
Localization* Localization::of(Engine& engine) {
    auto* ui = engine.module<UIModule>();
    return ui ? &ui->localization() : nullptr;
}

void UIModule::addStick(Joystick& stick) {
    // A stick added again moves to the back, which matters to reportInput: it reports the first
    // live stick of each role.
    removeStick(stick);
    sticks_.emplace_back(&stick);
}

void UIModule::removeStick(Joystick& stick) {
    std::erase_if(sticks_, [&](const Ref<Joystick>& s) { return !s || s.get() == &stick; });
}

const std::vector<UiNode>& UIModule::nodes() {
    // Rebuilt on every use: a bound method may have shown, hidden or moved anything since.
    buildNodes(nodes_);
    // The reference is to a shared member that the next call refills, so don't call this again,
    // even indirectly, while walking the result.
    return nodes_;
}

void UIModule::buildNodes(std::vector<UiNode>& out) const {
    std::vector<UIRoot*> live;
    for (const auto& r : roots_)
        if (r) live.push_back(r.get());
    collectNodes(live, viewRect(engine_), touchAlpha_, out);
}

// ---- Pointer routing ------------------------------------------------------------------

UIModule::Picked UIModule::pick(Vec2 point, bool finger) {
    // Looks through all pointers that are down, the mouse included: a control serves one at a
    // time.
    auto heldByAFinger = [this](const Component* c) {
        for (const auto& [key, p] : pointers_)
            if (p.owner.get() == c) return true;
        return false;
    };
    const auto& list = nodes();
    // First pass, topmost element first. An object's own controls are asked before its image, so a
    // button on a raycast panel still gets its press.
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        Placement where{it->rect, viewRect(engine_)};
        for (const auto& c : it->object->components()) {
            auto* target = dynamic_cast<PointerTarget*>(c.get());
            if (!target || !c->enabled() || c->removed()) continue;
            Hit hit = target->hitTest(point, where);
            if (hit == Hit::Take && !heldByAFinger(c.get())) return {c.get(), true};
            // Swallows the pointer without an owner. A second finger on a button that is already
            // held ends here as {nullptr, true}, so it neither presses the button again nor falls
            // through to what lies below.
            if (hit != Hit::None) return {nullptr, true};
        }
        const auto* image = it->object->getComponent<UIImage>();
        if (image && image->enabled() && image->raycastTarget && it->rect.contains(point))
            return {nullptr, true};
    }
    if (!finger) return {};
    // Second pass, reached only when the finger hit no control and no panel: a control may still
    // claim a touch outside its own area.
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        Placement where{it->rect, viewRect(engine_)};
        for (const auto& c : it->object->components()) {
            auto* target = dynamic_cast<PointerTarget*>(c.get());
            if (target && c->enabled() && !c->removed() && !heldByAFinger(c.get()) &&
                target->catchesStrayTouch(point, where))
                return {c.get(), true};
        }
    }
    return {};
}

void UIModule::updateHover() {
    Button* now = nullptr;
    // Without a hover point `now` stays null, which unmarks the last button. A button held by a
    // finger has no free owner to offer, so it is not hovered either.
    if (hoverPoint_) now = dynamic_cast<Button*>(pick(*hoverPoint_, false).owner);
    if (now == hovered_.get()) return;
    if (Button* before = hovered_.get()) before->setHovered(false);
    hovered_ = Ref<Button>(now);
    if (now) now->setHovered(true);
}

void UIModule::pointerDown(PointerId key, Vec2 point) {
    if (key == kMousePointer) {
        hoverPoint_.reset();  // held, the button shows its press instead
        updateHover();
    }
    // A second press without a release in between cancels the first, so its owner is not left
    // held.
    if (pointers_.count(key)) pointerUp(key, point, true);
    const Picked picked = pick(point, key != kMousePointer);
    Component* owner = picked.owner;
    // Recorded even without an owner: mouseOffInterface and reportMouse need to know whether the
    // press began on the interface.
    pointers_[key] = {owner, point, picked.onInterface};
    if (!owner) return;
    auto* target = dynamic_cast<PointerTarget*>(owner);
    target->pointerDown(point, {layoutOf(owner->object()), viewRect(engine_)});
}

std::optional<InputModule::Mouse> UIModule::mouseOffInterface(InputStick which) {
    const auto mouse = input_->mouseLeads(which);
    if (!mouse) return std::nullopt;
    // While held, only the place of the press counts. A drag begun over the world stays valid as
    // it crosses a button, and one begun on a button stays excluded after leaving it. A held mouse
    // with no entry, as after cancelPointers, is excluded too.
    if (mouse->held) {
        auto it = pointers_.find(kMousePointer);
        if (it == pointers_.end() || it->second.onInterface) return std::nullopt;
        return mouse;
    }
    if (pick(mouse->point, false).onInterface) return std::nullopt;
    return mouse;
}

void UIModule::pointerMove(PointerId key, Vec2 point) {
    auto it = pointers_.find(key);
    // A finger that is not down has nothing to move; only the mouse can hover.
    if (it == pointers_.end()) {
        if (key == kMousePointer) {  // the mouse moving with its button up
            hoverPoint_ = point;
            updateHover();
        }
        return;
    }
    it->second.position = point;
    if (Component* owner = it->second.owner.get())
        dynamic_cast<PointerTarget*>(owner)->pointerMove(
            point, {layoutOf(owner->object()), viewRect(engine_)});
}

void UIModule::pointerUp(PointerId key, Vec2 point, bool cancelled) {
    auto it = pointers_.find(key);
    if (it == pointers_.end()) return;
    // Copied and erased before the owner is told, since its handler may itself change pointers_.
    Ref<Component> owner = it->second.owner;
    pointers_.erase(it);
    if (key == kMousePointer && !cancelled) hoverPoint_ = point;  // it rests where it let go
    if (!owner) return;
    // The cast cannot fail: pick only hands out components that already passed it.
    dynamic_cast<PointerTarget*>(owner.get())
        ->pointerUp(point, {layoutOf(owner->object()), viewRect(engine_)}, cancelled);
}

void UIModule::cancelPointers() {
    hoverPoint_.reset();
    updateHover();
    // Starts from begin() each round because a release handler may change the map; pointerUp
    // erases the entry first, so the loop moves on.
    while (!pointers_.empty()) {
        auto [key, p] = *pointers_.begin();
        pointerUp(key, p.position, true);
    }
}

void UIModule::dropHiddenOwners() {
    // A release handler may change the fingers (a button that resets the input): keys first.
    std::vector<PointerId> keys;
    for (const auto& [key, p] : pointers_) keys.push_back(key);
    for (const PointerId& key : keys) {
        auto it = pointers_.find(key);
        // The handler of an earlier key may have removed this one.
        if (it == pointers_.end()) continue;
        Ref<Component> owner = it->second.owner;
        // A destroyed owner needs no release, and an active one keeps its finger.
        if (!owner || owner->isActiveAndEnabled()) continue;
        const Vec2 at = it->second.position;
        it->second.owner.reset();  // the finger stays spent until it comes up
        dynamic_cast<PointerTarget*>(owner.get())
            ->pointerUp(at, {layoutOf(owner->object()), viewRect(engine_)}, true);
    }
}

// ---- Actions and named controls -------------------------------------------------------

Button* UIModule::shortcutButton(ButtonShortcut shortcut) {
    // The topmost enabled, interactable button wins. Unlike in listening(), a panel over the whole
    // view does not end the search.
    const auto& list = nodes();
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        for (Button* b : it->object->getComponents<Button>())
            if (b->enabled() && b->interactable && b->shortcut == shortcut) return b;
    return nullptr;
}

bool UIModule::actionDown(InputAction action, InputSource source) {
    if (action != InputAction::Attack && action != InputAction::Pause) return false;
    // A repeated press from a source whose button still exists is taken but not passed on. If that
    // button was destroyed, the search below finds another.
    if (auto it = heldActions_.find(source); it != heldActions_.end() && it->second) return true;
    Button* b = shortcutButton(shortcutOf(action));
    if (!b) return false;
    heldActions_[source] = Ref<Button>(b);
    b->press(source);
    return true;
}

void UIModule::actionUp(InputAction, InputSource source, bool completed) {
    // Matched by source alone; the action is not needed, as each source holds at most one button.
    auto it = heldActions_.find(source);
    if (it == heldActions_.end()) return;
    Ref<Button> b = it->second;
    heldActions_.erase(it);
    if (b) b->release(source, completed);
}

void UIModule::actionTap(InputAction action, InputSource source) {
    // These two end here even when no button has the shortcut, so they don't reach the focus group
    // as a submit.
    if (action == InputAction::Attack || action == InputAction::Pause) {
        if (Button* b = shortcutButton(shortcutOf(action))) b->click(source);
        return;
    }
    FocusGroup* group = topFocusGroup();
    if (!group) return;
    switch (action) {
        case InputAction::FocusLeft:
            return group->move({-1, 0});
        case InputAction::FocusRight:
            // Up is negative y, as in the view's coordinates, where y grows downwards.
            return group->move({1, 0});
        case InputAction::FocusUp:
            return group->move({0, -1});
        case InputAction::FocusDown:
            return group->move({0, 1});
        default:
            return group->submit(source);
    }
}

UIModule::Listening UIModule::listening() {
    const auto& list = nodes();
    const Rect view = viewRect(engine_);
    Listening out;
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        // The first group met from the top is kept, but the walk goes on, since a move stick may
        // lie further down.
        if (auto* g = it->object->getComponent<FocusGroup>(); g && g->enabled() && !out.group)
            out.group = g;
        if (const auto* j = it->object->getComponent<Joystick>();
            j && j->enabled() && j->role == JoystickRole::Move)
            out.moveStick = true;
        // A panel over the whole view (a pause or game-over screen) shields the keys from
        // what lies under it, as it shields touches.
        const auto* image = it->object->getComponent<UIImage>();
        // Tested after the object's own group and stick, so a full-view panel can carry the group
        // that hears the keys. In a 1280 by 720 view at 0,0 a panel of that size stops the walk;
        // one 1200 wide does not.
        if (image && image->enabled() && image->raycastTarget && it->rect.x <= view.x &&
            it->rect.y <= view.y && it->rect.w >= view.w && it->rect.h >= view.h)
            break;
    }
    return out;
}

FocusClaim UIModule::focusClaim() {
    const Listening l = listening();
    if (!l.group) return {};
    // The hero's stick in reach means play: the left stick stays the hero's and A the
    // attack, unless the player has already shown the focus with the focus keys.
    return {!l.moveStick, !l.moveStick || l.group->focusedObject() != nullptr};
}

template <class T>
T* UIModule::findNamed(std::string_view name) {
    // Walks from the bottom up, unlike the pointer search: among objects of the same name the
    // first drawn wins, and those without an enabled T are passed over.
    for (const UiNode& n : nodes())
        if (n.object->name() == name)
            if (T* t = n.object->getComponent<T>(); t && t->enabled()) return t;
    return nullptr;
}

bool UIModule::clickNamed(std::string_view name) {
    Button* b = findNamed<Button>(name);
    if (b) b->click(kSourceScript);
    // True means that a button was found, not that the click had an effect.
    return b != nullptr;
}

bool UIModule::slideNamed(std::string_view name, float value) {
    Slider* s = findNamed<Slider>(name);
    if (s) s->setValue(value);
    return s != nullptr;
}

void UIModule::refreshLocalizedLabels() {
    // Goes through the engine's objects rather than nodes(), so labels on hidden screens change
    // language too.
    for (const auto& o : engine_.objects())
        for (LocalizedLabel* l : o->getComponents<LocalizedLabel>()) l->refresh();
}

// ---- Sticks and fading ----------------------------------------------------------------

void UIModule::feedSticks() {
    for (const Ref<Joystick>& stick : sticks_) {
        Joystick* j = stick.get();
        if (!j) continue;
        InputStick which = j->role == JoystickRole::Aim ? InputStick::Aim : InputStick::Move;
        j->setInput(input_->stick(which));
    }
}

void UIModule::reportInput() {
    InputObserver* observer = engine_.inputObserver();
    if (!observer) return;
    // Indexed by `aim`: 0 for move, 1 for aim. Further sticks of a role are skipped, or two with
    // different directions would report changes in turn every frame.
    bool seen[2] = {false, false};
    for (const Ref<Joystick>& ref : sticks_) {
        const Joystick* j = ref.get();
        if (!j) continue;
        const bool aim = j->role == JoystickRole::Aim;
        if (seen[aim]) continue;
        seen[aim] = true;
        Vec2& last = aim ? reportedAim_ : reportedMove_;
        if (j->Direction() != last) observer->stick(aim, last = j->Direction());
    }
    const Button* attack = shortcutButton(ButtonShortcut::Attack);
    // A missing attack button counts as up, so one that disappears while pressed is reported as
    // released.
    const bool down = attack && attack->pressed();
    if (down != reportedAttack_) observer->attack(reportedAttack_ = down);
    reportMouse(*observer);
}

void UIModule::reportMouse(InputObserver& observer) {
    const auto mouse = input_->mouse();
    if (!mouse) return;
    // The empty optional differs from every point, so the first known position is reported.
    if (mouse->point != reportedMouse_) observer.mouse(*(reportedMouse_ = mouse->point));
    // A press on a control is told as the click or the stick it made.
    const auto it = pointers_.find(kMousePointer);
    const bool down = mouse->held && it != pointers_.end() && !it->second.onInterface;
    if (down != reportedMouseDown_) observer.mouseButton(reportedMouseDown_ = down);
}

void UIModule::updateFade(float seconds) {
    float target = input_->gamepadInUse() ? 0.0f : 1.0f;
    float step = seconds / kFadeSeconds;
    // The clamp stops the fade exactly at its target. A frame of 0.05 s gives a step of 0.2, so 1
    // falls to 0.8 and reaches 0 after about five such frames.
    touchAlpha_ = touchAlpha_ < target ? std::min(target, touchAlpha_ + step)
                                       : std::max(target, touchAlpha_ - step);
}

}  // namespace platform
