# The templates of the first part of the game: the hero with its carried interface, the
# arrow, the ally, the sand enemies, the pickups, effects and the sand arena's floor.
import os, sys
sys.path.insert(0, os.path.dirname(__file__))
from fmt import writers
import kit
from kit import C, O, at, rect, fill, bind, text, button, sound_panel, SHOP_PICTURES
from kit import chaser, floor_tiles

write, _ = writers(sys.argv[1])

# ---- effects: a sound and a small burst; their creators remove them after 2 s ----
# Levels, placement and priorities of sounds: see WORLD_SOUND in kit.py.
def effect(name, clip, color, count=10, speed=2.5, priority=64, world=True, **look):
    write("effects/" + name, kit.effect(name, clip, color, count, speed, priority, world, **look))

effect("HitSound", "hit", "#ffffff", 8, priority=0, world=False)
effect("CoinSound", "coin", "#ffd24a", 6, 1.5)
effect("HealSound", "heal", "#ff6a7a", 8, 1.5)
effect("PowerSound", "powerup", "#8ff0ff", 10)
effect("NukeSound", "nuke", "#ffb040", 24, 6, priority=16, world=False)
effect("Explosion", "explosion", "#ff8a30", 16, 3.5, priority=48, lifetime=0.5, size=0.16)
# The nuke's burst at each enemy: silent, since the nuke's own blast is the one sound.
write("effects/ExplosionBurst", O("ExplosionBurst", [
    C("ParticleBurst", sortingLayer="Effects", count=16, speed=3.5, lifetime=0.5, color="#ff8a30",
      size=0.16)]))

# ---- the background music: one looping source and the ambiences by name ----
write("audio/BackgroundMusic", O("BackgroundMusic", [
    C("AudioSource", loop=True, volume=1.0, priority=8, bus="Music"),
    C("AmbientLibrary", ambientGroups=[
        {"name": "Menu", "clip": "ambience_menu"}, {"name": "Sand", "clip": "ambience_sand"},
        {"name": "Dange", "clip": "ambience_dungeon"}, {"name": "Forest", "clip": "ambience_forest"}]),
    C("BackgroundMusic", ambientSource="BackgroundMusic", ambientLibrary="BackgroundMusic")]))

# ---- pickups: a glowing symbol with a trigger; DeSpawnItem takes it away after 7 s ----
def pickup(name, anim, sprite, component, **fields):
    write("pickups/" + name, kit.pickup(name, anim, sprite, component, **fields))

pickup("Coin1", "pickup_coin1", "pickups/coin1_0", "PowerUpCoin1", coinSound="effects/CoinSound")
pickup("Coin2", "pickup_coin2", "pickups/coin2_0", "PowerUpCoin2", coinSound="effects/CoinSound")
pickup("Coin4", "pickup_coin4", "pickups/coin4_0", "PowerUpCoin4", coinSound="effects/CoinSound")
pickup("Heal", "pickup_heart", "pickups/heart_0", "PowerUpHeal", powerSound="effects/HealSound")
pickup("Nuke", "pickup_bomb", "pickups/bomb_0", "PowerUpNuke", powerSound="effects/PowerSound",
       explodeParticle="effects/ExplosionBurst", explodeSound="effects/NukeSound")

# ---- sand enemies: they differ in hit points, speed and look ----
# What a sand enemy may leave: coins first, healing rarer, the nuke and the five timed pickups rare.
DROPS = [("Coin1", 10), ("Coin2", 4), ("Coin4", 1.5), ("Heal", 1.5), ("Nuke", 0.5),
         ("Speed", 0.6), ("AttackSpeed", 0.6), ("Sand", 0.5), ("ShotGun", 0.5), ("Wheel", 0.4)]

def enemy(name, anim, sprite, hp, speed, box):
    write("enemies/" + name, chaser(name, anim, sprite, hp, speed, box, DROPS))

enemy("Scorpion", "scorpion", "enemies_sand/scorpion_walk_0", 1, 1.0, [0.7, 0.5])
# The snake outruns the hero (1.3): it is the one that catches a hero in the open.
enemy("Snake", "snake", "enemies_sand/snake_walk_0", 1, 2.2, [0.6, 0.45])
enemy("Scarab", "scarab", "enemies_sand/scarab_walk_0", 2, 0.8, [0.75, 0.6])

