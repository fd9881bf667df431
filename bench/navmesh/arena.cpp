/*
 * Builds the scene the navigation benchmarks run in and fills it with agents. The chased point and
 * the spawn points depend on nothing but their arguments, so the layer and the direct DetourCrowd
 * side can each ask for them and get the same input. Agents added with colliders carry a component
 * that steers them each physics step; without colliders the caller has to set their destinations.
 */
#include "arena.h"

#include <cmath>
#include <random>

#include "navigation/surface_2d_baker.h"
#include "platform/core/engine.h"
#include "platform/navmesh/navigation_surface.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/rigidbody2d.h"

namespace navbench {

using platform::Object;
using platform::Vec2;

namespace {

// Heads for the chased point every physics step, as the game's enemies do.
class Chaser : public platform::Behaviour<Chaser> {
  public:
    void onPhysicsStep() override {
        const Vec2 p = heroAt(static_cast<long>(engine().time().physicsStepCount));
        getComponent<platform::NavMeshAgent>()->setDestination({p.x, p.y, 0});
    }
};

}  // namespace

// Multiplying by kStep turns the step into seconds. The two rates differ, so the point weaves
// instead of circling, and it stays within 7.5 and 4.5 units of the centre. Step 0 gives (7.5, 0).
Vec2 heroAt(long step) {
    const float s = static_cast<float>(step) * kStep;
    return {7.5f * std::cos(0.35f * s), 4.5f * std::sin(0.6f * s)};
}

std::vector<Vec2> spawnPoints(int n) {
    // A new generator on each call gives equal points for equal n, and a smaller n gets the first
    // points of a larger one.
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> x(-9.5f, 9.5f), y(-5.5f, 5.5f);
    std::vector<Vec2> out;
    for (int i = 0; i < n; ++i) out.push_back({x(rng), y(rng)});
    return out;
}

void buildArena(platform::Engine& e, float cellSize) {
    Object& ground = e.createObject("Ground");
    auto& surface = ground.addComponent<platform::NavigationSurface>();
    surface.size = {20, 12};
    surface.cellSize = cellSize;
    surface.agentRadius = 0.2f;
    auto& baker = ground.addComponent<navigation::Surface2DBaker>();
    Object& level = e.createObject("Level");
    baker.ObjectsContainingObstacles = navigation::Surface2DBaker::ObjectList{&level};
    // 6 x 5 crates with passages between them.
    for (int i = 0; i < 6; ++i) {
        for (int j = 0; j < 5; ++j) {
            Object& crate = e.createObject("Crate", &level);
            crate.transform().setPosition({-7.5f + 3.0f * i, -4.4f + 2.2f * j, 0});
            // For i = 1, j = 2 the crate stands at (-4.5, 0), turned by 7 % 4 = 3 times 20, so 60
            // degrees. RawWholeStep repeats this layout by hand, so the two must change together.
            crate.transform().setRotationZ(static_cast<float>((i * 5 + j) % 4) * 20.0f);
            crate.addComponent<platform::BoxCollider2D>().size = {1.2f, 0.7f};
        }
    }
}

std::vector<platform::NavMeshAgent*> addAgents(platform::Engine& e, int n,
                                               platform::AvoidanceQuality quality,
                                               bool withColliders) {
    std::vector<platform::NavMeshAgent*> out;
    for (Vec2 p : spawnPoints(n)) {
        Object& o = e.createObject("Enemy");
        o.transform().setPosition({p.x, p.y, 0});
        auto& a = o.addComponent<platform::NavMeshAgent>();
        // RawCrowd gives its agents the same radius, speed and acceleration; the comparison holds
        // only while they agree.
        a.radius = 0.2f;
        a.speed = 2.5f;
        a.acceleration = 8;
        a.avoidanceQuality = quality;
        if (withColliders) {
            // As the enemy templates have them: a kinematic body the agent carries along.
            auto& body = o.addComponent<platform::Rigidbody2D>();
            body.bodyType = platform::BodyType::Kinematic;
            body.gravityScale = 0;
            o.addComponent<platform::BoxCollider2D>().size = {0.4f, 0.4f};
            o.addComponent<Chaser>();
        }
        out.push_back(&a);
    }
    return out;
}

}  // namespace navbench
