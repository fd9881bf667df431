#pragma once
// The 2D physics world (Box2D) as an engine module. Add one to the engine before the scene's
// bodies and colliders are created; without it they do nothing.
//
// Each physics step, in this order: objects that code moved or turned place their bodies and
// static colliders there; changed collider fields and layers are applied; movePosition targets
// become velocities; our own overlap pass finds triggers that meet between two non-dynamic
// bodies (Box2D pairs only bodies of which one is dynamic); Box2D steps (no gravity unless
// set); bodies write their positions back to their objects; then contact events are delivered:
// trigger ends, then trigger and collision begins. Within each group pairs come in the order
// of their first collider to enter the world, then of the second; the side that entered
// first hears it first. Nothing is ever delivered from inside Box2D. Ends caused by taking a
// collider or body away (disable, deactivate, removal) are delivered at once, in that call.
// Touching is judged on the positions a step starts from, after code has moved objects (as
// Box2D does): a body that the step itself carries into a trigger is heard at the next step.
//
// Trigger begin and end reach both sides; a collision begin reaches both sides (solid pairs
// report no end); a contact of several fixtures (a concave polygon, a composite) counts once
// per pair of colliders. Bodies never sleep, so a resting body still meets a trigger that
// appears around it.
// Triggers meet any collider (solid or trigger) unless both sides are static.
// Kinematic and static solids never collide with each other.
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/module.h"

namespace platform {

class Collider2D;
class Rigidbody2D;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vec2 point;          ///< world point where the ray enters the shape
    Vec2 normal;         ///< surface normal there
    float distance = 0;  ///< world units from the origin
};

class PhysicsWorld : public Module {
  public:
    static constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;

    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // ---- Layers (0-31) -------------------------------------------------------------------
    /// Makes two layers ignore each other (or meet again). Contacts that exist already end
    /// at the next step, with their end events; new ones begin at the next step.
    void ignoreLayerCollision(int a, int b, bool ignore = true);
    bool layersCollide(int a, int b) const;
    /// Replaces names and matrix from a layer file (see LayerTable::parse for the format).
    /// A missing or bad file is a logged error naming it; the current table stays.
    bool loadLayers(const std::filesystem::path& file);
    /// Index of a named layer, or -1 (logged) for an unknown name.
    int layerIndex(std::string_view name) const;
    const std::string& layerName(int index) const;
    /// The bits of the named layers, for queries; unknown names are logged and left out.
    std::uint32_t layerMask(std::initializer_list<std::string_view> names) const;

    /// World gravity in units per second squared; zero by default.
    void setGravity(Vec2 gravity);
    Vec2 gravity() const;

    // ---- Queries (see the shapes as of the last step or change of a collider) -----------
    /// Colliders overlapping the circle, on layers in the mask, in order of entry.
    std::vector<Collider2D*> overlapCircle(Vec2 center, float radius,
                                           std::uint32_t layerMask = kAllLayers) const;
    std::vector<Collider2D*> overlapPoint(Vec2 point, std::uint32_t layerMask = kAllLayers) const;
    /// The nearest collider the ray meets within `distance` (direction need not be unit).
    std::optional<RaycastHit2D> raycast(Vec2 origin, Vec2 direction, float distance,
                                        std::uint32_t layerMask = kAllLayers,
                                        bool hitTriggers = true) const;

    /// Bodies and colliders in the world now.
    size_t bodyCount() const;
    size_t colliderCount() const;

    void physicsStep(Engine& engine, float stepSeconds) override;

    /// Logs, once per process, that bodies and colliders found no world.
    static void warnNoWorld();

  private:
    friend class Collider2D;
    friend class Rigidbody2D;
    enum class Leave { Report, Keep, Silent };
    void addCollider(Collider2D& c);
    void removeCollider(Collider2D& c, Leave how);
    void enableBody(Rigidbody2D& rb);
    void disableBody(Rigidbody2D& rb);
    void removeBody(Rigidbody2D& rb, Leave how);
    void applySettings(Rigidbody2D& rb);

    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
