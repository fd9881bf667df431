/*
 * Works out world placement on demand by recursing through the parents' transforms, with no cached
 * result. World setters convert their value into the parent's space and then use the local
 * setters, which bump the change stamp.
 */
#include "platform/core/transform.h"

#include "platform/core/object.h"

namespace platform {
namespace {
float safeDivide(float a, float b) {
    // An axis scaled to 0 can't be inverted; 0 stands in for an infinity or NaN.
    return b == 0 ? 0 : a / b;
}
}  // namespace

void Transform::setLocalPosition(Vec3 p) {
    localPosition_ = p;
    ++changeStamp_;
}

void Transform::setLocalRotation(Quat q) {
    localRotation_ = q;
    ++changeStamp_;
}

void Transform::setLocalScale(Vec3 s) {
    localScale_ = s;
    ++changeStamp_;
}

Vec3 Transform::transformPoint(Vec3 local) const {
    return position() + rotation().rotate(scaled(lossyScale(), local));
}

Vec3 Transform::inverseTransformPoint(Vec3 world) const {
    // Undoes transformPoint() in reverse order: move, turn, then scale. With position x 10, scale
    // 2 and no rotation, world x 14 gives (14 - 10) / 2 = 2.
    Vec3 v = rotation().inverse().rotate(world - position());
    Vec3 s = lossyScale();
    return {safeDivide(v.x, s.x), safeDivide(v.y, s.y), safeDivide(v.z, s.z)};
}

Vec3 Transform::position() const {
    const Object* parent = owner_.parent();
    return parent ? parent->transform().transformPoint(localPosition_) : localPosition_;
}

Quat Transform::rotation() const {
    const Object* parent = owner_.parent();
    return parent ? parent->transform().rotation() * localRotation_ : localRotation_;
}

Vec3 Transform::lossyScale() const {
    const Object* parent = owner_.parent();
    return parent ? scaled(parent->transform().lossyScale(), localScale_) : localScale_;
}

void Transform::setPosition(Vec3 worldPosition) {
    const Object* parent = owner_.parent();
    setLocalPosition(parent ? parent->transform().inverseTransformPoint(worldPosition)
                            : worldPosition);
}

void Transform::setRotation(Quat worldRotation) {
    const Object* parent = owner_.parent();
    // rotation() is parent times local, so the parent's inverse must go on the left to leave the
    // local part.
    setLocalRotation(parent ? parent->transform().rotation().inverse() * worldRotation
                            : worldRotation);
}

}  // namespace platform
