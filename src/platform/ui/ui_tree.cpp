/*
 * Flattens the interface trees into one list of nodes, and works out a single object's rectangle
 * on demand. collectNodes sorts the live roots and walks each one depth first through visit, which
 * hands the rectangle and the alpha down from parent to child. layoutOf starts from the other end:
 * it climbs to the nearest root, then applies the layouts from the top down.
 */
#include "platform/ui/ui_tree.h"

#include <algorithm>

#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/joystick.h"
#include "platform/ui/rect_transform.h"

namespace platform {

namespace {
bool isTouchControl(const Object& o) {
    if (o.getComponent<Joystick>()) return true;
    const Button* b = o.getComponent<Button>();
    return b && b->touchControl;
}

void visit(Object& object, const Rect& parent, const Rect& view, float alpha, float touchAlpha,
           std::vector<UiNode>& out) {
    if (!object.activeInHierarchy()) return;
    const auto* rt = object.getComponent<RectTransform>();
    bool isRoot = object.getComponent<UIRoot>() != nullptr;
    // A root fills the view whatever its own RectTransform says. An object without an enabled
    // RectTransform passes its parent's rectangle on unchanged.
    Rect rect = isRoot ? view : (rt && rt->enabled() ? rt->layout(parent) : parent);
    // `alpha` is this call's own copy, so the fade reaches the children below but not the
    // siblings.
    if (isTouchControl(object)) alpha *= touchAlpha;
    out.push_back({&object, rect, alpha});
    for (Object* child : object.children()) {
        const auto* childRoot = child->getComponent<UIRoot>();
        if (childRoot && childRoot->enabled()) continue;  // drawn as a root of its own
        visit(*child, rect, view, alpha, touchAlpha, out);
    }
}
}  // namespace

void collectNodes(const std::vector<UIRoot*>& roots, const Rect& view, float touchAlpha,
                  std::vector<UiNode>& out) {
    out.clear();
    std::vector<UIRoot*> live;
    for (UIRoot* r : roots)
        if (r->isActiveAndEnabled()) live.push_back(r);
    // Stable, so roots with equal sortOrder keep their order in `roots`.
    std::stable_sort(live.begin(), live.end(),
                     [](const UIRoot* a, const UIRoot* b) { return a->sortOrder < b->sortOrder; });
    for (UIRoot* root : live) visit(root->object(), view, view, 1, touchAlpha, out);
}

Rect layoutOf(const Object& object) {
    std::vector<const Object*> chain;
    for (const Object* o = &object; o; o = o->parent()) {
        chain.push_back(o);
        if (o->getComponent<UIRoot>()) break;
    }
    Rect rect = viewRect(object.engine());
    // The chain runs from the object up to its root; it is walked backwards because each layout
    // needs its parent's rectangle first.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if ((*it)->getComponent<UIRoot>()) continue;
        const auto* rt = (*it)->getComponent<RectTransform>();
        if (rt && rt->enabled()) rect = rt->layout(rect);
    }
    return rect;
}

}  // namespace platform
