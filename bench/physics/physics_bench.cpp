// One physics step of an arena crowd: 20 x 12 units, 30 box obstacles, N chasing agents
// (kinematic circles of radius 0.2 moved a few centimetres per step towards a moving point)
// and N trigger projectiles crossing at 10 units per second. The same work is done through
// our layer (components, PhysicsWorld) and with Box2D directly, in the same run:
// moves, the step, contact begin/end collection, positions read back.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "interleave.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody2d.h"
#include "testkit/test_engine.h"

using namespace platform;

namespace {

constexpr float kStep = 0.02f;
constexpr float kHalfW = 10, kHalfH = 6;
constexpr float kAgentStep = 0.05f;  // 2.5 units per second
// These steps run before timing starts, so the first contacts and buffer growth aren't measured.
constexpr int kWarmUpSteps = 100;
// RawArena::filter subtracts 8 from these to get a category bit, so a layer used here must lie
// between 8 and 23 to fit the 16 bits.
constexpr int kObstacleLayer = 8, kArrowLayer = 9, kAgentLayer = 10;

// A small generator with a fixed start, so each Arena of the same n is identical. Unsigned
// overflow wraps by definition and is part of the sequence.
struct Lcg {
    std::uint32_t s = 12345;
    float next(float a, float b) {
        s = s * 1664525u + 1013904223u;
        // The top 24 bits fit a float exactly, and dividing by 2^24 gives a fraction below 1. A
        // fraction of 0.5 between -9 and 9 gives 0.
        return a + (b - a) * static_cast<float>(s >> 8) / static_cast<float>(1u << 24);
    }
};

// The start state both sides copy. All values come from one sequence, so adding or reordering a
// draw changes everything after it. The obstacles are drawn first and are therefore the same for
// any n. The draws sit in braced lists, which are evaluated left to right; plain function
// arguments would have no fixed order.
struct Arena {
    struct Obstacle {
        Vec2 at, size;
    };
    std::vector<Obstacle> obstacles;
    std::vector<Vec2> agents, offsets, shots, shotVelocities;
    explicit Arena(int n) {
        Lcg r;
        for (int i = 0; i < 30; ++i)
            obstacles.push_back(
                {{r.next(-9, 9), r.next(-5, 5)}, {r.next(0.5f, 1.5f), r.next(0.5f, 1.5f)}});
        for (int i = 0; i < n; ++i) agents.push_back({r.next(-9.5f, 9.5f), r.next(-5.5f, 5.5f)});
        // Each agent keeps its own place around the point it chases, as a crowd's separation
        // would, instead of piling onto one spot.
        for (int i = 0; i < n; ++i) offsets.push_back({r.next(-4, 4), r.next(-2.5f, 2.5f)});
        for (int i = 0; i < n; ++i) {
            shots.push_back({r.next(-kHalfW, kHalfW), r.next(-kHalfH, kHalfH)});
            // A random angle over a full turn gives each shot its direction at speed 10, which is
            // 0.2 units per step.
            const float a = r.next(0, 6.2831853f);
            shotVelocities.push_back({10 * std::cos(a), 10 * std::sin(a)});
        }
    }
};

Vec2 chaseTarget(int step) {
    const float t = static_cast<float>(step) * 0.01f;
    return {5 * std::cos(t), 3 * std::sin(t)};
}

// Moves at most kAgentStep and lands exactly on the goal when it is nearer than that, which also
// keeps a zero length out of the division. From (0, 0) towards (3, 4) the length is 5, the factor
// 0.01 and the result (0.03, 0.04).
Vec2 towards(Vec2 from, Vec2 to) {
    const Vec2 d = to - from;
    const float len = d.length();
    return len <= kAgentStep ? to : from + d * (kAgentStep / len);
}

// A projectile that leaves the arena comes back in on the other side.
bool wrap(Vec2& p) {
    // Shifting by the full width keeps the overshoot: x = 10.1 becomes -9.9. One shift is enough
    // because a shot moves 0.2 per step. The result lets callers write a position back only when
    // it changed.
    bool moved = false;
    if (p.x > kHalfW) p.x -= 2 * kHalfW, moved = true;
    if (p.x < -kHalfW) p.x += 2 * kHalfW, moved = true;
    if (p.y > kHalfH) p.y -= 2 * kHalfH, moved = true;
    if (p.y < -kHalfH) p.y += 2 * kHalfH, moved = true;
    return moved;
}

// ---- through our layer ----------------------------------------------------------------------

struct LayerArena {
    testkit::TestEngine t{kStep};
    PhysicsWorld* world = nullptr;
    std::vector<Rigidbody2D*> agents;
    std::vector<Object*> shots;
    std::vector<Vec2> offsets;
    int step = 0;

