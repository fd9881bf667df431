#pragma once
// DetourCrowd driven directly, for comparison with our layer in the same run.
#include <vector>

#include "platform/navmesh/detour_handles.h"

namespace navbench {

/// The arena's mesh, baked through the same geometry the layer bakes.
platform::nav::NavMeshPtr bakeArenaMesh(float cellSize);

class RawCrowd {
  public:
    /// quality < 0: the library's defaults and a new path request every step; otherwise that
    /// avoidance level (0 Low .. 3 High) and our layer's re-planning rule.
    RawCrowd(dtNavMesh& mesh, const std::vector<platform::Vec2>& spawns, int quality);
    /// Gives every agent the target and advances the crowd by one physics step.
    void step(platform::Vec2 target);
    float meanDistanceTo(platform::Vec2 target);
    /// Where each agent stood after the last step.
    const std::vector<platform::Vec2>& positions() const { return positions_; }

  private:
    void request(int i, const float* target);

    platform::nav::QueryPtr query_;
    platform::nav::CrowdPtr crowd_;
    std::vector<int> agents_;
    std::vector<platform::Vec2> planned_;
    std::vector<platform::Vec2> positions_;
    bool defaults_;
};

}  // namespace navbench
