#pragma once
// The navigation module: bakes the scene's NavigationSurface into a Detour mesh, runs the
// DetourCrowd of every enabled NavMeshAgent, and answers path queries.
//
// When things happen:
// - The mesh is (re)baked at the first navigation step (or ensureMesh() call) after a surface
//   was enabled, disabled or removed, and after every scene load: by then the scene's objects
//   all exist, so it is never stale and never needs a hand step. A scene load drops the old
//   mesh at once. A bake that fails is logged as an error and leaves no mesh (agents stand).
// - Queries answer from the current mesh and never bake: right after a load they find
//   nothing until the first navigation step.
// - Agents join the crowd at the next navigation step after they are enabled, at their
//   object's position (or the nearest mesh point); destinations and field changes given
//   meanwhile take effect then.
// - navigation(dt) (the frame loop's "navigation agents" step) advances the crowd by the
//   frame's game time and moves the agents' objects; at time scale 0 nothing moves.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/module.h"

namespace platform {

class NavMeshAgent;
class NavigationSurface;
namespace nav {
struct WorldState;
}

class NavigationWorld : public Module {
  public:
    explicit NavigationWorld(Engine& engine);
    ~NavigationWorld() override;
    NavigationWorld(const NavigationWorld&) = delete;
    NavigationWorld& operator=(const NavigationWorld&) = delete;

    /// The world of this engine, added on first use. Don't call from inside a module hook
    /// (the engine's module list must not grow while it is being walked).
    static NavigationWorld& install(Engine& engine);

    void navigation(Engine& engine, float deltaSeconds) override;
    void sceneUnloading(Engine& engine) override;

    /// Asks for a bake at the next navigation step or query.
    void markDirty() { dirty_ = true; }
    /// Bakes now if the mesh is out of date (call only once the scene's objects exist). True
    /// if a mesh exists afterwards.
    bool ensureMesh();
    bool hasMesh() const;

    // ---- Queries (world coordinates; depth is ignored and 0 in results) -----------------
    /// The mesh point nearest `position` within `maxDistance` world units, if any.
    std::optional<Vec3> samplePosition(Vec3 position, float maxDistance);
    /// The corners of the shortest walkable path, both ends included (the end is the mesh
    /// point nearest `to`); empty when either end is off the mesh or no path exists.
    std::vector<Vec3> findPath(Vec3 from, Vec3 to);

    // ---- Debug data ----------------------------------------------------------------------
    /// Every triangle of the baked mesh on the level plane.
    std::vector<std::array<Vec2, 3>> meshTriangles() const;
    /// Each agent's position followed by its current path corners.
    std::vector<std::vector<Vec2>> agentPaths() const;
    struct BakeStats {
        int bakes = 0;            ///< bakes since the world was made
        int polygons = 0;         ///< of the current mesh
        double milliseconds = 0;  ///< real time of the last bake
    };
    BakeStats bakeStats() const { return stats_; }

  private:
    // Agents reach the crowd through these; nothing else should.
    friend class NavMeshAgent;
    void attach(NavMeshAgent& agent);
    void detach(NavMeshAgent& agent);
    bool warp(NavMeshAgent& agent, Vec3 position);
    Vec3 velocity(const NavMeshAgent& agent) const;
    float remainingDistance(const NavMeshAgent& agent) const;
    bool isOnMesh(const NavMeshAgent& agent) const;
    std::vector<Vec2> pathCorners(const NavMeshAgent& agent) const;

    void bake();
    void rebuildCrowd(int capacity, float maxRadius);
    void addToCrowd(NavMeshAgent& agent);
    void removeFromCrowd(NavMeshAgent& agent);
    void syncAgent(NavMeshAgent& agent);
    void nudge(NavMeshAgent& agent, Vec2 to);
    void syncParameters(NavMeshAgent& agent);
    void pushDestination(NavMeshAgent& agent);
    void followAgent(NavMeshAgent& agent);

    Engine& engine_;
    std::unique_ptr<nav::WorldState> state_;
    std::vector<NavMeshAgent*> agents_;
    int replansLeft_ = 0;  ///< new paths this step may still start (nav::replanBudget)
    bool dirty_ = true;
    BakeStats stats_;
};

}  // namespace platform
