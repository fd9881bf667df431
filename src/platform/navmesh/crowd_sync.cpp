// The crowd side of the navigation world: agents joining and leaving, their settings and
// destinations handed to DetourCrowd, and their objects following the crowd.
#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/navmesh/nav_mesh_agent.h"
#include "platform/navmesh/navigation_world.h"
#include "platform/navmesh/world_state.h"

namespace platform {

using nav::RcVec;
using nav::toPlane;
using nav::toRecast;

namespace nav {

// Fills the four avoidance slots that agentParams picks from, slot 0 the cheapest and slot 3 the
// finest. The settings are copied from slot 0 before the loop overwrites it, so fields not named
// here keep the crowd's defaults in every slot.
void setAvoidanceLevels(dtCrowd& crowd) {
    struct Level {
        unsigned char divs, rings, depth;
    };
    constexpr Level kLevels[4] = {{5, 2, 1}, {5, 2, 2}, {7, 2, 3}, {7, 3, 3}};
    dtObstacleAvoidanceParams params = *crowd.getObstacleAvoidanceParams(0);
    for (int i = 0; i < 4; ++i) {
        params.velBias = i == 0 ? 0.5f : 0.4f;
        params.adaptiveDivs = kLevels[i].divs;
        params.adaptiveRings = kLevels[i].rings;
        params.adaptiveDepth = kLevels[i].depth;
        crowd.setObstacleAvoidanceParams(i, &params);
    }
}

}  // namespace nav

namespace {

// Translates the component's fields for Detour. Radius and height are held at 0.01 or more and
// speed and acceleration at 0 or more, so a bad field value never reaches the crowd.
dtCrowdAgentParams agentParams(NavMeshAgent& a) {
    dtCrowdAgentParams p{};
    p.radius = std::max(0.01f, a.radius);
    p.height = std::max(0.01f, a.height);
    p.maxAcceleration = std::max(0.0f, a.acceleration);
    p.maxSpeed = std::max(0.0f, a.speed);
    // Both ranges scale with the radius: at radius 0.5 the path is optimized over 15 units.
    p.collisionQueryRange = p.radius * nav::kNeighbourRangeRadii;
    p.pathOptimizationRange = p.radius * 30;
    p.separationWeight = 2;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                    DT_CROWD_SEPARATION;
    // The enum is one ahead of the avoidance slots: Low (1) uses slot 0 and High (4) slot 3. None
    // has no slot and leaves the avoidance flag off, though separation still applies.
    if (a.avoidanceQuality != AvoidanceQuality::None) {
        p.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
        p.obstacleAvoidanceType =
            static_cast<unsigned char>(static_cast<int>(a.avoidanceQuality) - 1);
    }
    p.userData = &a;
    return p;
}

float planeDistance(const float* a, const float* b) {
    return distance(toPlane(a), toPlane(b));
}

}  // namespace

void NavigationWorld::attach(NavMeshAgent& agent) {
    // A second attach must not list the agent twice, or it would be synced and followed twice in a
    // step.
    if (agent.attached_) return;
    agent.attached_ = true;
    agent.crowdIndex_ = -1;
    agents_.push_back(&agent);
}

// Leaves no pointer to the agent behind, in the crowd or in agents_. Both hold raw pointers, so
// this has to run before the agent is destroyed.
void NavigationWorld::detach(NavMeshAgent& agent) {
    if (!agent.attached_) return;
    removeFromCrowd(agent);
    agent.attached_ = false;
    std::erase(agents_, &agent);
}

void NavigationWorld::rebuildCrowd(int capacity, float maxRadius) {
    state_->crowd.reset();
    // Slots belong to the crowd just freed, so they are forgotten even when there is no mesh to
    // build a new one on. syncAgent adds the agents again at the next step.
    for (NavMeshAgent* a : agents_) a->crowdIndex_ = -1;
    if (!state_->mesh) return;
    state_->crowd.reset(dtAllocCrowd());
    state_->crowd->init(capacity, maxRadius, state_->mesh.get());
    nav::setAvoidanceLevels(*state_->crowd);
    state_->capacity = capacity;
    state_->maxRadius = maxRadius;
}

// One step: grow the crowd if needed, hand over the changes made to agents, let the crowd move,
// then write positions back to the objects. Syncing has to come before the update, or changes
// would act a step late and hand-moved objects would be overwritten.
void NavigationWorld::navigation(Engine&, float deltaSeconds) {
    if (!ensureMesh()) return;
    // Starts from the current limit, so the radius never shrinks here and a rebuild happens only
    // on growth.
    float maxRadius = state_->maxRadius;
    for (const NavMeshAgent* a : agents_) maxRadius = std::max(maxRadius, a->radius);
    if (static_cast<int>(agents_.size()) > state_->capacity || maxRadius > state_->maxRadius) {
        // Capacity doubles from at least 64: with 150 agents it goes 64, 128, 256. Doubling keeps
        // rebuilds rare, which matters because each one drops every agent's path.
        int capacity = std::max(state_->capacity, 64);
        while (capacity < static_cast<int>(agents_.size())) capacity *= 2;
        rebuildCrowd(capacity, maxRadius);
    }
    // The budget is shared by all agents and refilled each step; pushDestination spends it.
    replansLeft_ = nav::replanBudget(static_cast<int>(agents_.size()));
    for (NavMeshAgent* a : agents_) syncAgent(*a);
    // With no time passing, agents still join and take new settings, but nobody moves.
    if (deltaSeconds <= 0) return;
    state_->crowd->update(deltaSeconds, nullptr);
    for (NavMeshAgent* a : agents_) followAgent(*a);
}

// Puts the agent on the nearest mesh point and moves its object there. On failure crowdIndex_
// stays negative, so syncAgent tries again at the next step.
void NavigationWorld::addToCrowd(NavMeshAgent& agent) {
    const Vec3 p = agent.transform().position();
    const RcVec pos = toRecast({p.x, p.y, 0});
    dtPolyRef ref = 0;
    RcVec nearest{};
    state_->query->findNearestPoly(pos.data(), nav::kSearchExtents, state_->filter(), &ref,
                                   nearest.data());
    // The reference stays 0 when no polygon lies within the search extents.
    if (!ref) {
        agent.warnOnce("is not near the navigation mesh; it stands still");
        return;
    }
    const dtCrowdAgentParams params = agentParams(agent);
    agent.crowdIndex_ = state_->crowd->addAgent(nearest.data(), &params);
    if (agent.crowdIndex_ < 0) return;
    // Records what the crowd was just given, so that syncParameters sees no change.
    agent.appliedSpeed_ = agent.speed;
    agent.appliedAcceleration_ = agent.acceleration;
    agent.appliedRadius_ = agent.radius;
    agent.appliedHeight_ = agent.height;
    agent.appliedQuality_ = agent.avoidanceQuality;
    // A new crowd agent has no target. These two flags say so, which makes pushDestination request
    // a path if there is a destination and skip a needless reset if there isn't.
    agent.planned_ = false;
    agent.pushedStopped_ = true;
    const Vec2 placed = toPlane(nearest.data());
    agent.transform().setPosition({placed.x, placed.y, p.z});
    // Without this record the snap onto the mesh would look like a push at the next sync.
    agent.writtenPosition_ = placed;
}

void NavigationWorld::removeFromCrowd(NavMeshAgent& agent) {
    if (agent.crowdIndex_ >= 0 && state_->crowd) state_->crowd->removeAgent(agent.crowdIndex_);
    agent.crowdIndex_ = -1;
}

// Compares the object's position with the one last written to it; a difference means something
// else moved it. Tiny differences up to 1e-4 are ignored as rounding.
void NavigationWorld::syncAgent(NavMeshAgent& agent) {
    if (agent.crowdIndex_ >= 0) {
        const Vec2 now = agent.transform().position().xy();
        const float moved = distance(now, agent.writtenPosition_);
        if (moved > nav::kNudgeDistance)
            removeFromCrowd(agent);  // put somewhere else: join again there
        else if (moved > 1e-4f)
            nudge(agent, now);
    }
    // Catches agents that have not joined yet as well as the one just removed for a long move.
    if (agent.crowdIndex_ < 0) addToCrowd(agent);
    if (agent.crowdIndex_ < 0) return;
    syncParameters(agent);
    pushDestination(agent);
}

void NavigationWorld::nudge(NavMeshAgent& agent, Vec2 to) {
    // A push (by physics or code) keeps the path: slide the agent's start along the mesh.
    dtCrowdAgent* ag = state_->crowd->getEditableAgent(agent.crowdIndex_);
    // movePosition slides along the mesh and stops at its edges, so the agent may end short of
    // `to`; followAgent then brings the object back to it.
    const RcVec p = toRecast({to.x, to.y, 0});
    if (ag->corridor.movePosition(p.data(), state_->query.get(), state_->filter()))
        dtVcopy(ag->npos, ag->corridor.getPos());
    // Marks the push as handled, so the same offset is not applied again.
    agent.writtenPosition_ = to;
}

void NavigationWorld::syncParameters(NavMeshAgent& a) {
    // Compares raw fields, not the clamped values: a radius of -1 is sent once as 0.01 and then
    // counts as applied.
    if (a.appliedSpeed_ == a.speed && a.appliedAcceleration_ == a.acceleration &&
        a.appliedRadius_ == a.radius && a.appliedHeight_ == a.height &&
        a.appliedQuality_ == a.avoidanceQuality)
        return;
    const dtCrowdAgentParams params = agentParams(a);
    state_->crowd->updateAgentParameters(a.crowdIndex_, &params);
    a.appliedSpeed_ = a.speed;
    a.appliedAcceleration_ = a.acceleration;
    a.appliedRadius_ = a.radius;
    a.appliedHeight_ = a.height;
    a.appliedQuality_ = a.avoidanceQuality;
}

// Chooses between stopping, planning a full path and sliding the end of the current one. Expects
// the agent to be on the crowd.
void NavigationWorld::pushDestination(NavMeshAgent& a) {
    dtCrowd& crowd = *state_->crowd;
    dtCrowdAgent* ag = crowd.getEditableAgent(a.crowdIndex_);
    const Vec2 here = toPlane(ag->npos);
    const Vec2 goal = a.destination_.xy();
    // The extra 0.05 applies only once stopped: with a stopping distance of 1 the agent halts at 1
    // and sets off again beyond 1.05, so it doesn't flicker at the boundary. A distance of 0 never
    // counts as arrived.
    const bool arrived =
        a.stoppingDistance > 0 &&
        distance(here, goal) <= a.stoppingDistance + (a.pushedStopped_ ? 0.05f : 0);
    if (a.stopped_ || !a.hasDestination_ || arrived) {
        // Resets the crowd's target once, on the change from moving to stopped.
        if (!a.pushedStopped_) crowd.resetMoveTarget(a.crowdIndex_);
        a.pushedStopped_ = true;
        a.planned_ = false;
        return;
    }
    // An agent without a usable path plans at once, whatever the budget; only replacing a working
    // path waits for it.
    const bool noPath =
        a.pushedStopped_ || !a.planned_ || ag->targetState == DT_CROWDAGENT_TARGET_FAILED;
    // Measured from the last planned target, not the last pushed one, so many small moves add up
    // to a replan. When the budget is spent, the code falls through to sliding the path's end
    // instead.
    const bool replan =
        !noPath && replansLeft_ > 0 && distance(goal, a.plannedTarget_.xy()) > nav::kReplanDistance;
    if (noPath || replan) {
        if (replan) --replansLeft_;
        const RcVec target = toRecast(a.destination_);
        dtPolyRef ref = 0;
        RcVec nearest{};
        state_->query->findNearestPoly(target.data(), nav::kSearchExtents, state_->filter(), &ref,
                                       nearest.data());
        crowd.requestMoveTarget(a.crowdIndex_, ref, nearest.data());
        a.planned_ = true;
        a.pushedStopped_ = false;
        a.plannedTarget_ = a.destination_;
        a.pushedTarget_ = a.destination_;
        return;
    }
    // A small move of the destination: slide the end of the current path along the mesh.
    if (goal == a.pushedTarget_.xy() || ag->targetState != DT_CROWDAGENT_TARGET_VALID) return;
    const RcVec target = toRecast(a.destination_);
    ag->corridor.moveTargetPosition(target.data(), state_->query.get(), state_->filter());
    // The crowd keeps its own copy of the target beside the corridor's, and the two have to agree.
    dtVcopy(ag->targetPos, ag->corridor.getTarget());
    ag->targetRef = ag->corridor.getLastPoly();
    a.pushedTarget_ = a.destination_;
}

void NavigationWorld::followAgent(NavMeshAgent& a) {
    if (a.crowdIndex_ < 0) return;
    const dtCrowdAgent* ag = state_->crowd->getAgent(a.crowdIndex_);
    const Vec2 p = toPlane(ag->npos);
    const float z = a.transform().position().z;
    a.transform().setPosition({p.x, p.y, z});
    // Reads the position back instead of storing p, so a rounding difference from the transform is
    // not taken for a push.
    a.writtenPosition_ = a.transform().position().xy();
}

// The object moves first, so it lands at the requested place even when false is returned. Leaving
// and rejoining the crowd is what drops the old path and velocity.
bool NavigationWorld::warp(NavMeshAgent& a, Vec3 position) {
    const float z = a.transform().position().z;
    a.transform().setPosition({position.x, position.y, z});
    if (!a.attached_ || !hasMesh() || !state_->crowd) return false;
    removeFromCrowd(a);
    addToCrowd(a);
    if (a.crowdIndex_ < 0) return false;
    a.planned_ = false;
    return true;
}

Vec3 NavigationWorld::velocity(const NavMeshAgent& a) const {
    if (a.crowdIndex_ < 0 || !state_->crowd) return {};
    const dtCrowdAgent* ag = state_->crowd->getAgent(a.crowdIndex_);
    // Recast's x and z are the level's x and y.
    return {ag->vel[0], ag->vel[2], 0};
}

bool NavigationWorld::isOnMesh(const NavMeshAgent& a) const {
    if (a.crowdIndex_ < 0 || !state_->crowd) return false;
    return state_->crowd->getAgent(a.crowdIndex_)->state == DT_CROWDAGENT_STATE_WALKING;
}

// Adds up the legs from the agent through its known corners. Off the crowd or stopped there is no
// path to measure, so the straight line is returned.
float NavigationWorld::remainingDistance(const NavMeshAgent& a) const {
    if (!a.hasDestination_) return 0;
    if (a.crowdIndex_ < 0 || !state_->crowd || a.pushedStopped_)
        return distance(a.transform().position().xy(), a.destination_.xy());
    const dtCrowdAgent* ag = state_->crowd->getAgent(a.crowdIndex_);
    if (ag->targetState != DT_CROWDAGENT_TARGET_VALID)
        return std::numeric_limits<float>::infinity();
    float sum = 0;
    const float* from = ag->npos;
    for (int i = 0; i < ag->ncorners; ++i) {
        sum += planeDistance(from, &ag->cornerVerts[i * 3]);
        from = &ag->cornerVerts[i * 3];
    }
    const bool reachesEnd =
        ag->ncorners > 0 && (ag->cornerFlags[ag->ncorners - 1] & DT_STRAIGHTPATH_END);
    // The crowd knows just the next few corners. If the last isn't the path's end, the rest is
    // taken as a straight line, which can be too short: legs of 3 and 4 and then 5 straight to the
    // target give 12.
    if (!reachesEnd) sum += planeDistance(from, ag->corridor.getTarget());
    return sum;
}

// Lists only the corners the crowd currently holds, so a long path is cut short. Off the crowd the
// list is empty; with no corners it is the agent's position alone.
std::vector<Vec2> NavigationWorld::pathCorners(const NavMeshAgent& a) const {
    std::vector<Vec2> out;
    if (a.crowdIndex_ < 0 || !state_->crowd) return out;
    const dtCrowdAgent* ag = state_->crowd->getAgent(a.crowdIndex_);
    out.push_back(toPlane(ag->npos));
    for (int i = 0; i < ag->ncorners; ++i) out.push_back(toPlane(&ag->cornerVerts[i * 3]));
    return out;
}

}  // namespace platform
