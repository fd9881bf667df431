# The dungeon: its enemies, spike traps, stone floor and torches (templates), and the four
# dungeon arenas, scenes 7-10. Usage: python3 tools/levels/dungeon.py assets
import os, sys
sys.path.insert(0, os.path.dirname(__file__))
from fmt import writers
from kit import C, O, T, at, chaser, floor_tiles, obstacle, wave_arena

write_template, write_scene = writers(sys.argv[1])

TORCH = "#ff8c2a"

# ---- spike traps: the damage zone is the trap's own trigger box, off until the trap arms it ----
def trap(name, component, anim, **fields):
    return O(name, [
        C("SpriteRenderer", sprite="hazards/spikes_hidden_0", sortingLayer="Ground", sortingOrder=5),
        C("Animator", controller=anim),
        C("BoxCollider2D", enabled=False, isTrigger=True, size=[0.8, 0.6], offset=[0, -0.05]),
        C(component, **fields)], layer="Trap")

# The 7-second trap warns for a second before it bites; the one enemies leave is this kind.
write_template("hazards/DungeonTrap", trap("DungeonTrap", "DungeonTrap", "spike_trap",
                                          animTrap="DungeonTrap", _timeStart=1.0))
# The 5-second trap bites at once and flashes its warning only in the last half second.
write_template("hazards/SpikeTrap", trap("SpikeTrap", "TrapDamage", "spike_trap_named"))

# ---- dungeon enemies: 2-3 hit points, their own looks and speeds ----
# What they may leave: coins first, healing rarer, the nuke and the timed pickups rare.
DROPS = [("Coin1", 10), ("Coin2", 5), ("Coin4", 2), ("Heal", 1.5), ("Nuke", 0.5),
         ("Speed", 0.6), ("AttackSpeed", 0.6), ("Sand", 0.5), ("ShotGun", 0.5), ("Wheel", 0.4)]

# Each enemy brings its own drop table.
def enemy(name, anim, hp, speed, box, radius=0.3, trap=None, drops=DROPS):
    write_template("enemies/" + name, chaser(name, anim, f"enemies_dungeon/{anim}_walk_0", hp,
                                             speed, box, drops, trap=trap, radius=radius))

# Skeletons are steady and leave spike traps where they fall; bats are quick and frail;
# slimes are slow and tough.
enemy("Skeleton", "skeleton", 3, 1.1, [0.6, 0.7], trap="hazards/DungeonTrap")
enemy("Bat", "bat", 2, 1.9, [0.6, 0.45], radius=0.25)
enemy("Slime", "slime", 3, 0.8, [0.75, 0.5], radius=0.35)
# The Minotaur's boars: quick, one arrow each, twelve at a time; no traps, and no nuke among
# their drops (it would take the boss).
enemy("Boar", "boar", 1, 1.5, [0.75, 0.55], radius=0.3,
      drops=[("Coin1", 10), ("Coin2", 3), ("Heal", 1)])

# ---- the dungeon floor: grey flagstones with torches on the walls ----
tiles = floor_tiles("dungeon", 9)
torches = [O(f"Torch{i}", [C("SpriteRenderer", sprite="dungeon/torch_0", sortingLayer="Ground",
                             sortingOrder=20),
                           C("Animator", controller="torch")], transform=at(x, y))
           for i, (x, y) in enumerate([(-8, 5.2), (-4, 5.2), (4, 5.2), (8, 5.2),
                                       (-10.3, 2), (10.3, 2), (-10.3, -3), (10.3, -3)])]
write_template("arena/DungeonFloor", O("DungeonFloor", children=tiles + torches))

# ---------------------------------------------------------------- the four dungeon arenas
def rock(name, x, y):
    return obstacle(name, "dungeon/rock_0", C("BoxCollider2D", size=[0.9, 0.55], offset=[0, 0.15]),
                    x, y)

def pillar(name, x, y):
    return obstacle(name, "dungeon/pillar_0", C("BoxCollider2D", size=[0.8, 0.6], offset=[0, -0.4]),
                    x, y)

def wall(name, x0, x1, y):
    """A row of pillars from x0 to x1 with one collider over its length."""
    n = int(round((x1 - x0) / 0.9)) + 1
    length = (n - 1) * 0.9 + 0.8
    return O(name, [C("BoxCollider2D", size=[length, 0.6], offset=[length / 2 - 0.4, -0.4])],
             [O(f"P{i}", [C("SpriteRenderer", sprite="dungeon/pillar_0"),
                          C("PositionRendererSorter", runOnlyOnce=True)],
                transform=at(i * 0.9, 0)) for i in range(n)],
             transform=at(x0, y), layer="Obstacle")

