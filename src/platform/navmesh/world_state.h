#pragma once
// The Detour objects of the navigation world (internal).
#include "platform/navmesh/detour_handles.h"

namespace platform::nav {

/// Half extents of the box searched for the mesh point nearest an agent or a destination,
/// in Recast axes (x, up, y), world units.
inline constexpr float kSearchExtents[3] = {2.0f, 4.0f, 2.0f};
/// A destination further than this from the one last planned for gets a new path; closer
/// moves slide the end of the current path along the mesh.
inline constexpr float kReplanDistance = 0.5f;
/// How far, in agent radii, an agent looks for neighbours to keep clear of (it steers by the
/// six nearest). The proximity grid behind this search is the crowd's largest single cost in
/// dense crowds; a shorter range is cheaper but changes how the waves move.
inline constexpr float kNeighbourRangeRadii = 12;

/// New paths for destinations that moved are spread over steps: at most this share of the
/// agents (and at least kMinReplansPerStep) plan anew in one step; the rest slide the end of
/// their path until their turn. A crowd chasing one hero would otherwise plan all at once
/// and stall that step. Agents without a path plan at once, whatever the budget.
inline constexpr int kReplanShare = 8;  ///< one agent in this many per step
inline constexpr int kMinReplansPerStep = 16;

inline int replanBudget(int agents) {
    return agents / kReplanShare > kMinReplansPerStep ? agents / kReplanShare : kMinReplansPerStep;
}

/// An object moved by hand less than this (a push) keeps its agent's path; a longer move
/// places the agent anew.
inline constexpr float kNudgeDistance = 0.5f;

struct WorldState {
    NavMeshPtr mesh;
    QueryPtr query;
    CrowdPtr crowd;
    int capacity = 0;
    float maxRadius = 0;

    const dtQueryFilter* filter() const { return crowd ? crowd->getFilter(0) : &defaultFilter; }
    dtQueryFilter defaultFilter;
};

/// Sets the crowd's four avoidance settings, index 0 (Low) to 3 (High).
void setAvoidanceLevels(dtCrowd& crowd);

}  // namespace platform::nav
