# The forest: its enemies, the slowing bush, the floor, the four forest arenas (scenes 12-15)
# and the end of the run (scene 17). Writes into both templates/ and scenes/.
import os, sys
sys.path.insert(0, os.path.dirname(__file__))
from fmt import writers
from kit import C, O, T, at, rect, bind, text, button, enemy_voice, hit_flash, camera, chaser, drops
from kit import floor_tiles, obstacle, arena_scene, exit_portal, wave_arena, GOLD, CREAM

write_template, write_scene = writers(sys.argv[1])

LEAF, BARK = "#7cc653", "#4d301d"

# ---------------------------------------------------------------- templates
# Thick ground that slows the hero for its 6 s; enemies leave it where they fall.
write_template("hazards/Bush", O("Bush", [
    C("SpriteRenderer", sprite="hazards/bush_0", sortingLayer="Ground", sortingOrder=5),
    C("BoxCollider2D", isTrigger=True, size=[0.9, 0.7], offset=[0, 0]),
    C("BushDebuff")], layer="Trap"))

DROPS = [("Coin1", 10), ("Coin2", 5), ("Coin4", 2), ("Heal", 1.5), ("Nuke", 0.5)]

# Forest enemies: three or four hit points, each with its own pace and look.
# Each enemy carries the forest's drop table; the bush is what it may leave.
def enemy(name, anim, sprite, hp, speed, box):
    write_template("enemies/" + name, chaser(name, anim, sprite, hp, speed, box, DROPS,
                                             trap="hazards/Bush"))

enemy("Wolf", "wolf", "enemies_forest/wolf_walk_0", 3, 1.6, [0.8, 0.5])
enemy("Spider", "spider", "enemies_forest/spider_walk_0", 3, 1.2, [0.75, 0.5])
enemy("Shroom", "shroom", "enemies_forest/shroom_walk_0", 4, 0.9, [0.6, 0.65])

write_template("arena/ForestFloor", O("ForestFloor", children=floor_tiles("forest", 12, "#9dbb92")))

# ---------------------------------------------------------------- the forest arenas
def tree(name, x, y):
    return obstacle(name, "forest/tree_0", C("CircleCollider2D", radius=0.35, offset=[0, 0.25]),
                    x, y)

def stump(name, x, y):
    return obstacle(name, "forest/stump_0", C("CircleCollider2D", radius=0.35, offset=[0, 0.2]),
                    x, y)

def rock(name, x, y):
    return obstacle(name, "forest/rock_0", C("BoxCollider2D", size=[0.9, 0.5], offset=[0, 0.15]),
                    x, y)

def bush(name, x, y):
    return T("hazards/Bush", name, transform=at(x, y))

# A clearing in the woods; the timer is a green shoot on bark.
LOOK = ("#173d20", "arena/ForestFloor", "#2a1a0ecc", LEAF)

def arena(file, time, waves, mix, obstacles, spawn_wait, wave_wait, start_wait=3, merchant=False):
    write_scene(file, wave_arena(file, LOOK, obstacles, time, waves, mix, spawn_wait, start_wait,
                                 wave_wait, merchant))

# A clearing with a few trees; bushes at the edges of the hero's first steps.
arena("forest1", 55, (5, 7), [("Wolf", 2), ("Spider", 3)], [
    tree("Tree1", -5.6, 2.2), tree("Tree2", 6.0, -2.6), tree("Tree3", -7.8, -2.8),
    stump("Stump1", 4.4, 2.4), rock("Rock1", -3.6, -3.2), tree("Tree4", 7.6, 1.4),
    bush("Bush1", -2.2, 1.2), bush("Bush2", 2.6, -1.4)], spawn_wait=0.55, wave_wait=4.0)

arena("forest2", 60, (6, 9), [("Wolf", 3), ("Spider", 2), ("Shroom", 1.5)], [
    tree("Tree1", -3.4, 2.6), tree("Tree2", 3.6, -2.9), tree("Tree3", -6.6, -3.4),
    tree("Tree4", 6.8, 2.9), stump("Stump1", -5.8, 0.6), stump("Stump2", 5.6, -0.8),
    rock("Rock1", -2.6, -2.0), rock("Rock2", 2.4, 1.8),
    bush("Bush1", 0, 2.2), bush("Bush2", -4.4, -1.2), bush("Bush3", 4.6, 0.6)],
    spawn_wait=0.5, wave_wait=3.8)