    explicit LayerArena(const Arena& a) : offsets(a.offsets) {
        world = &t->addModule(std::make_unique<PhysicsWorld>());
        // Shots ignore each other here, as the notArrows mask makes them do in RawArena; dropping
        // one of the two would make the sides do different work.
        world->ignoreLayerCollision(kArrowLayer, kArrowLayer);
        for (const auto& o : a.obstacles) {
            Object& obj = t->createObject("obstacle");
            obj.setLayer(kObstacleLayer);
            obj.transform().setPosition(o.at);
            obj.addComponent<BoxCollider2D>().size = o.size;
        }
        for (Vec2 p : a.agents) {
            Object& obj = t->createObject("agent");
            obj.setLayer(kAgentLayer);
            obj.transform().setPosition(p);
            auto& rb = obj.addComponent<Rigidbody2D>();
            rb.bodyType = BodyType::Kinematic;
            obj.addComponent<CircleCollider2D>().radius = 0.2f;
            agents.push_back(&rb);
        }
        for (size_t i = 0; i < a.shots.size(); ++i) {
            Object& obj = t->createObject("shot");
            obj.setLayer(kArrowLayer);
            obj.transform().setPosition(a.shots[i]);
            auto& rb = obj.addComponent<Rigidbody2D>();
            auto& c = obj.addComponent<CircleCollider2D>();
            c.radius = 0.1f;
            c.isTrigger = true;
            rb.setVelocity(a.shotVelocities[i]);
            shots.push_back(&obj);
        }
    }
    // Does the same moves in the same order as RawArena::run: agents, wrapped shots, then the
    // step. A change to one belongs in the other too.
    void run() {
        const Vec2 target = chaseTarget(step++);
        for (size_t i = 0; i < agents.size(); ++i)
            agents[i]->movePosition(towards(agents[i]->position(), target + offsets[i]));
        for (Object* s : shots) {
            Vec2 p = s->transform().localPosition().xy();
            if (wrap(p)) s->transform().setLocalPosition(p);
        }
        // Calls the physics module alone, so the rest of an engine frame stays out of the time.
        world->physicsStep(t.engine(), kStep);
    }
};

// ---- Box2D directly -------------------------------------------------------------------------

struct Recorder : b2ContactListener {
    struct Event {
        b2Fixture *a, *b;
        bool begin;
    };
    // Holds the events of one step; RawArena::run clears it before stepping.
    std::vector<Event> events;
    void BeginContact(b2Contact* c) override {
        events.push_back({c->GetFixtureA(), c->GetFixtureB(), true});
    }
    void EndContact(b2Contact* c) override {
        events.push_back({c->GetFixtureA(), c->GetFixtureB(), false});
    }
};

struct RawArena {
    b2World world{b2Vec2(0, 0)};
    Recorder recorder;
    std::vector<b2Body*> agents, shots;
    std::vector<Vec2> positions;  // what a game would read back each step
    std::vector<Vec2> offsets;
    int step = 0;

