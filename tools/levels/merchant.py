# The merchant with its shop, one template that any level can place (see
# src/level/merchant_arrived.h): it walks from where the scene puts it to the origin and
# opens its panel while the hero stands at it.
import os, sys
sys.path.insert(0, os.path.dirname(__file__))
from fmt import writers
from kit import C, O, rect, bind, text, effect, SHOP_PICTURES, GOLD, CREAM

write, _ = writers(sys.argv[1])

write("effects/BuySound", effect("BuySound", "buy", GOLD, 18, 2.2, priority=16, world=False,
                                 lifetime=0.6, size=0.14))

M = "Merchant"
P = M + "/ShopCanvas/ShopPanel"

def slot(name, i, method, phrase, line):
    """One slot button: the picture, the item's name and the price with the coin."""
    base = P + "/" + name
    return O(name, [rect([0, 0], [0, 0], [16 + i * 208, 58], [192, 150]),
                    C("UIImage", color="#2a1d3acc"),
                    C("Button", onClick=[bind(P, "ShopUI", method)])], [
        O("Picture", [rect([0.5, 0], [0.5, 0], [0, 8], [64, 64]),
                      C("UIImage", sprite=f"shop/{line}1_0", preserveAspect=True,
                        raycastTarget=False)]),
        text("Name", phrase, 22, CREAM, r=rect([0, 0], [0, 0], [6, 76], [-12, 30], [1, 0])),
        O("Price", [rect([0, 0], [0, 0], [6, 110], [-12, 32], [1, 0]),
                    C("Label", text="0", fontSize=28, color=GOLD, icon="pickups/coin1_0")])])

slots = [("BuySpeed", "OnSpeedClick", "ShopBoots", "boots", "Speed"),
         ("BuyAttack", "OnAttackClick", "ShopBow", "bow", "AttackSpeed"),
         ("BuyDamage", "OnDamageClick", "ShopArrows", "arrows", "Damage")]
pictures = SHOP_PICTURES

panel = O("ShopPanel", [
    rect([0.5, 1], [0.5, 1], [0, -12], [640, 222]),
    C("UIImage", color="#150d22e6"),
    C("GameAssets", HealPotion="shop/potion_0", **pictures),
    C("ShopUI", assets=P, buySound="effects/BuySound",
      _proSpeed=P + "/BuySpeed/Price", _proAttackSpeed=P + "/BuyAttack/Price",
      _proAttackDamage=P + "/BuyDamage/Price",
      textSpeed=P + "/BuySpeed/Name", textAttackSpeed=P + "/BuyAttack/Name",
      textAttackDamage=P + "/BuyDamage/Name",
      ImageSpeed=P + "/BuySpeed/Picture", ImageAttack=P + "/BuyAttack/Picture",
      ImageDamage=P + "/BuyDamage/Picture"),
    C("ShopAffordShade", shop=P),
    # Arrows or the d-pad pick a slot, Enter or X buys it.
    C("FocusGroup")], [
    text("Title", "Shop", 30, GOLD, r=rect([0, 0], [0, 0], [0, 10], [0, 40], [1, 0])),
    *[slot(n, i, m, ph, line) for i, (n, m, ph, line, _) in enumerate(slots)],
], active=False)

write("level/Merchant", O(M, [
    C("SpriteRenderer", sprite="merchant/walk_0"),
    C("Animator", controller="merchant"),
    # Off while it walks in: it can be used only once it stands at the origin.
    C("BoxCollider2D", enabled=False, isTrigger=True, size=[1.4, 1.2], offset=[0, 0.4]),
    C("MerchantArrived", ShopUI=P),
    C("PositionRendererSorter")], [
    O("ShopCanvas", [C("UIRoot", sortOrder=5)], [panel]),
], layer="Pickup"))