# Two rows of trees split the clearing into three lanes, open at the top and the bottom.
def tree_row(prefix, x, y0, y1):
    n = int(round((y1 - y0) / 1.1)) + 1
    return [tree(f"{prefix}{i}", x, y0 + i * 1.1) for i in range(n)]

arena("forest3", 65, (7, 9), [("Wolf", 3), ("Spider", 3), ("Shroom", 2)], [
    *tree_row("WestRow", -3.6, -3.2, 1.2), *tree_row("EastRow", 3.6, -1.8, 2.6),
    stump("Stump1", -7.0, 2.8), stump("Stump2", 7.2, -3.4), rock("Rock1", -7.4, -2.6),
    rock("Rock2", 7.0, 1.2), bush("Bush1", 0, 0.8), bush("Bush2", -6.2, 0),
    bush("Bush3", 6.2, -1.2), bush("Bush4", 0, -3.0)], spawn_wait=0.45, wave_wait=3.6)

# A grove of trees around the middle with gaps to the corners; the merchant comes after.
grove = [(-2.4, 2.2), (2.4, 2.2), (-3.2, 0.6), (3.2, 0.6), (-3.2, -1.6), (3.2, -1.6),
         (-1.6, -2.9), (1.6, -2.9)]
arena("forest4", 70, (7, 10), [("Wolf", 3), ("Spider", 3), ("Shroom", 3)], [
    *[tree(f"Tree{i + 1}", x, y) for i, (x, y) in enumerate(grove)],
    stump("Stump1", -6.4, 2.5), stump("Stump2", 7.4, -3.2), rock("Rock1", -6.8, -2.8),
    rock("Rock2", 6.6, 2.6), bush("Bush1", -1.2, 0.8), bush("Bush2", 1.4, -1.0),
    bush("Bush3", -5.0, -0.6), bush("Bush4", 5.2, 0.2)], spawn_wait=0.4, wave_wait=3.4,
    merchant=True)

# ---------------------------------------------------------------- scene 17: the end
# The run is over when this scene loads; the credits roll up past the run's result and the
# game returns to the menu at the end of the scroll, or at once by the Menu button.
E = "Credits"
ROLL = E + "/Roll"
line = lambda y, h=44: rect([0.5, 0], [0.5, 0], [0, y], [1000, h])

def result_row(name, phrase, y, color):
    return O(name, [line(y, 48)], [
        text("Caption", phrase, 32, CREAM, "Right", rect([0.5, 0], [1, 0], [-20, 0], [480, 48])),
        O("Value", [rect([0.5, 0], [0, 0], [20, 0], [300, 48]),
                    C("Label", text="0", fontSize=40, color=color, alignment="Left")])])

write_scene("the_end", [
    camera("#0f2414"),
    # Carried up the world by MoveCredits; the roll follows it on the screen.
    O("Scroll", [C("MoveCredits", _targetPoint=[0, 19, 0], _speed=0.9)]),
    O(E, [C("UIRoot"), C("PlayerMenu"), C("FocusGroup"),
          C("CreditsRoll", scroll="Scroll", roll=ROLL, pixelsPerUnit=60,
            levelsLabel=ROLL + "/Levels/Value", coinsLabel=ROLL + "/Coins/Value", menuDelay=2.5)], [
        # Starts just below the bottom edge, however tall the window.
        O("Roll", [rect([0, 1], [0, 0], [0, 0], [0, 1300], [1, 1])], [
            text("Title", "TheEnd", 80, GOLD, r=line(0, 100)),
            text("Forest", "CreditsForest", 34, LEAF, r=line(110)),
            result_row("Levels", "RunLevelsCleared", 200, GOLD),
            result_row("Coins", "RunCoinsEarned", 256, GOLD),
            text("Header", "Credits", 44, GOLD, r=line(380, 60)),
            text("Made", "CreditsMade", 30, CREAM, r=line(460)),
            text("Code", "CreditsCode", 26, CREAM, r=line(520)),
            text("Libraries", "CreditsLibraries", 26, CREAM, r=line(580)),
            text("Font", "CreditsFont", 26, CREAM, r=line(640)),
            text("Thanks", "ThanksForPlaying", 44, GOLD, r=line(760, 60)),
        ]),
        button("Menu", "Menu", rect([1, 1], [1, 1], [-36, -28], [220, 64]),
               [bind(E, "PlayerMenu", "GameMenu")], shortcut="Pause"),
    ]),
])

