/*
 * Recolours the three slots after every frame from the shop's current costs, so a purchase or a
 * change in coins shows without any notification. It asks the shop's own TryToBuy, which keeps the
 * shading in step with what a click would do.
 */
#include "level/shop_afford_shade.h"

#include "platform/core/registry.h"

using namespace platform;

namespace {
const Color kWhite{1, 1, 1, 1};
}

void ShopAffordShade::declare(Declaration<ShopAffordShade>& d) {
    d.field("shop", &ShopAffordShade::shop)
        .field("dimTint", &ShopAffordShade::dimTint)
        .field("dimPrice", &ShopAffordShade::dimPrice);
}

void ShopAffordShade::onFirstFrame() {
    // Read before the first shading can recolour the label; this one colour later restores all
    // three prices.
    if (shop && shop->_proSpeed) priceColor_ = shop->_proSpeed->color;
}

void ShopAffordShade::onAfterFrame() {
    if (!shop) return;
    const ShopUI& s = *shop;
    auto shade = [&](const Ref<UIImage>& image, const Ref<Label>& price, int cost) {
        const bool affordable = s.TryToBuy(cost);
        if (image) image->color = affordable ? kWhite : dimTint;
        if (price) price->color = affordable ? priceColor_ : dimPrice;
    };
    shade(s.ImageSpeed, s._proSpeed, s._costSpeed);
    shade(s.ImageAttack, s._proAttackSpeed, s._costAttackSpeed);
    shade(s.ImageDamage, s._proAttackDamage, s._costAttackDamage);
}

QUIVER_REGISTER_COMPONENT(ShopAffordShade)
