/*
 * Flies coin pictures across the HUD to the counter, then swells the counter's font. launch takes
 * an image from the pool under `flights` and appends a flight to air_; onFrame ages the flights,
 * places or lands them, and sets the font size from pulse, which depends on the time since the
 * last landing. air_ stays in launch order, which is how freeImage finds the oldest flight at its
 * front.
 */
#include "powerups/coin_flight.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/engine.h"
#include "platform/core/registry.h"
#include "platform/render/camera.h"
#include "platform/render/render_module.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_paint.h"
#include "platform/ui/ui_tree.h"

using namespace platform;

QUIVER_REGISTER_COMPONENT(CoinFlight)

void CoinFlight::declare(Declaration<CoinFlight>& d) {
    d.field("counter", &CoinFlight::counter, "the coin counter label")
        .field("flights", &CoinFlight::flights, "parent of the flying images")
        .field("flightTime", &CoinFlight::flightTime, "seconds")
        .atLeast(0.01)
        .field("arc", &CoinFlight::arc, "logical pixels")
        .field("size", &CoinFlight::size, "logical pixels")
        .atLeast(1)
        .field("pulseTime", &CoinFlight::pulseTime, "seconds")
        .atLeast(0.01)
        .field("pulseScale", &CoinFlight::pulseScale)
        .atLeast(1);
}

void CoinFlight::onFirstFrame() {
    // The unswollen size. onFrame multiplies this and not the current font size, so swells don't
    // build up.
    if (counter) baseFont_ = counter->fontSize;
}

Object* CoinFlight::freeImage() {
    if (!flights) return nullptr;
    for (Object* child : flights->children())
        if (!child->activeSelf()) return child;
    if (air_.empty()) return nullptr;
    Object* oldest = air_.front().image.get();
    // The old flight ends with its image taken, otherwise two flights would move the same image.
    air_.erase(air_.begin());
    return oldest;
}

void CoinFlight::launch(Vec2 world, const Asset<Sprite>& sprite) {
    Object* image = freeImage();
    if (!image) return;
    const CameraView view = cameraViewOf(engine());
    if (auto* picture = image->getComponent<UIImage>()) picture->setSprite(sprite);
    // Being active is also what marks the image as taken for freeImage.
    image->setActive(true);
    // The start is turned into a screen point once, so later camera movement doesn't shift it.
    air_.push_back({image, view.worldToScreen(world), 0});
    // Placed at once, so the image doesn't wait for the next onFrame at the spot where its last
    // flight ended.
    place(air_.back());
}

Vec2 CoinFlight::target() const {
    const Label* l = counter.get();
    if (!l) return {};
    const Rect r = layoutOf(l->object());
    auto* render = engine().module<RenderModule>();
    if (!render) return r.center();
    return labelIconRect(render->canvas(), *l, r).center();
}

float CoinFlight::pulse() const {
    const float k = sinceLanding_ / pulseTime;
    if (k >= 1) return 1;
    // Half a sine wave: with pulseScale 1.35 and pulseTime 0.3 the factor is 1 at the landing,
    // 1.35 after 0.15 s and 1 again at 0.3 s.
    return 1 + (pulseScale - 1) * std::sin(std::numbers::pi_v<float> * k);
}

void CoinFlight::place(const Flight& f) const {
    Object* image = f.image.get();
    auto* rt = image ? image->getComponent<RectTransform>() : nullptr;
    if (!rt) return;
    const float k = std::clamp(f.age / flightTime, 0.0f, 1.0f);
    const float eased = k * k * (3 - 2 * k);  // leaves and lands gently
    // Asked for anew at each placement, so a coin in the air follows the counter if its layout
    // changes.
    const Vec2 to = target();
    const Vec2 at =
        f.from + (to - f.from) * eased + Vec2{0, -arc * std::sin(std::numbers::pi_v<float> * k)};
    // Anchored at the parent's top-left corner, centred on its point.
    const Rect parent = image->parent() ? layoutOf(*image->parent()) : viewRect(engine());
    rt->anchorMin = rt->anchorMax = {0, 0};
    rt->pivot = {0.5f, 0.5f};
    rt->anchoredPosition = at - Vec2{parent.x, parent.y};
    const float landing = counter ? counter->fontSize : size;
    // Goes from `size` to the counter's font size along the same easing as the path: from 76 to a
    // font of 40, the side is 58 halfway.
    const float side = size + (landing - size) * eased;
    rt->sizeDelta = {side, side};
}

void CoinFlight::onFrame() {
    const float dt = engine().time().deltaTime;
    sinceLanding_ += dt;
    for (auto it = air_.begin(); it != air_.end();) {
        it->age += dt;
        Object* image = it->image.get();
        if (!image || it->age >= flightTime) {
            if (image) image->setActive(false);
            // Starts the swell again from its beginning; a flight whose image is gone doesn't
            // count as a landing.
            if (image) sinceLanding_ = 0;
            it = air_.erase(it);
            continue;
        }
        place(*it);
        ++it;
    }
    if (counter && baseFont_ > 0) counter->fontSize = baseFont_ * pulse();
}