# ---------------------------------------------------------------- the third boss: templates
# Pieces hurt the hero by carrying BossStage; PieceLifetime takes them away.
def shot(name, sprite, color, life, mass=1.5):
    write_template("plant/" + name, O(name, [
        C("Rigidbody2D", bodyType="Dynamic", mass=mass, gravityScale=0, fixedRotation=True),
        C("CircleCollider2D", isTrigger=True, radius=0.18),
        C("SpriteRenderer", sprite=sprite, sortingLayer="Effects", color=color),
        C("BossStage"),
        C("PieceLifetime", lifeTime=life, vanishOnHit=True)], layer="EnemyBullet"))

shot("Seed", "forest_boss/seed_0", "#ffffff", 5, mass=2)
shot("Leaf", "forest_boss/leaf_0", "#ffffff", 5, mass=1.25)

# A guard of the Ent's rings: it stops arrows and hurts the hero while the defence lasts.
write_template("plant/LeafGuard", O("LeafGuard", [
    C("CircleCollider2D", isTrigger=True, radius=0.2),
    C("SpriteRenderer", sprite="forest_boss/guard_0", sortingLayer="Effects", color="#d8ffc0"),
    C("BossStage"),
    C("PieceLifetime", lifeTime=16, vanishOnHit=False)], layer="Enemy"))

write_template("plant/VinePiece", O("VinePiece", [
    C("SpriteRenderer", sprite="forest_boss/vine_0", sortingLayer="Ground", sortingOrder=20),
    C("Animator", controller="vine"),
    C("BoxCollider2D", isTrigger=True, size=[0.9, 0.35], offset=[0, 0]),
    C("BossStage"),
    C("VinePlace")], layer="Trap"))

write_template("plant/EruptingRoot", O("EruptingRoot", [
    C("SpriteRenderer", sprite="roots/root_rise_0", sortingOrder=0),
    C("Animator", controller="erupting_root"),
    C("BoxCollider2D", isTrigger=True, size=[0.5, 0.7], offset=[0, 0.35]),
    C("BossStage"),
    C("RootIdle"),
    C("PositionRendererSorter")], layer="Trap", transform=at(0, 0, scale=1.5)))

write_template("plant/RootMark", O("RootMark", [
    C("SpriteRenderer", sprite="forest_boss/root_mark_0", sortingLayer="Ground", sortingOrder=30),
    C("RootSpawn", RootPrefab="plant/EruptingRoot")]))

# A tethered creature of the Ent's defence: a small flytrap on a vine back to the Ent.
write_template("plant/Plantera", O("Plantera", [
    C("Rigidbody2D", bodyType="Kinematic", gravityScale=0, fixedRotation=True),
    C("CircleCollider2D", isTrigger=True, radius=0.35),
    C("UnitBoss", currentHP=3, isBoss=True),
    hit_flash(),
    C("SpriteRenderer", sprite="plant_boss/idle_0", color="#c8ff9a"),
    C("LineRenderer", width=0.08, color="#3f8f3d", sortingLayer="Ground", sortingOrder=40),
    C("BossStage"),
    C("PlanteraMovement", StopDistance=2, lineRenderer="Plantera"),
    C("PositionRendererSorter")], tag="Enemy", layer="Enemy", transform=at(0, 0, scale=0.4)))

