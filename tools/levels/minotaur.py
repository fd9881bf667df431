# Scene 11, the Minotaur's arena, with the templates of its pieces.
#   python3 tools/levels/minotaur.py assets
#
# Which template carries what:
#   bosses/CuttingWave    one wave of a ring (BossStage hurts the hero; BossShot ends it at a
#                         wall, at the hero or after 6 s)
#   bosses/MinotaurShot   the aimed shot, the same way
#   bosses/MinotaurMoney  the reward where the Minotaur fell
#   enemies/Boar          the wild boar of the taunt, with its own drop table (dungeon.py)
import os, sys
sys.path.insert(0, os.path.dirname(__file__))
from fmt import scene, template
from kit import C, O, T, at, rect, text, WORLD_SOUND, hit_flash, hero_spawner
from kit import MERCHANT_START

OUT = sys.argv[1]

def write_template(name, obj):
    path = os.path.join(OUT, "templates", name + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(template(obj))

GOLD, CREAM = "#ffd24a", "#fff4d6"
MINOTAUR_HP = 60

# ---------------------------------------------------------------- templates
def shot(name, sprite, color, radius, mass):
    write_template("bosses/" + name, O(name, [
        C("Rigidbody2D", bodyType="Dynamic", mass=mass, gravityScale=0, linearDrag=0,
          fixedRotation=True),
        C("CircleCollider2D", isTrigger=True, radius=radius),
        C("SpriteRenderer", sprite=sprite, sortingLayer="Effects", color=color),
        C("BossStage"),
        C("BossShot", lifeTime=6)], layer="EnemyBullet"))

# Thin waves: a ring thrown at the hero's feet cuts once or twice, not all round.
shot("CuttingWave", "shots/wave_0", "#ffffff", 0.14, 1)
# An impulse of 5 on a mass of 2: 2.5 units per second, slow enough to step aside.
shot("MinotaurShot", "shots/orb_0", "#ff5a3a", 0.18, 2)

RING = [(0.8, 0), (0.25, 0.75), (-0.65, 0.45), (-0.65, -0.45), (0.25, -0.75)]
write_template("bosses/MinotaurMoney", O("MinotaurMoney", [
    C("AudioSource", clip="coin", volume=1.0, playOnCreate=True, priority=64, **WORLD_SOUND),
    C("ParticleBurst", sortingLayer="Effects", count=24, speed=3, lifetime=0.7, color=GOLD,
      size=0.14)], [
    *[T("pickups/Coin4", f"Coin{i}", transform=at(x, y)) for i, (x, y) in enumerate(RING[:4])],
    T("pickups/Heal", "Heal", transform=at(*RING[4]))]))

# ---------------------------------------------------------------- scene 11
def pillar(name, x, y):
    return O(name, [C("SpriteRenderer", sprite="dungeon/pillar_0"),
                    C("PositionRendererSorter", runOnlyOnce=True),
                    C("BoxCollider2D", size=[0.8, 0.6], offset=[0, -0.4])], transform=at(x, y),
             layer="Obstacle")

# Where the boss runs before a taunt; the middle of the top is the likeliest.
RUN_POINTS = [("TopMiddle", 0, 2.6, 2), ("TopWest", -6.5, 2.4, 1), ("TopEast", 6.5, 2.4, 1),
              ("BottomWest", -6.5, -3.6, 1), ("BottomEast", 6.5, -3.6, 1)]
BOAR_POINTS = [("NorthWest", -9.4, 4.1), ("NorthEast", 9.4, 4.1), ("SouthWest", -9.4, -5.0),
               ("SouthEast", 9.4, -5.0)]

boss = O("MinotaurBoss", [
    C("Rigidbody2D", bodyType="Kinematic", gravityScale=0, fixedRotation=True),
    C("BoxCollider2D", size=[1.5, 1.0], offset=[0, 0.55]),
    C("UnitBoss", currentHP=MINOTAUR_HP, isBoss=True),
    hit_flash(),
    C("NavMeshAgent", speed=2.6, acceleration=14, stoppingDistance=0, radius=0.6, height=1,
      avoidanceQuality="Low"),
    C("SpriteRenderer", sprite="minotaur/idle_0"),
    C("Animator", controller="minotaur"),
    C("MinotaurAnimations"),
    C("MinotaurController", MinotaurAnimator="MinotaurBoss", WildBoarPrefab="enemies/Boar",
      waveProjectile="bosses/CuttingWave", pointRandomizer="RunPoints",
      spawnPointsEnemy=["BoarPoints/" + n for n, _, _ in BOAR_POINTS],
      Marker="MinotaurBoss/Marker", projectileWave="bosses/MinotaurShot",
      navAgent="MinotaurBoss"),
    C("PositionRendererSorter")], [
    O("Marker", transform=at(0.9, 1.3))], transform=at(0, 1.6), tag="Enemy", layer="Enemy")

UI = "LevelUI"
ui = O(UI, [C("UIRoot")], [
    O("BossPanel", [rect([0.5, 0], [0.5, 0], [0, 8], [700, 84]), C("UIImage", color="#0b0f1c80")], [
        text("Name", "Minotaur", 30, GOLD, r=rect([0.5, 0], [0.5, 0], [0, 4], [680, 36])),
        O("BarBack", [rect([0.5, 0], [0.5, 0], [0, 44], [640, 30]), C("UIImage", color="#2a1418e0")], [
            O("BossBar", [rect([0, 0], [0, 0], [3, 3], [-6, -6], [1, 1]),
                          C("UIImage", color="#e0442a", fillAmount=1, fillMethod="Horizontal"),
                          C("FillAmountBoss", SandGiant="MinotaurBoss", unitBoss="MinotaurBoss",
                            totem=[], txtExit=UI + "/ExitText", objExit="Exit", isMerchant=True,
                            Merchant="Merchant", DropBossMoney="bosses/MinotaurMoney")])])]),
    O("ExitText", [rect([0.5, 0], [0.5, 0], [0, 100], [760, 48]), C("UIImage", color="#0b0f1c99")],
      [text("Text", "LevelCleared", 32, GOLD)], active=False)])

with open(os.path.join(OUT, "scenes", "minotaur.json"), "w") as f:
    f.write(scene([
        O("Main Camera", [C("Camera", orthographicSize=6, backgroundColor="#2a2a33")]),
        hero_spawner([0, -4, 0]),
        # No FPSManager here: it clears every "Enemy" while the hero is away, and the boss is one.
        T("arena/DungeonFloor", "Floor"),
        T("arena/Walls", "Walls"),
        O("Obstacles", children=[
            pillar("PillarWest", -6.2, -2.4), pillar("PillarEast", 6.2, -2.4),
            pillar("PillarFarWest", -8.4, 1.4), pillar("PillarFarEast", 8.4, 1.4)]),
        O("Navigation", [C("NavigationSurface", center=[0, -0.5], size=[20.6, 10.8],
                           cellSize=0.1, agentRadius=0.3, agentHeight=0.5),
                         C("Surface2DBaker", ObjectsContainingObstacles=["Obstacles"])]),
        O("RunPoints", [C("ObjectRandomizer", objectInfos=[
            {"obj": "RunPoints/" + n, "weighting": w} for n, _, _, w in RUN_POINTS])],
          [O(n, transform=at(x, y)) for n, x, y, _ in RUN_POINTS]),
        O("BoarPoints", children=[O(n, transform=at(x, y)) for n, x, y in BOAR_POINTS]),
        boss,
        O("Exit", [C("SpriteRenderer", sprite="portal/open_1", sortingLayer="Ground"),
                   C("ParticleBurst", sortingLayer="Effects", count=16, speed=1.5, lifetime=0.8,
                     color="#c58cff", size=0.12),
                   C("BoxCollider2D", isTrigger=True, size=[1.0, 1.4], offset=[0, 0.7]),
                   C("GoNext")], transform=at(0, 3.55), layer="Pickup", active=False),
        # Comes in from the right once the field is clear after the fight.
        T("level/Merchant", "Merchant", active=False, transform=at(MERCHANT_START, -0.4)),
        ui,
    ]))
