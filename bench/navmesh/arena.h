#pragma once
// The measured arena: 20 x 12 units, 30 box obstacles, N chasers of radius 0.2 heading for a
// point that moves every physics step.
#include <vector>

#include "platform/navmesh/nav_mesh_agent.h"
#include "testkit/test_engine.h"

namespace navbench {

inline constexpr float kStep = 0.02f;

/// Where the chased point is at physics step `step`: a loop through the arena.
platform::Vec2 heroAt(long step);
/// N spawn points spread over the arena (fixed seed).
std::vector<platform::Vec2> spawnPoints(int n);

/// Adds a ground with a Surface2DBaker over 30 box colliders to the engine.
void buildArena(platform::Engine& e, float cellSize);
/// Adds n agents at the spawn points; with `withColliders` each also gets a box collider and
/// a chaser component that sets its destination every physics step.
std::vector<platform::NavMeshAgent*> addAgents(platform::Engine& e, int n,
                                               platform::AvoidanceQuality quality,
                                               bool withColliders);

}  // namespace navbench
