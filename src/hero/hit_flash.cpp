/*
 * Polls the hit points each frame and treats a drop since the last frame as a hit: the flash timer
 * restarts, the tick plays, and the sprite's flash then fades with the timer.
 */
#include "hero/hit_flash.h"

#include <algorithm>

#include "hero/unit_boss.h"
#include "hero/unit_enemy.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/registry.h"
#include "platform/render/sprite_renderer.h"

using namespace platform;

QUIVER_REGISTER_COMPONENT(HitFlash)

int HitFlash::hitPoints() const {
    if (const auto* e = getComponent<UnitEnemy>()) return e->currentHP;
    if (const auto* b = getComponent<UnitBoss>()) return b->currentHP;
    return 0;
}

void HitFlash::onCreate() {
    sprite_ = getComponent<SpriteRenderer>();
    source_ = getComponent<AudioSource>();
    last_ = hitPoints();
}

void HitFlash::onFrame() {
    const int hp = hitPoints();
    if (hp < last_) {
        left_ = kFlashTime;
        if (source_ && clipHit) source_->PlayOneShot(clipHit, hitVolume);
    }
    last_ = hp;
    // Tested before the countdown, so the frame that brings left_ to 0 still writes a flash of 0
    // to the sprite.
    if (left_ <= 0) return;
    left_ = std::max(0.0f, left_ - engine().time().deltaTime);
    if (sprite_) sprite_->flash = left_ / kFlashTime;
}
