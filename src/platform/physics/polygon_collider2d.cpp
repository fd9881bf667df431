/*
 * Turns local outlines into convex world-space polygons for the physics. Each path is shifted by
 * offset and split while still in local space, and only then do the pieces go through the object's
 * frame. The shape key flattens the same offset and points into plain floats.
 */
#include "platform/physics/polygon_collider2d.h"

#include <box2d/b2_settings.h>

#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/registry.h"

namespace platform {

std::vector<Vec2> PolygonCollider2D::path(int i) const {
    return i >= 0 && i < pathCount() ? paths[static_cast<size_t>(i)] : std::vector<Vec2>{};
}

bool PolygonCollider2D::localPieces(geometry::Paths& out) const {
    bool simple = true;
    for (const auto& p : paths) {
        geometry::Path shifted;
        for (Vec2 v : p) shifted.push_back(v + offset);
        // The split stands left of && so that it still runs after an earlier path has failed; the
        // other way round, later paths would add no pieces.
        simple = geometry::convexPieces(shifted, b2_maxPolygonVertices, out) && simple;
    }
    return simple;
}

void PolygonCollider2D::worldShapes(geometry::ShapeSet& out) const {
    geometry::Paths pieces;
    if (!localPieces(pieces) && !warnedNotSimple_) {
        warnedNotSimple_ = true;
        log::warning("\"" + object().name() +
                     "\": PolygonCollider2D has a path that crosses itself; its fill is rough");
    }
    const geometry::Frame f = geometry::Frame::of(transform());
    for (auto& piece : pieces) {
        for (Vec2& p : piece) p = f.apply(p);
        out.polygons.push_back(std::move(piece));
    }
}

void PolygonCollider2D::shapeKey(std::vector<float>& key) const {
    key.assign({offset.x, offset.y});
    for (const auto& p : paths) {
        // The count marks where each path ends: without it, paths of 3 and 4 points would give the
        // same key as 4 and 3 made of the same seven points.
        key.push_back(static_cast<float>(p.size()));
        for (Vec2 v : p) {
            key.push_back(v.x);
            key.push_back(v.y);
        }
    }
}

}  // namespace platform

QUIVER_REGISTER_COMPONENT(platform::PolygonCollider2D)
