/*
 * Drives DetourCrowd without the component layer, on a mesh baked from the same arena. The
 * constructor places the agents, and each step either requests a new path for an agent or drags
 * the end of its present one, then updates the crowd and copies the positions out. Agent handles,
 * last planned targets and positions share one index, the order of the spawn points.
 */
#include "raw_crowd.h"

#include "arena.h"
#include "navigation/surface_2d_baker.h"
#include "platform/navmesh/bake_geometry.h"
#include "platform/navmesh/nav_bake.h"
#include "platform/navmesh/navigation_surface.h"
#include "platform/navmesh/world_state.h"

namespace navbench {

using platform::Vec2;
using platform::nav::RcVec;
using platform::nav::toRecast;

// The engine here is temporary and only the mesh leaves the function. The obstacle blocks must
// exist while the geometry is collected, so they are removed after the bake.
platform::nav::NavMeshPtr bakeArenaMesh(float cellSize) {
    testkit::TestEngine t{kStep};
    buildArena(t.engine(), cellSize);
    platform::Object* ground = t->find("Ground");
    auto* surface = ground->getComponent<platform::NavigationSurface>();
    auto* baker = ground->getComponent<navigation::Surface2DBaker>();
    const auto blocks = baker->createObstacleBlocks();
    auto out = platform::nav::bakeNavMesh(platform::nav::collectGeometry(*surface, blocks.objects));
    baker->removeObstacleBlocks();
    // A member of a local variable isn't moved implicitly on return, hence the explicit move.
    return std::move(out.mesh);
}

RawCrowd::RawCrowd(dtNavMesh& mesh, const std::vector<Vec2>& spawns, int quality)
    : query_(dtAllocNavMeshQuery()), crowd_(dtAllocCrowd()), defaults_(quality < 0) {
    // The query and the crowd keep a pointer to the mesh without owning it, so the mesh must
    // outlive this object.
    query_->init(&mesh, 2048);
    crowd_->init(static_cast<int>(spawns.size()), 0.2f, &mesh);
    if (!defaults_) platform::nav::setAvoidanceLevels(*crowd_);
    dtCrowdAgentParams p{};
    p.radius = 0.2f;
    p.height = 2;
    p.maxAcceleration = 8;
    p.maxSpeed = 2.5f;
    p.collisionQueryRange = p.radius * platform::nav::kNeighbourRangeRadii;
    p.pathOptimizationRange = p.radius * 30;
    p.separationWeight = 2;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                    DT_CROWD_SEPARATION | DT_CROWD_OBSTACLE_AVOIDANCE;
    p.obstacleAvoidanceType = static_cast<unsigned char>(defaults_ ? 0 : quality);
    for (Vec2 s : spawns) {
        const RcVec pos = toRecast({s.x, s.y, 0});
        dtPolyRef ref = 0;
        RcVec nearest{};
        query_->findNearestPoly(pos.data(), platform::nav::kSearchExtents, crowd_->getFilter(0),
                                &ref, nearest.data());
        agents_.push_back(crowd_->addAgent(nearest.data(), &p));
        // A planned target this far out marks an agent that has never had a path; step() tests for
        // it with x > 1e8.
        planned_.push_back({1e9f, 1e9f});
    }
    positions_.resize(agents_.size());
}

void RawCrowd::request(int i, const float* target) {
    dtPolyRef ref = 0;
    RcVec nearest{};
    // The target is snapped to the nearest polygon, because a move request needs a polygon
    // reference as well as a point.
    query_->findNearestPoly(target, platform::nav::kSearchExtents, crowd_->getFilter(0), &ref,
                            nearest.data());
    crowd_->requestMoveTarget(agents_[i], ref, nearest.data());
}

void RawCrowd::step(Vec2 target) {
    const RcVec t = toRecast({target.x, target.y, 0});
    // The budget limits re-plans per step for agents that already have a path. First requests
    // don't count against it, and in defaults mode it isn't used. With a budget of 2 and five
    // agents due, the first two by index re-plan and the other three fall through to the cheaper
    // move below.
    int replans = platform::nav::replanBudget(static_cast<int>(agents_.size()));
    for (int i = 0; i < static_cast<int>(agents_.size()); ++i) {
        if (agents_[i] < 0) continue;
        const bool fresh = planned_[i].x > 1e8f;
        if (defaults_ || fresh ||
            (replans > 0 &&
             platform::distance(target, planned_[i]) > platform::nav::kReplanDistance)) {
            if (!defaults_ && !fresh) --replans;
            request(i, t.data());
            planned_[i] = target;
            continue;
        }
        dtCrowdAgent* ag = crowd_->getEditableAgent(agents_[i]);
        // Only a finished path has a corridor whose end can be dragged; an agent still waiting for
        // its path is left alone.
        if (ag->targetState != DT_CROWDAGENT_TARGET_VALID) continue;
        ag->corridor.moveTargetPosition(t.data(), query_.get(), crowd_->getFilter(0));
        // The corridor may stop short of the requested point, so the crowd's own target is read
        // back from it to keep the two in agreement.
        dtVcopy(ag->targetPos, ag->corridor.getTarget());
        ag->targetRef = ag->corridor.getLastPoly();
    }
    crowd_->update(kStep, nullptr);
    for (size_t i = 0; i < agents_.size(); ++i)
        if (agents_[i] >= 0)
            positions_[i] = platform::nav::toPlane(crowd_->getAgent(agents_[i])->npos);
}

// Uses the positions copied out by the last step, and gives 0 for an empty crowd.
float RawCrowd::meanDistanceTo(Vec2 target) {
    float sum = 0;
    for (Vec2 p : positions_) sum += platform::distance(p, target);
    return positions_.empty() ? 0 : sum / static_cast<float>(positions_.size());
}

}  // namespace navbench
