#pragma once
// A navigation agent: moves its object over the baked navigation mesh towards a destination,
// steering around obstacles and other agents (a DetourCrowd agent). It stays flat in the x-y
// plane: the object's x and y follow the agent after each navigation step (the frame loop's
// "navigation agents" step); its z, rotation and scale are never touched.
//
// Needs the NavigationWorld module in the engine. While the component is disabled (or its
// object inactive) the agent is off the crowd and its object does not move. Fields may change
// at any time; the change takes effect at the next navigation step. Moving the object's
// transform by hand moves the agent at the next navigation step: a push of less than half a
// unit keeps its path, a longer move places it anew (as warp()).
#include <array>
#include <string_view>
#include <vector>

#include "platform/core/behaviour.h"

namespace platform {

class NavigationWorld;

/// How carefully an agent steers around other agents: None ignores them (cheapest), High
/// samples the most candidate velocities (dearest).
enum class AvoidanceQuality { None, Low, Medium, Good, High };

template <>
struct EnumNames<AvoidanceQuality> {
    static constexpr std::array<std::string_view, 5> names{"None", "Low", "Medium", "Good", "High"};
};

class NavMeshAgent : public Behaviour<NavMeshAgent> {
  public:
    float speed = 3.5f;          ///< top speed, world units per second [>= 0]
    float acceleration = 8;      ///< world units per second squared [>= 0]
    float angularSpeed = 120;    ///< degrees per second; unused: 2D agents never turn
    float stoppingDistance = 0;  ///< stop this close to the destination, world units [>= 0]
    float radius = 0.5f;         ///< world units [> 0]
    float height = 2;            ///< world units [> 0]
    AvoidanceQuality avoidanceQuality = AvoidanceQuality::High;
    /// Whether the agent may turn its object / tilt it to the surface. Agents in this engine
    /// do neither in any case; the flags are kept so that game code can switch them off.
    bool updateRotation = false;
    bool updateUpAxis = false;

    /// Heads for the point on the mesh nearest `target` (depth is ignored). Returns false,
    /// with a warning the first time, while the agent is disabled or has no navigation
    /// world; the destination is still kept. A destination that barely moves (less than
    /// about half a unit from the last planned one) slides the path's end instead of
    /// planning a new path, so it is cheap to call every physics step.
    bool setDestination(Vec3 target);
    Vec3 destination() const { return destination_; }
    bool hasDestination() const { return hasDestination_; }
    /// Forgets the destination; the agent slows to a halt.
    void resetPath();

    /// A stopped agent keeps its destination but brakes and stays; releasing it resumes.
    bool isStopped() const { return stopped_; }
    void setStopped(bool stopped) { stopped_ = stopped; }

    /// Places the agent (and its object) on the mesh point nearest `position` now, dropping
    /// its velocity. False if no mesh point is within reach (the object still moves there).
    bool warp(Vec3 position);

    /// World units per second, in the x-y plane; zero while off the crowd.
    Vec3 velocity() const;
    /// Along the path to the destination, world units; 0 with no destination, infinity
    /// while the path is still being planned.
    float remainingDistance() const;
    /// On the crowd and standing on the mesh.
    bool isOnNavMesh() const;
    /// The agent's position followed by the corners of its current path (world x-y).
    std::vector<Vec2> pathCorners() const;

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onRemove() override;

    static void declare(Declaration<NavMeshAgent>& d);

  private:
    friend class NavigationWorld;
    NavigationWorld* world() const;
    void warnOnce(std::string_view what);

    Vec3 destination_{};
    bool hasDestination_ = false;
    bool stopped_ = false;
    bool warned_ = false;
    bool attached_ = false;
    int crowdIndex_ = -1;         // slot in the crowd, -1 while off it
    Vec3 plannedTarget_{};        // destination of the last full path request
    bool planned_ = false;        // a full request was made for the current destination
    bool pushedStopped_ = false;  // the crowd's request was reset for a stop or arrival
    Vec3 pushedTarget_{};         // last destination given to the crowd
    Vec2 writtenPosition_{};      // where the world last put the object
    float appliedSpeed_ = -1;     // parameters last given to the crowd
    float appliedAcceleration_ = -1;
    float appliedRadius_ = -1;
    float appliedHeight_ = -1;
    AvoidanceQuality appliedQuality_ = AvoidanceQuality::High;
};

}  // namespace platform
