#pragma once
// A one-off burst of square particles (hits, deaths, pickups). It emits `count` particles
// from its object's position when created, in even directions with a little random spread;
// each flies at `speed`, slows down and fades out over `lifetime` on game time. The
// component stays (drawing nothing) after the burst ends; removing the object is its
// owner's job.
#include <vector>

#include "platform/render/renderer.h"

namespace platform {

class ParticleBurst : public RendererBehaviour<ParticleBurst> {
  public:
    int count = 12;         ///< particles [0, 1000]
    float speed = 3;        ///< world units per second at emission [>= 0]
    float lifetime = 0.5f;  ///< seconds each particle lives [> 0]
    Color color{1, 0.9f, 0.5f, 1};
    float size = 0.15f;  ///< side of a particle, world units [> 0]

    /// Emits again (the created event does this once).
    void Emit();
    /// Particles still alive.
    int aliveCount() const;

    void onCreate() override;
    void onFrame() override;
    void drawWorld(WorldCanvas& canvas) override;

    static void declare(Declaration<ParticleBurst>& d) {
        declareBase(d);
        d.field("count", &ParticleBurst::count)
            .atLeast(0)
            .atMost(1000)
            .field("speed", &ParticleBurst::speed, "world units per second")
            .unit("world units/s")
            .atLeast(0)
            .field("lifetime", &ParticleBurst::lifetime, "seconds")
            .unit("s")
            .atLeast(0)
            .field("color", &ParticleBurst::color)
            .field("size", &ParticleBurst::size, "world units")
            .unit("world units")
            .atLeast(0)
            .method("Emit", &ParticleBurst::Emit);
    }

  private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age = 0;
    };
    std::vector<Particle> particles_;
};

}  // namespace platform
