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
from fmt import writers
from kit import C, O, at, rect, text, hit_flash, obstacle, boss_money, boss_panel
from kit import arena_scene, exit_portal, merchant_walking_in, GOLD

write_template, write_scene = writers(sys.argv[1])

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

write_template("bosses/MinotaurMoney", boss_money("MinotaurMoney"))

# ---------------------------------------------------------------- scene 11
def pillar(name, x, y):
    return obstacle(name, "dungeon/pillar_0", C("BoxCollider2D", size=[0.8, 0.6], offset=[0, -0.4]),
                    x, y)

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
    boss_panel("Minotaur", "#2a1418e0", SandGiant="MinotaurBoss", unitBoss="MinotaurBoss",
               totem=[], txtExit=UI + "/ExitText", objExit="Exit", isMerchant=True,
               Merchant="Merchant", DropBossMoney="bosses/MinotaurMoney"),
    O("ExitText", [rect([0.5, 0], [0.5, 0], [0, 100], [760, 48]), C("UIImage", color="#0b0f1c99")],
      [text("Text", "LevelCleared", 32, GOLD)], active=False)])

# No FPSManager here: it clears every "Enemy" while the hero is away, and the boss is one.
write_scene("minotaur", arena_scene("#2a2a33", "arena/DungeonFloor", [
    pillar("PillarWest", -6.2, -2.4), pillar("PillarEast", 6.2, -2.4),
    pillar("PillarFarWest", -8.4, 1.4), pillar("PillarFarEast", 8.4, 1.4)], [
    O("RunPoints", [C("ObjectRandomizer", objectInfos=[
        {"obj": "RunPoints/" + n, "weighting": w} for n, _, _, w in RUN_POINTS])],
      [O(n, transform=at(x, y)) for n, x, y, _ in RUN_POINTS]),
    O("BoarPoints", children=[O(n, transform=at(x, y)) for n, x, y in BOAR_POINTS]),
    boss,
    exit_portal(),
    merchant_walking_in()], ui, hero_at=(0, -4, 0), fps=False))
