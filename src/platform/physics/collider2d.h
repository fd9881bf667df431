#pragma once
// The base of every 2D collider. A collider gives its object a shape in the physics world:
// solid (collides, reports onCollisionBegin) or a trigger (overlaps, reports onTriggerBegin
// and onTriggerEnd). It rides on the nearest Rigidbody2D up its hierarchy (its own object
// first); without one it is static and follows its object when code moves it.
//
// Lifetime: the shape enters the world when the component is enabled on an active object and
// leaves it when the component is disabled, its object deactivated or removed. Leaving ends
// every contact it has at once: both sides hear onTriggerEnd before the call that disabled
// or removed it returns. Field changes (size, radius, paths, offset, isTrigger, usedByComposite)
// and the object's layer take effect at the next physics step.
//
// Contact events go to every component (enabled or not) of the collider's object and, when
// the body sits on another object, of the body's object too.
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/physics/bounds2d.h"
#include "platform/physics/geometry.h"
#include "platform/physics/physics_links.h"

namespace platform {

class Rigidbody2D;

enum class ColliderKind { Box, Circle, Polygon, Composite };

class Collider2D : public Component {
  public:
    bool isTrigger = false;  ///< a trigger overlaps others and reports begin and end
    Vec2 offset;             ///< shift of the shape in the object's local units
    /// Box and polygon only (circles ignore it): merged into the nearest CompositeCollider2D at
    /// or above its object, making no shape of its own.
    bool usedByComposite = false;

    ~Collider2D() override;

    virtual ColliderKind kind() const = 0;
    /// The world box around the shape, from the current transform and fields (works without
    /// a physics world too).
    Bounds2D bounds() const;
    /// The body this collider rides on, or null when it is static or not in a world.
    Rigidbody2D* attachedRigidbody() const;
    /// Whether the shape is in a physics world now (enabled, active, world present).
    bool inWorld() const { return link_.world != nullptr; }

    /// The shape in world space, as the physics world builds it.
    virtual void worldShapes(geometry::ShapeSet& out) const = 0;
    /// The fields the shape is made from, to notice changes between steps.
    virtual void shapeKey(std::vector<float>& key) const = 0;

    void onEnable() override;
    void onDisable() override;
    void onRemove() override;

  protected:
    /// Declares the fields every collider has; call from the derived class's declare().
    template <class T>
    static void declareCommon(Declaration<T>& d) {
        d.field("isTrigger", static_cast<bool T::*>(&Collider2D::isTrigger))
            .field("offset", static_cast<Vec2 T::*>(&Collider2D::offset))
            .field("usedByComposite", static_cast<bool T::*>(&Collider2D::usedByComposite));
    }

  private:
    friend struct detail::PhysicsAccess;
    detail::ColliderLink link_;
};

/// Gives a collider class its own declaration (as Behaviour<T> does for other components).
template <class T>
class ColliderBehaviour : public Collider2D {
  public:
    const ClassInfo& classInfo() const override { return ClassInfo::of<T>(); }
};

}  // namespace platform
