#pragma once
// The placement of an object: local position, rotation and scale relative to its parent.
#include <cstdint>

#include "platform/core/math.h"

namespace platform {

class Object;

class Transform {
  public:
    explicit Transform(Object& owner) : owner_(owner) {}

    Object& object() const { return owner_; }

    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localScale() const { return localScale_; }
    void setLocalPosition(Vec3 p);
    void setLocalRotation(Quat q);
    void setLocalScale(Vec3 s);

    /// World placement, computed through the parents.
    Vec3 position() const;
    Quat rotation() const;
    /// World scale as the product of the scales up the hierarchy (exact for turns about z).
    Vec3 lossyScale() const;
    void setPosition(Vec3 worldPosition);
    void setRotation(Quat worldRotation);

    /// The world angle about z in degrees (the game's 2D rotation).
    float rotationZ() const { return rotation().angleZ(); }
    void setRotationZ(float degrees) { setRotation(Quat::aboutZ(degrees)); }
    float localRotationZ() const { return localRotation_.angleZ(); }
    void setLocalRotationZ(float degrees) { setLocalRotation(Quat::aboutZ(degrees)); }

    /// The object's turned x and y axes in world space.
    Vec3 right() const { return rotation().rotate({1, 0, 0}); }
    Vec3 up() const { return rotation().rotate({0, 1, 0}); }

    void translate(Vec3 worldDelta) { setPosition(position() + worldDelta); }
    Vec3 transformPoint(Vec3 local) const;
    Vec3 inverseTransformPoint(Vec3 world) const;

    /// Bumped on every change of this transform's own values (not its parents').
    std::uint32_t changeStamp() const { return changeStamp_; }

  private:
    Object& owner_;
    Vec3 localPosition_{};
    Quat localRotation_{};
    Vec3 localScale_{1, 1, 1};
    std::uint32_t changeStamp_ = 0;
};

}  // namespace platform
