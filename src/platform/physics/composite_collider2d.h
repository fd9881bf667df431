#pragma once
// The merged shape of the box and polygon colliders at or below its object that have
// usedByComposite set (each feeds the nearest composite above it). Overlapping or touching
// sources become one outline; holes are paths of their own. The sources make no shapes of
// their own: contacts report the composite.
#include "platform/physics/collider2d.h"

namespace platform {

class CompositeCollider2D : public ColliderBehaviour<CompositeCollider2D> {
  public:
    ColliderKind kind() const override { return ColliderKind::Composite; }

    /// The merged outlines in this object's local coordinates (offset applied): outer ones
    /// counter-clockwise, holes clockwise. Computed from the current sources on demand.
    int pathCount() const;
    std::vector<Vec2> path(int i) const;  ///< empty for an index out of range
    const geometry::Paths& paths() const;

    /// The enabled sources on active objects that feed this composite, depth first.
    std::vector<Collider2D*> sources() const;

    void worldShapes(geometry::ShapeSet& out) const override;
    void shapeKey(std::vector<float>& key) const override;

    static void declare(Declaration<CompositeCollider2D>& d) { declareCommon(d); }

  private:
    /// Sources' outlines in this object's local space, offset applied.
    geometry::Paths sourceOutlines() const;
    mutable geometry::Paths cachedInput_;
    mutable geometry::Paths cachedPaths_;
    mutable bool cached_ = false;
};

}  // namespace platform