    static b2Filter filter(int layer, std::uint16_t mask) {
        b2Filter f;
        // Layers 8, 9 and 10 become the bits 1, 2 and 4. Box2D lets two fixtures touch only if
        // each one's mask contains the other's category.
        f.categoryBits = static_cast<std::uint16_t>(1u << (layer - 8));
        f.maskBits = mask;
        return f;
    }
    explicit RawArena(const Arena& a) : offsets(a.offsets) {
        world.SetContactListener(&recorder);
        // Without sleeping, all bodies stay in the simulation at each step; without continuous
        // physics, Box2D skips its time-of-impact pass.
        world.SetAllowSleeping(false);
        world.SetContinuousPhysics(false);
        // Clearing bit 1, the arrow category, leaves 0xFFFD.
        const std::uint16_t all = 0xFFFF, notArrows = static_cast<std::uint16_t>(~(1u << 1));
        for (const auto& o : a.obstacles) {
            b2BodyDef def;
            def.position.Set(o.at.x, o.at.y);
            b2PolygonShape box;
            // SetAsBox takes half extents, while the arena stores full sizes.
            box.SetAsBox(o.size.x / 2, o.size.y / 2);
            b2FixtureDef fd;
            fd.shape = &box;
            fd.filter = filter(kObstacleLayer, all);
            world.CreateBody(&def)->CreateFixture(&fd);
        }
        for (Vec2 p : a.agents) {
            b2BodyDef def;
            // Box2D makes no contacts between two bodies that are both not dynamic, so agents
            // don't collide with crates or each other, and each recorded contact involves a shot.
            def.type = b2_kinematicBody;
            def.position.Set(p.x, p.y);
            def.fixedRotation = true;
            b2CircleShape c;
            c.m_radius = 0.2f;
            b2FixtureDef fd;
            fd.shape = &c;
            fd.filter = filter(kAgentLayer, all);
            agents.push_back(world.CreateBody(&def));
            agents.back()->CreateFixture(&fd);
        }
        for (size_t i = 0; i < a.shots.size(); ++i) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            def.position.Set(a.shots[i].x, a.shots[i].y);
            def.linearVelocity.Set(a.shotVelocities[i].x, a.shotVelocities[i].y);
            def.fixedRotation = true;
            b2CircleShape c;
            c.m_radius = 0.1f;
            b2FixtureDef fd;
            fd.shape = &c;
            // A sensor reports contacts but gets no push from them, so shots keep their velocity
            // and fly straight through.
            fd.isSensor = true;
            fd.filter = filter(kArrowLayer, notArrows);
            shots.push_back(world.CreateBody(&def));
            shots.back()->CreateFixture(&fd);
        }
        positions.resize(agents.size() + shots.size());
    }
    void run() {
        const Vec2 target = chaseTarget(step++);
        for (size_t i = 0; i < agents.size(); ++i) {
            const Vec2 p{agents[i]->GetPosition().x, agents[i]->GetPosition().y};
            // A kinematic body moves by its velocity, so the wanted displacement is divided by the
            // step time: 0.05 / 0.02 = 2.5 units per second brings it to the goal in one step.
            const Vec2 v = (towards(p, target + offsets[i]) - p) / kStep;
            agents[i]->SetLinearVelocity({v.x, v.y});
        }
        for (b2Body* b : shots) {
            Vec2 p{b->GetPosition().x, b->GetPosition().y};
            if (wrap(p)) b->SetTransform({p.x, p.y}, 0);
        }
        // Clearing keeps the vector's capacity, so later steps rarely allocate.
        recorder.events.clear();
        world.Step(kStep, 8, 3);
        // A kinematic body keeps its velocity after a step, so it is zeroed here; the next run
        // sets a new one for each agent.
        for (b2Body* b : agents) b->SetLinearVelocity({0, 0});
        size_t i = 0;
        // Agents come first and shots after them, filling exactly the size set in the constructor.
        for (auto* list : {&agents, &shots})
            for (b2Body* b : *list) positions[i++] = {b->GetPosition().x, b->GetPosition().y};
        // Nothing else reads the events or positions, so without these calls the compiler could
        // drop the work that produces them.
        benchmark::DoNotOptimize(recorder.events.data());
        benchmark::DoNotOptimize(positions.data());
    }
};

// World needs a constructor taking an Arena and a run() that does one step. Building and warming
// up happen before the state loop and stay untimed.
template <class World>
void runArena(benchmark::State& state) {
    const Arena arena(static_cast<int>(state.range(0)));
    World w(arena);
    for (int i = 0; i < kWarmUpSteps; ++i) w.run();
    for (auto _ : state) w.run();
    state.SetLabel("one physics step");
}

void ArenaStepOurLayer(benchmark::State& state) {
    runArena<LayerArena>(state);
}
void ArenaStepBox2D(benchmark::State& state) {
    runArena<RawArena>(state);
}

// The crowd gathers as it chases, so a step's cost drifts; both sides time the same fixed
// run of steps from the same start.
constexpr int kTimedSteps = 300;
BENCHMARK(ArenaStepBox2D)
    ->Arg(50)
    ->Arg(200)
    ->Arg(1000)
    ->Iterations(kTimedSteps)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(ArenaStepOurLayer)
    ->Arg(50)
    ->Arg(200)
    ->Arg(1000)
    ->Iterations(kTimedSteps)
    ->Unit(benchmark::kMillisecond);

// Our layer over raw Box2D in one run: both arenas from the same start, 12 interleaved blocks
// of 25 steps each.
void PhysicsOursOverRaw(benchmark::State& state) {
    const Arena arena(static_cast<int>(state.range(0)));
    LayerArena ours(arena);
    RawArena raw(arena);
    // Both sides warm up equally, so their step counters match and they chase the same target when
    // the blocks begin.
    for (int i = 0; i < kWarmUpSteps; ++i) ours.run(), raw.run();
    bench::Interleaved r;
    for (auto _ : state) r = bench::interleave([&] { ours.run(); }, [&] { raw.run(); }, 12, 25);
    bench::report(state, r);
}
// One iteration already holds 12 x 25 = 300 timed steps for each side. The benchmark's own time
// covers both sides together, so read the counters for the comparison.
BENCHMARK(PhysicsOursOverRaw)->Arg(200)->Arg(1000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