def spikes(name, x, y, start):
    return T("hazards/DungeonTrap", name, transform=at(x, y),
             overrides=[{"type": "DungeonTrap", "fields": {"_timeStart": start}}])

def named_spikes(name, x, y):
    return T("hazards/SpikeTrap", name, transform=at(x, y))

# Flagstones and torches under a dark grey sky; the timer burns like a torch.
LOOK = ("#2a2a33", "arena/DungeonFloor", "#2a2a33cc", TORCH)

def arena(file, time, waves, mix, obstacles, traps, spawn_wait, wave_wait, start_wait=3,
          merchant=False):
    write_scene(file, wave_arena(file, LOOK, obstacles, time, waves, mix, spawn_wait, start_wait,
                                 wave_wait, merchant, props=[O("Traps", children=traps)]))

# Dungeon 1: skeletons and bats among four pillars; three traps out of step with each other.
arena("dungeon1", 45, (2, 4), [("Skeleton", 3), ("Bat", 2)], [
    pillar("Pillar1", -5.0, 2.4), pillar("Pillar2", 5.0, 2.4), pillar("Pillar3", -5.0, -2.6),
    pillar("Pillar4", 5.0, -2.6), rock("Rock1", -8.0, 0.6), rock("Rock2", 7.8, -1.4)],
    [spikes("Spikes1", -2.6, 1.2, 1.0), spikes("Spikes2", 2.6, -1.4, 2.5),
     spikes("Spikes3", 7.0, 2.8, 4.0)], spawn_wait=1.2, wave_wait=5)

# Dungeon 2: slimes join; a broken wall across the middle and both kinds of trap.
arena("dungeon2", 50, (4, 6), [("Skeleton", 3), ("Bat", 2), ("Slime", 2)], [
    wall("WallWest", -7.6, -3.1, 0.9), wall("WallEast", 3.1, 7.6, 0.9),
    rock("Rock1", -3.4, -3.2), rock("Rock2", 3.6, -3.0), pillar("Pillar1", -8.2, -3.4),
    pillar("Pillar2", 8.2, 3.2)],
    [spikes("Spikes1", -1.6, 0.6, 1.0), spikes("Spikes2", 1.6, 0.6, 4.5),
     named_spikes("SpikesWest", -6.0, -1.8), named_spikes("SpikesEast", 6.0, 2.8)],
    spawn_wait=0.8, wave_wait=4.2)

# Dungeon 3: three lanes between two walls; the gaps between them are trapped.
arena("dungeon3", 55, (5, 7), [("Skeleton", 3), ("Bat", 3), ("Slime", 2)], [
    wall("WallNorthWest", -8.6, -2.3, 2.2), wall("WallNorthEast", 2.3, 8.6, 2.2),
    wall("WallSouthWest", -8.6, -2.3, -2.4), wall("WallSouthEast", 2.3, 8.6, -2.4),
    rock("Rock1", -5.0, -0.2), rock("Rock2", 5.2, -0.2)],
    [spikes("SpikesNorth", -1.2, 2.0, 1.0), spikes("SpikesNorth2", 1.2, 2.0, 4.5),
     named_spikes("SpikesSouth", -1.2, -2.6), named_spikes("SpikesSouth2", 1.2, -2.6)],
    spawn_wait=0.6, wave_wait=4.0)

# Dungeon 4: a ring of pillars round the middle with traps in its gaps; the merchant waits.
ring = [(-2.6, 2.3), (-1.7, 2.3), (1.7, 2.3), (2.6, 2.3), (-3.4, 1.0), (3.4, 1.0),
        (-3.4, -1.8), (3.4, -1.8), (-2.6, -3.0), (-1.7, -3.0), (1.7, -3.0), (2.6, -3.0)]
arena("dungeon4", 60, (6, 8), [("Skeleton", 3), ("Bat", 3), ("Slime", 3)], [
    *[pillar(f"Pillar{i + 1}", x, y) for i, (x, y) in enumerate(ring)],
    rock("Rock1", -7.0, 2.6), rock("Rock2", 7.2, -3.2), rock("Rock3", -7.2, -3.0),
    rock("Rock4", 7.0, 2.8)],
    [spikes("SpikesWest", -3.4, -0.4, 1.0), spikes("SpikesEast", 3.4, -0.4, 4.5),
     named_spikes("SpikesSouth", 0, -3.0),
     spikes("SpikesFar", -6.0, 0.2, 2.5), spikes("SpikesFar2", 6.0, 0.2, 6.0)],
    spawn_wait=0.5, wave_wait=3.6, merchant=True)
