/*
 * Moves the merchant along a straight line by a progress value, then lets its trigger open and
 * close the shop as the hero comes and goes.
 */
#include "level/merchant_arrived.h"

#include <algorithm>

#include "level/show_object.h"
#include "platform/core/registry.h"

using namespace platform;

void MerchantArrived::declare(Declaration<MerchantArrived>& d) {
    d.field("_end", &MerchantArrived::_end, "world units")
        .field("steps", &MerchantArrived::steps, "progress per physics step")
        .field("progress", &MerchantArrived::progress, "0 at the start, 1 at the end")
        .field("ShopUI", &MerchantArrived::ShopUI, "the shop panel");
}

void MerchantArrived::onFirstFrame() {
    _start = transform().position().xy();
    _box = getComponent<BoxCollider2D>();
    _animator = getComponent<Animator>();
}

void MerchantArrived::onPhysicsStep() {
    // Progress runs on past 1, so it is clamped. With steps 0.009 it is 0.999 before step 112 and
    // 1.008 before step 113, the first to stand on _end.
    const float t = std::clamp(progress, 0.0f, 1.0f);
    const Vec3 at{lerp(_start.x, _end.x, t), lerp(_start.y, _end.y, t), 0};
    transform().setPosition(at);
    progress += steps;
    // Arrival is measured from the world origin, not from _end: another _end would leave the
    // trigger as the scene set it.
    if (at.x * at.x + at.y * at.y < 1e-10f) {
        if (_animator) _animator->SetTrigger("isIdle");
        if (_box) _box->setEnabled(true);
    }
}

void MerchantArrived::onTriggerBegin(Collider2D& other) {
    if (!other.object().compareTag("Player")) return;
    if (_animator) _animator->SetTrigger("isOpen");
    show_object::ShowObject(ShopUI, true);
}

void MerchantArrived::onTriggerEnd(Collider2D& other) {
    if (!other.object().compareTag("Player")) return;
    if (_animator) _animator->SetTrigger("isClose");
    show_object::ShowObject(ShopUI, false);
}

QUIVER_REGISTER_COMPONENT(MerchantArrived)
