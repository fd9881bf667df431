/*
 * Counts an item's life down frame by frame and requests its removal at zero. Near the end it
 * starts a routine that runs beside the countdown and changes only the sprite's alpha.
 */
#include "enemies/de_spawn_item.h"

#include "platform/core/engine.h"
#include "platform/core/registry.h"

using namespace platform;

namespace {
// Lands exactly on target instead of overshooting, so the caller may compare with ==: 0.99 towards
// 1 with a step of 0.02 gives 1.
float moveTowards(float current, float target, float maxDelta) {
    if (current < target) return current + maxDelta >= target ? target : current + maxDelta;
    return current - maxDelta <= target ? target : current - maxDelta;
}
}  // namespace

void DeSpawnItem::onFirstFrame() {
    _material = getComponent<SpriteRenderer>();
}

void DeSpawnItem::onFrame() {
    _timeLeft -= engine().time().deltaTime;
    if (_timeLeft <= kBlinkFrom && isOnce) {
        isOnce = false;
        startRoutine(c_Blinking());
    }
    if (_timeLeft <= 0) engine().remove(object());
    if (!engine().findWithTag("Player")) engine().remove(object());
}

Routine DeSpawnItem::c_Blinking() {
    if (!_material) co_return;
    Color c = _material->color;
    float target = 1;
    for (;;) {
        // The renderer is fetched anew each frame because it may go while the routine waits.
        SpriteRenderer* sprite = _material.get();
        if (!sprite) co_return;
        c.a = moveTowards(c.a, target, engine().time().deltaTime);
        sprite->color = c;
        if (c.a == target) target = target == 1 ? 0.0f : 1.0f;
        co_await WaitFrame{};
    }
}

QUIVER_REGISTER_COMPONENT(DeSpawnItem)
