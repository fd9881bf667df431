#pragma once
// Bookkeeping the physics world keeps inside its components. Only the world reads or writes
// these; they name Box2D types without including Box2D.
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/math.h"

class b2Body;
class b2Fixture;

namespace platform {

class PhysicsWorld;
class Collider2D;
class Rigidbody2D;
class CompositeCollider2D;

namespace detail {

struct PhysicsAccess;

/// What a body last saw of its component's fields, to notice changes.
struct BodySettings {
    int bodyType = -1;
    float mass = 0, gravityScale = 0, linearDrag = 0;
    bool fixedRotation = false, continuous = false;
    bool operator==(const BodySettings&) const = default;
};

struct BodyLink {
    PhysicsWorld* world = nullptr;
    b2Body* body = nullptr;
    size_t index = 0;              ///< place in the world's body list
    std::uint64_t chainStamp = 0;  ///< transform stamps from the object to its root
    Vec3 scale{1, 1, 1};           ///< world scale its colliders were built for
    BodySettings settings;
    std::optional<Vec2> moveTarget;  ///< movePosition() owed to the next step
    Vec2 velocityBeforeMove;
    Vec2 pendingVelocity;                ///< velocity set while there is no body yet
    std::vector<Collider2D*> colliders;  ///< colliders riding on it
    Vec2 lastPosition;                   ///< where the body was last synced with its object
    float lastAngle = 0;                 ///< radians
    bool dying = false;                  ///< being removed; colliders look past it
};

enum class ColliderRole { None, Own, Source };

struct ColliderLink {
    PhysicsWorld* world = nullptr;
    ColliderRole role = ColliderRole::None;
    std::uint32_t serial = 0;
    size_t index = 0;                  ///< place in the world's collider list
    Rigidbody2D* rigidbody = nullptr;  ///< the body it is attached to, or null
    b2Body* body = nullptr;            ///< the Box2D body its fixtures live on
    bool ownsBody = false;             ///< a static body of its own
    std::vector<b2Fixture*> fixtures;
    CompositeCollider2D* composite = nullptr;  ///< for a source: the composite it feeds
    std::uint64_t chainStamp = 0;              ///< stamps from its object up to the body's object
    Vec3 scale{1, 1, 1};                       ///< world scale of its own static body's object
    bool isComposite = false;                  ///< fixed at registration (safe to read while dying)
    bool wantsComposite = false;               ///< usedByComposite when its role was chosen
    int layer = -1;
    bool sensor = false;
    bool dirty = false;                ///< fixtures to rebuild at the next step
    std::vector<float> shapeKey;       ///< the fields its fixtures were built from
    std::vector<std::uint64_t> pairs;  ///< keys of contacts it takes part in
    bool warnedNotSimple = false;
};

}  // namespace detail
}  // namespace platform
