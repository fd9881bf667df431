# The timed pickups (three buffs, two weapon power-ups), their HUD indicators, the wheel's
# blade and the sound of a power-up ending. The hero's own parts (the sand aura, the wheel
# thrower, the indicator row) are in templates.py.
import os, sys
sys.path.insert(0, os.path.dirname(__file__))
from fmt import writers
from kit import C, O, rect, fill, effect, pickup

write, _ = writers(sys.argv[1])

# Heard at the hero, like the pickup sounds; the end is softer than the start.
write("effects/BuffEndSound", effect("BuffEndSound", "power_down", "#9fb8c8", 8, 1.2,
                                     world=False, lifetime=0.5, size=0.1))

# (template name, pickup component, glow animation, sprite, bar colour)
KINDS = [("Speed", "PowerUpSpeed", "pickup_boot", "pickups/boot_0", "#7fe0ff"),
         ("AttackSpeed", "PowerUpAttackSpeed", "pickup_bow", "pickups/bow_0", "#ffb347"),
         ("Sand", "PowerUpSand", "pickup_sandswirl", "pickups/sandswirl_0", "#e8c27a"),
         ("ShotGun", "PowerUpShotGun", "pickup_shotgun", "pickups/shotgun_0", "#ff7a6a"),
         ("Wheel", "PowerUpWheel", "pickup_wheel", "pickups/wheel_0", "#d4d8e0")]

for name, component, anim, sprite, bar in KINDS:
    # The indicator: the kind's picture over a bar that empties as the effect runs out.
    ind = name + "Indicator"
    write("indicators/" + name, O(ind, [
        rect([0, 0], [0, 0], [0, 0], [46, 46]),
        C("UIImage", color="#0b0f1ccc", raycastTarget=False),
        C("BuffTimer", startingTime=5, timeBar=ind + "/Bar/Fill")], [
        O("Icon", [rect([0.5, 0], [0.5, 0], [0, 2], [34, 34]),
                   C("UIImage", sprite=sprite, preserveAspect=True, raycastTarget=False)]),
        O("Bar", [rect([0, 0], [0, 0], [4, 38], [38, 5]),
                  C("UIImage", color="#00000099", raycastTarget=False)], [
            O("Fill", [fill(), C("UIImage", color=bar, fillAmount=1, fillMethod="Horizontal",
                                 raycastTarget=False)])])]))
    write("pickups/" + name, pickup(name, anim, sprite, component, indicator="indicators/" + name,
                                    powerSound="effects/PowerSound",
                                    endSound="effects/BuffEndSound"))

# The wheel's blade: flies straight out of the hero and cuts through every enemy on its way.
write("shots/Blade", O("Blade", [
    C("Rigidbody2D", bodyType="Dynamic", mass=0.5, gravityScale=0, linearDrag=0,
      fixedRotation=True),
    C("CircleCollider2D", isTrigger=True, radius=0.25),
    C("SpriteRenderer", sprite="shots/blade_0", sortingLayer="Effects"),
    C("Animator", controller="blade"),
    C("CuttingBlade", damage=1, lifeTime=1.2)], layer="PlayerArrow"))
