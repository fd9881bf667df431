/*
 * Shows the hero's hits by watching its hit points rather than by being told. A drop since the
 * last frame restarts the sinceHit_ clock, which drives the flash, the camera shake and the lost
 * heart. A second clock, away_, drives the ghost and the countdown while the hero is out of play.
 * onFrame() must update sinceHit_ before the display steps that read it.
 */
#include "hero/hero_hit_feedback.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "hero/die_and_respawn.h"
#include "hero/unit.h"
#include "platform/core/engine.h"
#include "platform/core/registry.h"
#include "platform/render/camera.h"
#include "platform/render/render_module.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_image.h"

using namespace platform;

QUIVER_REGISTER_COMPONENT(HeroHitFeedback)

void HeroHitFeedback::onFirstFrame() {
    // Taken as the baseline, so the starting hit points do not count as a drop.
    if (hero) lastHp_ = hero->currentHP;
    if (lostHeart)
        if (auto* r = lostHeart->getComponent<RectTransform>()) {
            heartAt_ = r->anchoredPosition;
            heartSize_ = r->sizeDelta;
        }
    if (flash) flash->color.a = 0;
}

void HeroHitFeedback::onRemove() {
    // The offset is held by the render module, so it would outlast this component if it were not
    // cleared.
    shake({});
}

void HeroHitFeedback::shake(Vec2 offset) {
    if (auto* render = engine().module<RenderModule>()) render->setShake(offset);
}

void HeroHitFeedback::onFrame() {
    const float dt = engine().time().deltaTime;
    if (hero) {
        // Only a drop counts. Healing just raises lastHp_, and two points lost within one frame
        // give a single flash.
        if (hero->currentHP < lastHp_) {
            sinceHit_ = 0;
            if (lostHeart) lostHeart->setActive(true);
        } else {
            sinceHit_ += dt;
        }
        lastHp_ = hero->currentHP;
    }
    hitShown(dt);
    heartShown(dt);
    ghostShown(dt);
}

void HeroHitFeedback::hitShown(float) {
    // Falls in a straight line from 1 at the hit to 0 at kFlashTime; later it is negative, which
    // the next line turns into alpha 0.
    const float flashLeft = 1 - sinceHit_ / kFlashTime;
    if (flash) flash->color.a = flashLeft > 0 ? kFlashAlpha * flashLeft : 0;
    const float shakeLeft = 1 - sinceHit_ / kShakeTime;
    if (shakeLeft <= 0) {
        shake({});
        return;
    }
    // Two unrelated wobbles: a jolt that dies away rather than a swing.
    const float a = kShakeSize * shakeLeft;
    shake({a * std::sin(sinceHit_ * 97), a * std::cos(sinceHit_ * 71)});
}

void HeroHitFeedback::heartShown(float) {
    if (!lostHeart || !lostHeart->activeSelf()) return;
    // k runs from 0 to 1 over kHeartTime. At k = 0.5 the heart has moved half of kHeartRise, is 1
    // + 0.6 * 0.5 = 1.3 times its size and has alpha 0.5.
    const float k = sinceHit_ / kHeartTime;
    if (k >= 1) {
        lostHeart->setActive(false);
        return;
    }
    if (auto* r = lostHeart->getComponent<RectTransform>()) {
        // Worked out from the stored start values, not the current ones, so the steps do not pile
        // up and a new hit starts from the original place.
        r->anchoredPosition = heartAt_ + Vec2{0, -kHeartRise * k};
        r->sizeDelta = heartSize_ * (1 + 0.6f * k);
    }
    if (auto* image = lostHeart->getComponent<UIImage>()) image->color.a = 1 - k;
}

void HeroHitFeedback::ghostShown(float dt) {
    const Object* h = hero ? &hero->object() : nullptr;
    // Away: out of play after an enemy's touch, with hearts left (the last one ends the run).
    const bool away = h && !h->activeSelf() && !h->removalRequested() && hero->currentHP > 0;
    // -1 means the hero is not away. The first frame away sets 0 and later ones add dt, so each
    // absence is timed from its own start.
    away_ = !away ? -1 : away_ < 0 ? 0 : away_ + dt;
    // The max keeps the -1 from adding a second. After 1.2 s away, 3 - 1.2 = 1.8 s are left and
    // the label shows 2.
    const float left = DieAndRespawn::kRespawnDelay - std::max(0.0f, away_);
    const bool show = away && left > 0;
    if (ghost) {
        ghost->object().setActive(show);
        if (show) {
            ghost->transform().setPosition(DieAndRespawn::kRespawnPoint);
            if (const auto* s = h->getComponent<SpriteRenderer>()) ghost->sprite = s->sprite;
            // fmod gives the position within one blink: the first half is bright, the second dim.
            const bool lit = std::fmod(away_ * kBlinkRate, 1.0f) < 0.5f;
            ghost->color.a = lit ? 0.75f : 0.2f;
        }
    }
    if (!countdown) return;
    countdown->object().setActive(show);
    if (!show) return;
    countdown->setText(std::to_string(static_cast<int>(std::ceil(left))));
    // Over the ghost's head, wherever the camera looks.
    const CameraView view = cameraViewOf(engine());
    if (auto* r = countdown->getComponent<RectTransform>())
        r->anchoredPosition = view.worldToScreen(DieAndRespawn::kRespawnPoint.xy() + Vec2{0, 1.3f});
}
