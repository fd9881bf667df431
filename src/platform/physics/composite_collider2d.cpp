/*
 * Joins the box and polygon colliders at or below its object into one shape. sources() picks the
 * members and sourceOutlines() brings their outlines into this object's local space. From there
 * paths() returns the cached union, while worldShapes() carries the separate, unmerged pieces back
 * to world space.
 */
#include "platform/physics/composite_collider2d.h"

#include "platform/core/object.h"
#include "platform/core/registry.h"

namespace platform {

namespace {

// Starts at the object itself, so a composite beside the collider wins over one further up.
const CompositeCollider2D* compositeAbove(const Object& o) {
    for (const Object* at = &o; at; at = at->parent())
        if (auto* c = at->getComponent<CompositeCollider2D>()) return c;
    return nullptr;
}

}  // namespace

std::vector<Collider2D*> CompositeCollider2D::sources() const {
    std::vector<Collider2D*> out;
    for (Collider2D* c : object().getComponentsInChildren<Collider2D>()) {
        if (!c->usedByComposite || !c->enabled()) continue;
        if (c->kind() != ColliderKind::Box && c->kind() != ColliderKind::Polygon) continue;
        // With nested composites each collider goes to the nearest one only, so no shape is merged
        // twice.
        if (compositeAbove(c->object()) == this) out.push_back(c);
    }
    return out;
}

geometry::Paths CompositeCollider2D::sourceOutlines() const {
    const geometry::Frame frame = geometry::Frame::of(transform());
    geometry::Paths out;
    geometry::ShapeSet shapes;
    for (Collider2D* s : sources()) {
        // worldShapes() appends, so without this the pieces of earlier sources would be added
        // again.
        shapes.clear();
        s->worldShapes(shapes);
        for (auto& piece : shapes.polygons) {
            // For a composite at (10, 0), unturned and unscaled, with offset (0, 1), the world
            // point (11, 2) becomes (1, 3).
            for (Vec2& p : piece) p = frame.inverse(p) + offset;
            out.push_back(std::move(piece));
        }
    }
    return out;
}

const geometry::Paths& CompositeCollider2D::paths() const {
    geometry::Paths input = sourceOutlines();
    // The outlines are gathered anew on each call, and only the union is saved while they compare
    // equal. The cached_ flag sets an empty input apart from one never computed.
    if (!cached_ || input != cachedInput_) {
        cachedPaths_ = geometry::unionOutlines(input);
        cachedInput_ = std::move(input);
        cached_ = true;
    }
    return cachedPaths_;
}

int CompositeCollider2D::pathCount() const {
    return static_cast<int>(paths().size());
}

// Returns a copy, and an empty path for an index out of range.
std::vector<Vec2> CompositeCollider2D::path(int i) const {
    const geometry::Paths& all = paths();
    return i >= 0 && i < static_cast<int>(all.size()) ? all[static_cast<size_t>(i)]
                                                      : std::vector<Vec2>{};
}

void CompositeCollider2D::worldShapes(geometry::ShapeSet& out) const {
    const geometry::Frame frame = geometry::Frame::of(transform());
    for (auto& piece : sourceOutlines()) {
        // Undoes the inverse from sourceOutlines(), so the net change to each source is this
        // composite's offset.
        for (Vec2& p : piece) p = frame.apply(p);
        out.polygons.push_back(std::move(piece));
    }
}

void CompositeCollider2D::shapeKey(std::vector<float>& key) const {
    key.assign({offset.x, offset.y});
}

}  // namespace platform

QUIVER_REGISTER_COMPONENT(platform::CompositeCollider2D)
