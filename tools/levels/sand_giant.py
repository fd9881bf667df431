# Scene 6, the Sand Giant's arena, with the templates of its pieces.
#   python3 tools/levels/sand_giant.py assets
#
# Which template carries what:
#   bosses/SandTrap     the trap of the volleys: a slowing sand patch (SandSlow, 9 s) with a
#                       sand whirl raising it (SandnadoIdle, 5 s); it slows, it does not hurt:
#                       a trap that hurt where it fell would strike without warning
#   bosses/MeteorMarker the warning on the ground (MeteorFall, 2 s)
#   bosses/Meteor       the landing shadow with the falling rock as its child
#                       (MeteorFollowTraget, its hurting circle off until it lands)
#   bosses/SandBullet   the rotating emitters' shot (SandBulletShoot, hurts by its name)
#   enemies/Mummy       the summon (MummyWalk, a UnitBoss that is not a boss, hurts by name)
#   bosses/SandGiantMoney the reward where the Giant fell
# The two totems by the Giant carry the rotating emitters (FirePattern) and fall with it;
# touching one costs a hit point (BossStage).
import os, sys
sys.path.insert(0, os.path.dirname(__file__))
from fmt import writers
from kit import C, O, at, rect, text, enemy_voice, hit_flash, WORLD_SOUND, drops, obstacle
from kit import boss_money, boss_panel, arena_scene, exit_portal, merchant_walking_in, GOLD

write_template, write_scene = writers(sys.argv[1])

GIANT_HP = 45

# ---------------------------------------------------------------- templates
MUMMY_DROPS = [("Coin1", 10), ("Coin2", 4), ("Heal", 1.5)]  # no nuke: it would take the Giant
write_template("enemies/Mummy", O("Mummy", [
    C("Rigidbody2D", bodyType="Kinematic", gravityScale=0, fixedRotation=True),
    C("BoxCollider2D", size=[0.6, 0.8], offset=[0, 0.4]),
    C("UnitBoss", currentHP=2, isBoss=False),
    C("NavMeshAgent", speed=1.05, acceleration=10, stoppingDistance=0, radius=0.3, height=0.5,
      avoidanceQuality="Low"),
    C("SpriteRenderer", sprite="mummy/mummy_walk_0"),
    C("Animator", controller="mummy"),
    enemy_voice(),
    hit_flash(),
    C("MummyWalk", dropRandomizer="Mummy/Drops", clipDead="enemy_death", SoundDead="Mummy"),
    C("PositionRendererSorter")], [drops(MUMMY_DROPS)], tag="Enemy", layer="Enemy"))

write_template("bosses/SandTrap", O("SandTrap", [
    C("SpriteRenderer", sprite="sand_boss/patch_0", sortingLayer="Ground", sortingOrder=2),
    C("BoxCollider2D", isTrigger=True, size=[1.7, 0.7]),
    C("SandSlow"),
    C("AudioSource", clip="trap", volume=0.35, playOnCreate=True, priority=160, **WORLD_SOUND)], [
    O("Whirl", [
        C("SpriteRenderer", sprite="sand_boss/whirl_0"),
        C("Animator", controller="sand_whirl"),
        C("SandnadoIdle"),
        C("PositionRendererSorter")], layer="Trap")],
    layer="Trap"))

write_template("bosses/MeteorMarker", O("MeteorMarker", [
    C("SpriteRenderer", sprite="sand_boss/marker_0", sortingLayer="Ground", sortingOrder=5),
    C("Animator", controller="sand_marker"),
    C("AudioSource", clip="boss_attack", volume=0.6, playOnCreate=True, priority=80, **WORLD_SOUND),
    C("MeteorFall", meteorPrefab="bosses/Meteor")], transform=at(0, 0, scale=1.6)))

# The rock starts up and to the left (its trail points back there) and lands on the shadow,
# which stands where the marker was.
write_template("bosses/Meteor", O("MeteorImpact", [
    C("SpriteRenderer", sprite="sand_boss/shadow_0", sortingLayer="Ground", sortingOrder=6),
    C("AudioSource", clip="meteor", volume=1.0, playOnCreate=True, priority=48, **WORLD_SOUND)], [
    O("Rock", [
        C("SpriteRenderer", sprite="shots/meteor_0", sortingLayer="Effects"),
        C("CircleCollider2D", enabled=False, isTrigger=True, radius=0.45),
        C("MeteorFollowTraget", pos2=[0, 0])], transform=at(-2.4, 6, scale=1.6), layer="Pickup")]))

write_template("bosses/SandBullet", O("SandBullet", [
    C("Rigidbody2D", bodyType="Dynamic", mass=1.5, gravityScale=0, linearDrag=0,
      fixedRotation=True),
    C("CircleCollider2D", radius=0.16),
    C("SpriteRenderer", sprite="sand_boss/sandball_0", sortingLayer="Effects"),
    C("SandBulletShoot")], layer="EnemyBullet"))

write_template("bosses/SandGiantMoney", boss_money("SandGiantMoney"))

# ---------------------------------------------------------------- scene 6
def totem(name, x, y, is_dir):
    return O(name, [C("SpriteRenderer", sprite="sand_boss/totem_0"),
                    C("Animator", controller="sand_totem"),
                    C("PositionRendererSorter", runOnlyOnce=True),
                    C("BoxCollider2D", size=[0.8, 0.5], offset=[0, 0.25]),
                    C("BossStage")],
             [O("Emitter", [C("FirePattern", bulletPrefab="bosses/SandBullet", isDir=is_dir)],
                transform=at(0, 1.55))],
             transform=at(x, y), layer="Obstacle")

def rock(name, x, y):
    return obstacle(name, "sand/rock_0", C("BoxCollider2D", size=[0.9, 0.5], offset=[0, 0.15]),
                    x, y)

giant = O("SandGiant", [
    C("BoxCollider2D", size=[2.3, 1.1], offset=[0, 0.55]),
    C("UnitBoss", currentHP=GIANT_HP, isBoss=True),
    hit_flash(),
    C("SandGiantAttack", trapPrefab="bosses/SandTrap", summonPrefab="enemies/Mummy",
      meteorPrefab="bosses/MeteorMarker"),
    C("SpriteRenderer", sprite="sand_giant/idle_0"),
    C("Animator", controller="sand_giant"),
    C("PositionRendererSorter", runOnlyOnce=True)], transform=at(0, 1.4), tag="Enemy",
    layer="Enemy")

UI = "LevelUI"
ui = O(UI, [C("UIRoot")], [
    boss_panel("SandGiant", "#3a1a12e0", SandGiant="Obstacles/SandGiant",
               unitBoss="Obstacles/SandGiant", totem=["Obstacles/TotemWest", "Obstacles/TotemEast"],
               txtExit=UI + "/ExitText", objExit="Exit", isMerchant=True, Merchant="Merchant",
               DropBossMoney="bosses/SandGiantMoney"),
    # Low between the thumbs: the exit opens at the top, where a higher text would hide it.
    O("ExitText", [rect([0.5, 1], [0.5, 1], [0, -36], [640, 48]), C("UIImage", color="#0b0f1c99")],
      [text("Text", "LevelCleared", 32, GOLD)], active=False)])

write_scene("sand_giant", arena_scene("#c9a25f", "arena/SandFloor", [
    giant, totem("TotemWest", -3.3, 1.0, False), totem("TotemEast", 3.3, 1.0, True),
    rock("RockWest", -7.6, -2.6), rock("RockEast", 7.4, 2.7)], [
    exit_portal(),
    merchant_walking_in()], ui, hero_at=(0, -4, 0)))