# Summoned by the plant boss: a sprout that chases like any forest enemy.
write_template("plant/Sprout", O("Sprout", [
    C("Rigidbody2D", bodyType="Kinematic", gravityScale=0, fixedRotation=True),
    C("BoxCollider2D", size=[0.55, 0.6], offset=[0, 0.3]),
    C("UnitEnemy", currentHP=2),
    C("NavMeshAgent", speed=1.3, acceleration=10, stoppingDistance=0, radius=0.3, height=0.5,
      avoidanceQuality="Low"),
    C("SpriteRenderer", sprite="enemies_forest/shroom_walk_0", color="#a6f08a"),
    C("Animator", controller="shroom"),
    enemy_voice(),
    hit_flash(),
    C("MobManager", anyTrap=None, dropRandomizer="Sprout/Drops", clipDead="enemy_death",
      SoundDead="Sprout"),
    C("PositionRendererSorter")], [
    # Its own drop table: a summon belongs to no level's.
    drops([("Coin1", 10), ("Coin2", 3), ("Heal", 1)])], tag="Enemy", layer="Enemy"))

# The Ent's reward: a ring of gold coins where it fell.
write_template("plant/EntReward", O("EntReward", children=[
    T("pickups/Coin4", f"Coin{i}", transform=at(0.7 * c, 0.7 * s))
    for i, (c, s) in enumerate([(1, 0), (0.7, 0.7), (0, 1), (-0.7, 0.7), (-1, 0), (-0.7, -0.7),
                                (0, -1), (0.7, -0.7)])]))

# ---------------------------------------------------------------- scene 16: the third boss
# Four roots around the plant boss; each carries its own summon point and bullet group, so a
# fallen root takes them with it. The Ent sleeps in the north-west until the last root falls.
# The hero respawns at the origin: the roots keep clear of it.
ROOTS = [("RootWest", -3.6, 2.0), ("RootEast", 3.6, 2.0), ("RootSouthWest", -2.2, 0.9),
         ("RootSouthEast", 2.2, 0.9)]

def boss_root(name, x, y):
    return O(name, [
        C("SpriteRenderer", sprite="roots/root_idle_0"),
        C("Animator", controller="root"),
        C("BoxCollider2D", size=[0.5, 0.8], offset=[0, 0.4]),
        C("UnitBoss", currentHP=24, isBoss=True),
        hit_flash(),
        C("RootStage", unitBoss="Roots/" + name),
        C("BossStage"),
        C("PositionRendererSorter")], [
        O("Summon", transform=at(0, -0.9)),
        # The fan of three: the points sit on the pivot's x axis, 20 degrees apart.
        O("Pivot", transform=at(0, 0.6), children=[
            O(f"Bullet{i}", transform=at(0.55 * c, 0.55 * s, a))
            for i, (a, c, s) in enumerate([(-20, 0.94, -0.34), (0, 1, 0), (20, 0.94, 0.34)])])],
        tag="Enemy", layer="Enemy", transform=at(x, y, scale=1.6))

VINES = [("VineWest", -9.8, 2.2, [0.9, 0, 0], [0, 0, 0], 9),
         ("VineEast", 9.8, -2.4, [-0.9, 0, 0], [0, 0, 0], 9),
         ("VineSouthWest", -6.0, -5.4, [0, 0.9, 0], [0, 0, 90], 6),
         ("VineSouthEast", 6.0, -5.4, [0, 0.9, 0], [0, 0, 90], 6)]

ENT = "BigEnt"
LEAF_ANGLES = [-30, -15, 0, 15, 30]

def boss_bar(name, phrase, y, color, components=()):
    return O(name + "Back", [rect([0.5, 0], [0.5, 0], [0, y], [520, 26]),
                             C("UIImage", color="#1a100acc")], [
        O(name, [rect([0, 0], [0, 0], [3, 3], [-6, -6], [1, 1]),
                 C("UIImage", color=color, fillAmount=1, fillMethod="Horizontal"), *components]),
        text("Caption", phrase, 20, CREAM, "Center", rect([0, 0], [0, 0], [0, 0], [0, 0], [1, 1]))])