# ---- the hero's arrow and the ally's fire bolt ----
write("Arrow", O("Arrow", [
    C("Rigidbody2D", bodyType="Dynamic", mass=1.25, gravityScale=0, linearDrag=0,
      fixedRotation=True, continuous=True),
    C("CircleCollider2D", isTrigger=True, radius=0.12, offset=[0.2, 0]),
    C("SpriteRenderer", sprite="shots/arrow_0", sortingLayer="Effects"),
    C("BulletShot", _damage=1)], layer="PlayerArrow"))

write("allies/FireBolt", O("FireBolt", [
    C("Rigidbody2D", bodyType="Dynamic", mass=2, gravityScale=0, fixedRotation=True),
    C("CircleCollider2D", isTrigger=True, radius=0.15),
    C("SpriteRenderer", sprite="shots/orb_0", sortingLayer="Effects", color="#ffb347"),
    C("FireBullet", damage=1, lifeTime=1.2)], layer="PlayerArrow"))

write("allies/FireElemental", O("FireElemental", [
    C("NavMeshAgent", speed=2.2, acceleration=12, stoppingDistance=0.7, radius=0.25, height=0.5,
      avoidanceQuality="Low"),
    C("SpriteRenderer", sprite="ally/fire_idle_0"),
    C("Animator", controller="fire_elemental"),
    C("FireElemMove", agent="FireElemental", anim="FireElemental", fireBullet="allies/FireBolt",
      fireRate=0.8),
    C("PositionRendererSorter")], layer="Ally"))

# ---- the hero and the interface it carries from level to level ----
# "Run" is the kept root: the hero may be removed by its fatal hit while the interface stays
# to show the game-over panel; the panel's buttons then remove the whole run.
H = "Run/HUD"
MENU = "Run"
leave_run = [bind(MENU, "PlayerMenu", "GameMenu")]  # it ends the run as it leaves

# Arrows or the d-pad walk a panel's buttons, Enter or X presses one.
def panel(name, title, buttons, hint=None, extra=()):
    kids = [text("Title", title, 56, r=rect([0.5, 0.5], [0.5, 1], [0, -70], [760, 80]))]
    if hint:
        kids.append(text("Hint", hint, 28, r=rect([0.5, 0.5], [0.5, 1], [0, 10], [900, 50])))
    kids += buttons
    return O(name, [fill(), C("UIImage", color="#0b0f1ccc", raycastTarget=True), C("FocusGroup"),
                    *extra], kids, active=False)

