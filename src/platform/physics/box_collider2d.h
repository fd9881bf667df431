#pragma once
// A rectangle centred on the object's origin plus offset, turned and scaled with the object.
#include "platform/physics/collider2d.h"

namespace platform {

class BoxCollider2D : public ColliderBehaviour<BoxCollider2D> {
  public:
    Vec2 size{1, 1};  ///< width and height in the object's local units [> 0]

    ColliderKind kind() const override { return ColliderKind::Box; }
    /// The four corners in the object's local space, offset applied, counter-clockwise.
    geometry::Path corners() const;
    void worldShapes(geometry::ShapeSet& out) const override;
    void shapeKey(std::vector<float>& key) const override;

    static void declare(Declaration<BoxCollider2D>& d) {
        declareCommon(d);
        d.field("size", &BoxCollider2D::size, "width and height, local units")
            .unit("local units")
            .atLeast(0);
    }
};

}  // namespace platform