plant_obstacles = [
    tree("Tree1", -8.6, -3.6), tree("Tree2", 8.6, 2.8), stump("Stump1", -8.4, 3.4),
    stump("Stump2", 8.2, -3.8), rock("Rock1", 5.8, 3.6), rock("Rock2", -5.6, -4.4)]

plant_pieces = [
    O("Roots", children=[boss_root(n, x, y) for n, x, y in ROOTS]),
    O("Vines", children=[
        O(n, [C("VineGrowth", Ladder="plant/VinePiece", Length=length, dir=d, rot=r)],
          transform=at(x, y)) for n, x, y, d, r, length in VINES]),
    O("PlantBoss", [
        C("SpriteRenderer", sprite="plant_boss/idle_0"),
        C("Animator", controller="plant_boss"),
        C("PositionRendererSorter"),
        C("ThridBossController", hpBossBar="BossUI/PlantBarBack/PlantBar",
          Roots=["Roots/" + n for n, _, _ in ROOTS],
          PointsSpawn=["Roots/" + n + "/Summon" for n, _, _ in ROOTS],
          PointsSpawnBullet=[f"Roots/{n}/Pivot/Bullet{i}" for n, _, _ in ROOTS for i in range(3)],
          CenterPointsSpawn=["Roots/" + n + "/Pivot" for n, _, _ in ROOTS],
          summonEnt="plant/Sprout", bullet="plant/Seed",
          Vines=["Vines/" + v[0] for v in VINES], BigEnt=ENT)],
      transform=at(0, 2.3, scale=1.2)),
    O(ENT, [
        C("Rigidbody2D", bodyType="Kinematic", gravityScale=0, fixedRotation=True),
        C("BoxCollider2D", enabled=False, size=[2.0, 2.4], offset=[0, 1.2]),
        C("UnitBoss", currentHP=120, isBoss=True),
        hit_flash(),
        C("NavMeshAgent", enabled=False, speed=1.1, acceleration=6, stoppingDistance=0.5,
          radius=0.9, height=2, avoidanceQuality="Low"),
        C("SpriteRenderer", sprite="big_ent/idle_0"),
        C("Animator", controller="big_ent"),
        C("BossStage"),
        C("BigEntController", hpBossBar="BossUI/EntBarBack/EntBar", navAgent=ENT, boxCol=ENT,
          BigEntAnimator=ENT, unitBoss=ENT, amountBoss="BossUI/EntBarBack/EntBar",
          LeafPrefab="plant/Leaf", CenterPoint=ENT + "/CenterPoint",
          LeafSpawnPoints=[f"{ENT}/CenterPoint/Leaf{i}" for i in range(len(LEAF_ANGLES))],
          rootPlace="plant/RootMark", LeafProtect="plant/LeafGuard", plantera="plant/Plantera"),
        C("PositionRendererSorter")], [
        O("CenterPoint", transform=at(0, 1.4), children=[
            O(f"Leaf{i}", transform=at(0.7, 0.0, a)) for i, a in enumerate(LEAF_ANGLES)])],
      layer="Enemy", transform=at(-6.2, 0.0)),
    exit_portal()]

plant_ui = O("BossUI", [C("UIRoot")], [
    boss_bar("PlantBar", "PlantBoss", 14, "#c0392b"),
    boss_bar("EntBar", "BigEnt", 46, "#8fbf3f", [
        C("FillAmountBoss", enabled=False, SandGiant=ENT, unitBoss=ENT,
          txtExit="BossUI/ExitText", objExit="Exit", isMerchant=False, Merchant=None,
          DropBossMoney="plant/EntReward")]),
    O("ExitText", [rect([0.5, 0], [0.5, 0], [0, 84], [760, 48]), C("UIImage", color="#0b0f1c99")],
      [text("Text", "LevelCleared", 32, GOLD)], active=False)])

# No FPSManager here: the roots and the woken Ent are enemies, and a hero away for its
# respawn must not find the boss cleared when it comes back.
write_scene("plant_boss", arena_scene("#0f2a16", "arena/ForestFloor", plant_obstacles, plant_pieces,
                                      plant_ui, hero_at=(0, -4, 0), fps=False))
