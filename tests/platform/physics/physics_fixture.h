#pragma once
// A headless engine whose every frame is exactly one physics step, with a physics world and a
// component that writes down the contact events its object hears.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/physics/box_collider2d.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/physics/collision2d.h"
#include "platform/physics/composite_collider2d.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/polygon_collider2d.h"
#include "platform/physics/rigidbody2d.h"
#include "testkit/test_engine.h"

namespace physics_test {

using namespace platform;

/// Writes "<frame> <object> <event> <other object>" lines.
class EventLog : public Behaviour<EventLog> {
  public:
    std::vector<std::string>* lines = nullptr;
    std::vector<Collision2D> collisions;

    void onTriggerBegin(Collider2D& other) override { add("enter", other); }
    void onTriggerEnd(Collider2D& other) override { add("exit", other); }
    void onCollisionBegin(const Collision2D& c) override {
        collisions.push_back(c);
        add("hit", *c.collider);
    }

  private:
    void add(const char* what, Collider2D& other) {
        if (!lines) return;
        lines->push_back(std::to_string(engine().time().frameCount) + " " + object().name() + " " +
                         what + " " + other.object().name());
    }
};

class PhysicsTest : public ::testing::Test {
  protected:
    PhysicsTest() : t(0.02f) { world = &t->addModule(std::make_unique<PhysicsWorld>()); }

    /// An object at `at` on `layer` that logs its events.
    Object& make(const std::string& name, Vec2 at, int layer = 0) {
        Object& o = t->createObject(name);
        o.transform().setPosition(at);
        o.setLayer(layer);
        o.addComponent<EventLog>().lines = &lines;
        return o;
    }
    Rigidbody2D& body(Object& o, BodyType type) {
        auto& rb = o.addComponent<Rigidbody2D>();
        rb.bodyType = type;
        return rb;
    }
    CircleCollider2D& circle(Object& o, float radius, bool trigger = false) {
        auto& c = o.addComponent<CircleCollider2D>();
        c.radius = radius;
        c.isTrigger = trigger;
        return c;
    }
    BoxCollider2D& box(Object& o, Vec2 size, bool trigger = false) {
        auto& c = o.addComponent<BoxCollider2D>();
        c.size = size;
        c.isTrigger = trigger;
        return c;
    }
    /// A dynamic walker with a small circle that moves 0.1 per step along x.
    Rigidbody2D& walker(Object& o) {
        auto& rb = body(o, BodyType::Dynamic);
        circle(o, 0.1f);
        rb.setVelocity({5, 0});
        return rb;
    }

    /// How many logged lines contain `fragment`.
    int heard(const std::string& fragment) const {
        int n = 0;
        for (const auto& l : lines) n += l.find(fragment) != std::string::npos ? 1 : 0;
        return n;
    }

    testkit::TestEngine t;
    PhysicsWorld* world = nullptr;
    std::vector<std::string> lines;
};

}  // namespace physics_test
