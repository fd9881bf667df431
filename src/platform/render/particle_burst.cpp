#include "platform/render/particle_burst.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/registry.h"
#include "platform/render/world_canvas.h"

namespace platform {
namespace {
constexpr int kMaxParticles = 1000;
constexpr float kDrag = 2.5f;  // per second: particles slow to a drift as they fade

// A fixed jitter in [-1, 1] per particle. Effects must not draw on the game's random
// generator: that would shift the rolls of drops and waves.
float jitter(int i, int salt) {
    unsigned h = static_cast<unsigned>(i) * 2654435761u ^ static_cast<unsigned>(salt) * 40503u;
    h ^= h >> 15;
    h *= 2246822519u;
    h ^= h >> 13;
    return static_cast<float>(h & 0xffff) / 32767.5f - 1;
}
}  // namespace

void ParticleBurst::onCreate() {
    Renderer::onCreate();
    Emit();
}

void ParticleBurst::Emit() {
    const int n = std::clamp(count, 0, kMaxParticles);
    const Vec2 origin = transform().position().xy();
    particles_.clear();
    particles_.reserve(n);
    for (int i = 0; i < n; ++i) {
        // Even directions with a little jitter, so a small burst still reads as round.
        const float angle = (i + 0.35f * jitter(i, 1)) * 6.2831853f / std::max(n, 1);
        const float s = std::max(speed, 0.0f) * (0.8f + 0.2f * jitter(i, 2));
        particles_.push_back({origin, Vec2{std::cos(angle), std::sin(angle)} * s, 0});
    }
}

int ParticleBurst::aliveCount() const {
    return static_cast<int>(particles_.size());
}

void ParticleBurst::onFrame() {
    const float dt = engine().time().deltaTime;
    if (particles_.empty() || dt <= 0) return;
    const float slow = std::exp(-kDrag * dt);
    for (auto& p : particles_) {
        p.position += p.velocity * dt;
        p.velocity *= slow;
        p.age += dt;
    }
    const float life = std::max(lifetime, 1e-3f);
    std::erase_if(particles_, [life](const Particle& p) { return p.age >= life; });
}

void ParticleBurst::drawWorld(WorldCanvas& canvas) {
    const float life = std::max(lifetime, 1e-3f);
    const float half = std::max(size, 0.0f) * 0.5f;
    for (const auto& p : particles_) {
        Color c = color;
        c.a *= 1 - p.age / life;
        const Vec2 a = p.position - Vec2{half, half}, b = p.position + Vec2{half, half};
        const Vec2 quad[6] = {a, {b.x, a.y}, b, a, b, {a.x, b.y}};
        canvas.drawTriangles(quad, c);
    }
}

}  // namespace platform

QUIVER_REGISTER_COMPONENT(platform::ParticleBurst)
