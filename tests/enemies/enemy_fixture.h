#pragma once
// A headless engine with physics, navigation and a walkable ground, and makers for the
// pieces an enemy test needs: the hero, enemies, item templates and drop tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "enemies/object_randomizer.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/navmesh/nav_mesh_agent.h"
#include "platform/navmesh/navigation_surface.h"
#include "platform/navmesh/navigation_world.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/animator.h"
#include "platform/render/mesh.h"
#include "testkit/test_engine.h"

namespace enemy_test {

using namespace platform;

class EnemyFixture : public ::testing::Test {
  protected:
    EnemyFixture() : t(0.02f) {
        physics = &t->addModule(std::make_unique<PhysicsWorld>());
        NavigationWorld::install(t.engine());
        ground = &t->createObject("Ground");
        ground->addComponent<NavigationSurface>().size = {16, 10};
    }

    /// An obstacle on the ground, as the collider baker makes them: a block below the plane.
    void block(Vec2 center, Vec2 size) {
        Object& cube = Shapes::createCube(t.engine());
        cube.transform().setLocalScale({size.x, size.y, 1});
        cube.transform().setPosition({center.x, center.y, -0.5f});
        cube.setParent(ground, true);
    }

    /// The hero: tagged "Player", a dynamic body with a box.
    Object& hero(Vec2 at) {
        Object& h = t->createObject("Hero");
        h.setTag("Player");
        h.transform().setPosition(at);
        h.addComponent<Rigidbody2D>();
        h.addComponent<BoxCollider2D>().size = {0.5f, 0.5f};
        return h;
    }

    /// An enemy body as the templates build it; `Behaviour` is MobManager or MummyWalk.
    template <class Behaviour>
    Behaviour& enemy(Vec2 at, const std::string& name = "Enemy") {
        Object& e = t->createObject(name);
        e.setTag("Enemy");
        e.transform().setPosition(at);
        e.addComponent<NavMeshAgent>().speed = 3;
        e.addComponent<Animator>();
        e.addComponent<BoxCollider2D>().size = {0.5f, 0.5f};
        e.addComponent<AudioSource>();
        return e.addComponent<Behaviour>();
    }

    /// A template to drop, by name.
    Object& item(const std::string& name) { return t->createTemplate(name); }

    /// A drop table of the given templates, equal weights, in play (copied from a template
    /// so that it is created with its list filled, as a scene creates it).
    ObjectRandomizer& table(const std::vector<Object*>& items) {
        Object& holder = t->createTemplate("Table");
        auto& r = holder.addComponent<ObjectRandomizer>();
        for (Object* i : items) r.objectInfos.push_back({Ref<Object>(i), 1});
        return *t->instantiate(holder).getComponent<ObjectRandomizer>();
    }

    /// Objects in play with this name.
    int count(const std::string& name) {
        int n = 0;
        for (const auto& o : t->objects()) n += o->name() == name ? 1 : 0;
        return n;
    }
    Object* first(const std::string& name) {
        for (const auto& o : t->objects())
            if (o->name() == name) return o.get();
        return nullptr;
    }

    testkit::TestEngine t;
    PhysicsWorld* physics = nullptr;
    Object* ground = nullptr;
};

}  // namespace enemy_test
