#pragma once
// A rigid body in the physics world for its object and the colliders below it.
//
// The body follows the object: when code moves or turns the object, the body is placed there
// at the next physics step (a teleport, no sweep). After every step the body's position (and
// its rotation, unless fixedRotation) is written back to the object. Field changes take
// effect at the next step or at the next call below, whichever comes first.
//
// Disabling the component (or deactivating the object) takes the body out of the
// simulation: its contacts end at once, as for a disabled collider. With no PhysicsWorld
// module the component keeps its values and does nothing else.
#include "platform/core/behaviour.h"
#include "platform/physics/physics_links.h"

namespace platform {

enum class BodyType { Dynamic, Kinematic, Static };

template <>
struct EnumNames<BodyType> {
    static constexpr std::array names{"Dynamic", "Kinematic", "Static"};
};

class Rigidbody2D : public Behaviour<Rigidbody2D> {
  public:
    /// Dynamic bodies are moved by velocity, impulses and contacts; kinematic ones only by
    /// velocity and movePosition (contacts don't push them); static ones only by code.
    BodyType bodyType = BodyType::Dynamic;
    float mass = 1;             ///< kilograms, dynamic bodies [> 0]
    float gravityScale = 0;     ///< multiple of the world's gravity (which is zero by default)
    float linearDrag = 0;       ///< velocity damping per second [>= 0]
    bool fixedRotation = true;  ///< contacts never turn the body
    bool continuous =
        false;  ///< swept collision for fast dynamic bodies (costly; not for triggers)

    ~Rigidbody2D() override;

    /// Units per second, world space.
    Vec2 velocity() const;
    /// Replaces the velocity (any body type except static); takes effect at once.
    void setVelocity(Vec2 v);
    /// An instantaneous push: the velocity of a dynamic body changes by impulse / mass at
    /// once (impulse in kg·units/s). Other body types ignore it.
    void addImpulse(Vec2 impulse);
    /// Moves the body to `position` (world) during the next physics step, through contacts
    /// as its type allows; its velocity is what it was before, afterwards. Moves longer than
    /// the solver's limit per step (2 units) are teleports.
    void movePosition(Vec2 position);
    /// World position of the body (of the object while it has none).
    Vec2 position() const;
    /// World angle in degrees, counter-clockwise.
    float rotation() const;

    void onEnable() override;
    void onDisable() override;
    void onRemove() override;

    static void declare(Declaration<Rigidbody2D>& d) {
        d.field("bodyType", &Rigidbody2D::bodyType)
            .field("mass", &Rigidbody2D::mass, "kilograms")
            .unit("kg")
            .above(0)
            .field("gravityScale", &Rigidbody2D::gravityScale)
            .field("linearDrag", &Rigidbody2D::linearDrag, "per second")
            .field("fixedRotation", &Rigidbody2D::fixedRotation)
            .field("continuous", &Rigidbody2D::continuous);
    }

  private:
    friend struct detail::PhysicsAccess;
    detail::BodyLink link_;
};

}  // namespace platform