hud = O("HUD", [C("UIRoot", sortOrder=10), C("BattleHUD", hpText=H + "/Life", coinText=H + "/Coins",
                                                 IconBuffSpeed=H + "/Upgrades/Boots",
                                                 IconBuffAttack=H + "/Upgrades/Bow",
                                                 IconBuffDamage=H + "/Upgrades/Arrows"),
               C("PauseEsc", panel=H + "/PausePanel", JoystickMove=H + "/JoystickMove",
                 JoystickAttack=H + "/JoystickAttack", ButtonkAttack=H + "/ButtonAttack"),
               C("HeroHitFeedback", hero="Run/Hero", flash=H + "/HitFlash",
                 lostHeart=H + "/LostHeart", ghost="Run/Ghost", countdown=H + "/Countdown"),
               C("CoinFlight", counter=H + "/Coins", flights=H + "/CoinFlights"),
               C("AimCue", crossHair=H + "/CrossHair", playerAttack="Run/Hero",
                 joystick=H + "/JoystickAttack", idleColor="#fff4d6b4", shootColor="#ffffffff"),
               # A continued run shows the upgrades it bought from the start.
               C("GameAssets", **SHOP_PICTURES), C("UpgradeIcons", hud=H, assets=H)], [
    # The hero's hit: a red flash over the view, under the rest of the interface.
    O("HitFlash", [fill(), C("UIImage", color="#ff1e2800", raycastTarget=False)]),
    O("StatsBack", [rect([0, 0], [0, 0], [12, 10], [176, 166]), C("UIImage", color="#0b0f1c66")]),
    O("Life", [rect([0, 0], [0, 0], [24, 18], [150, 48]),
               C("Label", text="3", fontSize=38, color="#fff4d6", alignment="Left",
                 icon="pickups/heart_0")]),
    O("Coins", [rect([0, 0], [0, 0], [24, 70], [150, 48]),
                C("Label", text="0", fontSize=38, color="#ffd24a", alignment="Left",
                  icon="pickups/coin4_0")]),
    # Copies of picked-up coins flying to the counter (drawing only), under the panels.
    O("CoinFlights", [fill()], [
        O(str(i), [rect([0, 0], [0.5, 0.5], [0, 0], [48, 48]),
                   C("UIImage", preserveAspect=True, raycastTarget=False)], active=False)
        for i in range(6)]),
    # The heart just lost rises off the life counter and fades.
    O("LostHeart", [rect([0, 0], [0.5, 0.5], [78, 42], [40, 40]),
                    C("UIImage", sprite="pickups/heart_0", preserveAspect=True, raycastTarget=False)],
      active=False),
    # Seconds until the hero is back, over its ghost at the respawn point.
    O("Countdown", [rect([0, 0], [0.5, 0.5], [640, 280], [120, 80]),
                    C("Label", text="3", fontSize=64, color="#fff4d6")], active=False),
    O("Upgrades", [rect([0, 0], [0, 0], [24, 124], [150, 40])], [
        # dim until the shop shows the bought level's picture
        O(n, [rect([0, 0], [0, 0], [i * 46, 0], [40, 40]),
              C("UIImage", sprite=sprite, color="#ffffff50", preserveAspect=True)])
        for i, (n, sprite) in enumerate([("Boots", "pickups/boot_0"), ("Bow", "pickups/bow_0"),
                                         ("Arrows", "pickups/shotgun_0")])]),
    O("BuffIndicators", [rect([0, 0], [0, 0], [24, 182], [270, 46]), C("IndicatorRow", spacing=52)]),
    O("JoystickMove", [rect([0, 1], [0, 1], [70, -60], [230, 230]),
                       C("Joystick", role="Move", style="Settings")]),
    O("JoystickAttack", [rect([1, 1], [1, 1], [-70, -60], [230, 230]),
                         C("Joystick", role="Aim", style="Fixed", handleColor="#ffcf6a99")],
      active=False),
    O("ButtonAttack", [rect([1, 1], [1, 1], [-90, -80], [170, 170]),
                       C("UIImage", color="#c0573dcc"),
                       C("Button", shortcut="Attack", touchControl=True,
                         onPress=[bind(H + "/ButtonAttack", "UIButtonInfo", "OnPointerDown")],
                         onRelease=[bind(H + "/ButtonAttack", "UIButtonInfo", "OnPointerUp")]),
                       C("UIButtonInfo")],
      [text("Text", "Attack", 30)], active=False),
    O("PauseButton", [rect([1, 0], [1, 0], [-24, 18], [72, 72]), C("UIImage", color="#1d3b57cc"),
                      C("Button", onClick=[bind(H, "PauseEsc", "Pause")], shortcut="Pause")], [
        # the pause sign: two bars
        O("BarLeft", [rect([0.5, 0.5], [0.5, 0.5], [-10, 0], [10, 34]), C("UIImage", color="#fff4d6")]),
        O("BarRight", [rect([0.5, 0.5], [0.5, 0.5], [10, 0], [10, 34]), C("UIImage", color="#fff4d6")])]),
    # Where the mouse aims in joystick mode (AimCue): over the arena, under the panels.
    O("CrossHair", [rect([0, 0], [0.5, 0.5], [0, 0], [60, 60]),
                    C("UIImage", sprite="shots/crosshair_0", raycastTarget=False)], active=False),
    panel("PausePanel", "Paused", [
        button("Resume", "Resume", rect([0.5, 0.5], [0.5, 0.5], [0, -10], [360, 80]),
               [bind(H, "PauseEsc", "Pause")]),
        button("PauseSound", "Sound", rect([0.5, 0.5], [0.5, 0.5], [0, 90], [360, 80]),
               [bind(H + "/PausePanel", "PanelSwitch", "Open")]),
        button("PauseMenu", "Menu", rect([0.5, 0.5], [0.5, 0.5], [0, 190], [360, 80]), leave_run),
        sound_panel(H + "/PausePanel/SoundPanel", H + "/PausePanel")],
          extra=[C("PanelSwitch", panel=H + "/PausePanel/SoundPanel")]),
    panel("GameOver", "GameOver", [
        button("Restart", "Restart", rect([0.5, 0.5], [0.5, 0.5], [0, 110], [360, 80]),
               [bind(MENU, "PlayerMenu", "RestartGame")], color="#2f6b3a"),
        button("GameOverMenu", "Menu", rect([0.5, 0.5], [0.5, 0.5], [0, 210], [360, 80]),
               leave_run)], hint="GameOverHint"),
], tag="HUD")  # the pickups find the labels through this tag
HERO = "Run/Hero"
hero = O("Hero", [
    C("SetStats", playerHUD=H),  # before Unit: a new hero starts with 3 lives and 0 coins
    C("Unit", damage=1),
    C("Rigidbody2D", bodyType="Dynamic", mass=1, gravityScale=0, linearDrag=0, fixedRotation=True),
    C("CircleCollider2D", radius=0.3, offset=[0, 0.32]),
    C("SpriteRenderer", sprite="hero/idle_0"),
    C("Animator", controller="hero"),
    # The bow: the most frequent sound, the first to give way when voices run out.
    C("AudioSource", volume=1.0, priority=200),
    C("PlayerMovement", BASE_MOVEMENT=1.3, joystickMove=H + "/JoystickMove", rb=HERO,
      animator=HERO),
    C("PlayerBonus", IndicatorBuffs=H + "/BuffIndicators"),
    C("PlayerAttack", crossHair=HERO + "/CrossHair", bulletPrefab="Arrow",
      joystick=H + "/JoystickAttack", JoystickAttack=H + "/JoystickAttack",
      ButtonkAttack=H + "/ButtonAttack", buttonAttack=H + "/ButtonAttack", playerUnit=HERO,
      fireRate=0.5, animator=HERO, audioShoot="shot", ShootSound=HERO,
      FirePoint=HERO + "/FirePoint",
      FirePoints=[HERO + "/FirePoint/SideLeft", HERO + "/FirePoint/SideRight"]),
    C("DieAndRespawn", txtLife=H + "/Life", txtCoin=H + "/Coins", PanelOver=H + "/GameOver",
      JoystickMove=H + "/JoystickMove", JoystickAttack=H + "/JoystickAttack",
      ButtonkAttack=H + "/ButtonAttack", playerHUD=H, hitSound="effects/HitSound",
      FireElem="allies/FireElemental"),
    C("LoadScene", playerAttack=HERO, playerMovement=HERO, playerDamage=HERO),
    C("BossDamage", txtLife=H + "/Life", playerHUD=H, PanelOver=H + "/GameOver",
      JoystickMove=H + "/JoystickMove", JoystickAttack=H + "/JoystickAttack"),
    C("SandActive", SandBuff=HERO + "/SandAura"),
    # Enabled by a wheel pickup for as long as its effect runs.
    C("ShootWheel", enabled=False, waveProjectile="shots/Blade", playerAttack=HERO, source=HERO,
      clipWave="blade"),
    C("PositionRendererSorter")], [
    O("CrossHair", transform=at(0, 0.4)),
    # On while a sand buff runs. Its own body keeps the aura's contacts away from the hero's.
    O("SandAura", [C("Rigidbody2D", bodyType="Kinematic", gravityScale=0, fixedRotation=True),
                   C("CircleCollider2D", isTrigger=True, radius=1.75),
                   C("SpriteRenderer", sprite="aura/swirl_0", sortingLayer="Ground", sortingOrder=5),
                   C("Animator", controller="sand_aura"),
                   C("SandPower")], transform=at(0, 0.3), layer="Aura", active=False),
    O("FirePoint", transform=at(0, 0.4), children=[
        O("SideLeft", transform=at(0, 0, 15)),
        O("SideRight", transform=at(0, 0, -15))]),
], tag="Player", layer="Player")

# The hero's ghost: blinks at the respawn point while an enemy's touch keeps the hero away.
ghost = O("Ghost", [C("SpriteRenderer", sprite="hero/idle_0", color="#ffffff80")], active=False)
# The run resets no progress of its own: a continued run keeps its upgrades. Scene 2 and the
# level spawners reset it where a new run begins (level/Progress).
write("Hero", O("Run", [C("PlayerMenu"), C("RunRecord", hero=HERO), C("RunBookmark")],
                [hero, ghost, hud]))

# The progress reset, made where a new run begins before its hero is created.
write("level/Progress", O("Progress", [C("FuckingTrash")]))

# ---- the sand arena: floor tiles and the walls around the view ----
write("arena/SandFloor", O("SandFloor", children=floor_tiles("sand", 7)))

def wall(name, x, y, w, h):
    return O(name, [C("BoxCollider2D", size=[w, h])], transform=at(x, y), layer="Obstacle")

write("arena/Walls", O("Walls", children=[
    wall("Top", 0, 5.6, 24, 1.4), wall("Bottom", 0, -6.6, 24, 1.4),
    wall("Left", -11.2, 0, 1.4, 14), wall("Right", 11.2, 0, 1.4, 14)]))
