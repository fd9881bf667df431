#pragma once
// A circle at the object's origin plus offset. Under a non-uniform scale it stays round with
// the larger of the two scales.
#include "platform/physics/collider2d.h"

namespace platform {

class CircleCollider2D : public ColliderBehaviour<CircleCollider2D> {
  public:
    float radius = 0.5f;  ///< local units [> 0]

    ColliderKind kind() const override { return ColliderKind::Circle; }
    void worldShapes(geometry::ShapeSet& out) const override;
    void shapeKey(std::vector<float>& key) const override;

    static void declare(Declaration<CircleCollider2D>& d) {
        declareCommon(d);
        d.field("radius", &CircleCollider2D::radius, "local units").unit("local units").atLeast(0);
    }
};

}  // namespace platform
