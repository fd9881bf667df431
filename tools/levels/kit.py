# Small builders for scene objects.
import random

GOLD, CREAM = "#ffd24a", "#fff4d6"

def C(type, enabled=True, **fields):
    c = {"type": type}
    if not enabled:
        c["enabled"] = False
    if fields:
        c["fields"] = fields
    return c

def O(name, components=(), children=(), **kw):
    o = {"name": name}
    o.update(kw)
    if components:
        o["components"] = list(components)
    if children:
        o["children"] = list(children)
    return o

def T(template, name=None, overrides=(), **kw):
    o = {"template": template}
    if name:
        o["name"] = name
    o.update(kw)
    if overrides:
        o["overrides"] = list(overrides)
    return o

def at(x, y, rot=None, scale=None):
    t = {"position": [x, y]}
    if rot is not None:
        t["rotation"] = rot
    if scale is not None:
        t["scale"] = scale
    return t

def rect(anchor, pivot, pos, size, anchor_max=None):
    return C("RectTransform", anchorMin=list(anchor), anchorMax=list(anchor_max or anchor),
             pivot=list(pivot), anchoredPosition=list(pos), sizeDelta=list(size))

def fill():
    return C("RectTransform", anchorMin=[0, 0], anchorMax=[1, 1], pivot=[0.5, 0.5],
             anchoredPosition=[0, 0], sizeDelta=[0, 0])

def bind(target, component, method):
    return {"target": target, "component": component, "method": method}

def text(name, phrase, size=30, color="#fff4d6", align="Center", r=None, active=True, wrap=False):
    o = O(name, ([r] if r else []) + [C("LocalizedLabel", phrase=phrase, fontSize=size, color=color,
                                           alignment=align, **({"wrap": True} if wrap else {}))])
    if not active:
        o["active"] = False
    return o

def button(name, phrase, r, on_click, color="#1d3b57", text_color="#fff4d6", size=30, active=True,
           **extra):
    o = O(name, [r, C("UIImage", color=color), C("Button", onClick=on_click, **extra)],
          [text("Text", phrase, size, text_color)] if phrase else [])
    if not active:
        o["active"] = False
    return o

# The shop's picture of each upgrade level, by its GameAssets field: the shop sells with them
# and the HUD shows the levels bought.
SHOP_PICTURES = {f"{key}{n}": f"shop/{line}{n}_0" for line, key in
                 [("boots", "Speed"), ("bow", "AttackSpeed"), ("arrows", "AttackDamage")]
                 for n in (1, 2, 3)}

# Every level can begin a run: a level that finds no hero creates one, resetting the progress
# first unless the run left in this level is continued (or the scene resets it itself).
def hero_spawner(position, resets=True):
    fields = dict(heroTemplate="Hero", position=list(position))
    if resets:
        fields["progressReset"] = "level/Progress"
    return O("HeroSpawner", [C("HeroSpawner", **fields)])

# Sounds of things in the world are heard where they happen: full volume on screen, a gentle
# pan. Clips carry their own loudness, so sources play at volume 1; priority (0 most
# important .. 255) decides who keeps a voice when every voice is busy.
WORLD_SOUND = dict(spatial=True, minDistance=8, maxDistance=30)

def enemy_voice():
    return C("AudioSource", volume=1.0, priority=96, **WORLD_SOUND)

# The run's background music: the first scene's copy plays for the whole run (it follows the
# scenes' ambiences and holds the music volume); copies in later scenes remove themselves.
def every_scene():
    return [T("audio/BackgroundMusic", "BackgroundMusic")]

# The sound settings: the music and the effects volume, each on a slider of its own, over
# whatever opened it. `path` is the panel's own path; `switch` the object whose PanelSwitch
# opened it. Escape (or B) goes back, as the Back button does.
def sound_panel(path, switch):
    def row(name, phrase, control, method, y):
        slider = path + "/" + name
        return [text(name + "Caption", phrase, 28, align="Left",
                     r=rect([0.5, 0.5], [0.5, 0.5], [0, y - 46], [520, 36])),
                O(name, [rect([0.5, 0.5], [0.5, 0.5], [0, y], [520, 44]),
                         C("Slider", value=1, fillColor="#ffd24a",
                           onValueChanged=[bind(slider, control, method)]),
                         C(control, _slider=slider)])]
    return O(path.split("/")[-1], [fill(), C("UIImage", color="#0b0f1cf0", raycastTarget=True),
                                   C("FocusGroup")], [
        text("Title", "Sound", 56, "#ffd24a", r=rect([0.5, 0.5], [0.5, 0.5], [0, -230], [760, 80])),
        *row("Music", "MusicVolume", "MusicControl", "change_music_value", -90),
        *row("Effects", "EffectsVolume", "EffectsControl", "change_effects_value", 40),
        button("Back", "Back", rect([0.5, 0.5], [0.5, 0.5], [0, 170], [360, 80]),
               [bind(switch, "PanelSwitch", "Close")], shortcut="Pause"),
    ], active=False)


# Every hit on an enemy shows: a white flash of its sprite and a short tick from its voice.
def hit_flash():
    return C("HitFlash", clipHit="enemy_hit", hitVolume=1.0)

# Beside an arena's timer bar: the seconds left, and the level's name under the bar.
def timer_extras(level, timer="LevelUI/TimerBack/TimerBar"):
    return [
        O("Seconds", [rect([0.5, 0], [0, 0], [216, 17], [80, 30]),
                      C("Label", text="", fontSize=24, color="#fff4d6", alignment="Left"),
                      C("TimerSeconds", timer=timer, label="LevelUI/Seconds")]),
        O("LevelName", [rect([0.5, 0], [0.5, 0], [-10, 52], [220, 34]),
                        C("UIImage", color="#0b0f1c99", raycastTarget=False)],
          [text("Text", "Level" + level[:1].upper() + level[1:], 24, "#ffd24a")]),
    ]

# The "Level cleared" banner: low in the middle, clear of the exit at the top wall.
def cleared_banner_rect():
    return rect([0.5, 1], [0.5, 1], [0, -28], [760, 48])

# Where a merchant waits to walk in: past the side of the widest view (21:9, 14 units from
# the middle), so it never pops up in sight.
MERCHANT_START = 15

# An arena's floor: 22 x 12 tiles of `sheet`/ground_0-2 under the 16:9 view, and past them,
# darker, the ground the walls keep the fight off: columns out to 14 units on each side for
# windows up to 21:9 and rows out to 8 units above and below for windows down to 4:3. The
# corners beyond both are in no window's view and get no tiles.
def floor_tiles(sheet, seed, color=None, outer_color="#9a9a9a"):
    rng = random.Random(seed)
    def tile(xi, yi, tint):
        v = rng.choices([0, 1, 2], [6, 2, 1])[0]
        fields = {"sprite": f"{sheet}/ground_{v}", **({"color": tint} if tint else {}),
                  "sortingLayer": "Background"}
        return O(f"T{xi}_{yi}", [C("SpriteRenderer", **fields)],
                 transform=at(xi - 10.5, yi - 5.5))
    tiles = [tile(xi, yi, color) for yi in range(12) for xi in range(22)]
    for yi in range(-2, 14):
        for xi in range(-3, 25):
            inside_x, inside_y = 0 <= xi < 22, 0 <= yi < 12
            if inside_x != inside_y:
                tiles.append(tile(xi, yi, multiply(color, outer_color)))
    return tiles

def multiply(a, b):
    if not a:
        return b
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{x * y // 255:02x}" for x, y in zip(ca, cb))

# A sound with a small burst of particles, for a moment that wants both (its creator removes
# it). World sounds are heard where they happen; the others at the hero.
def effect(name, clip, color, count=10, speed=2.5, priority=64, world=True, lifetime=0.4,
           size=0.12, children=()):
    return O(name, [
        C("AudioSource", clip=clip, volume=1.0, playOnCreate=True, priority=priority,
          **(WORLD_SOUND if world else {})),
        C("ParticleBurst", sortingLayer="Effects", count=count, speed=speed, lifetime=lifetime,
          color=color, size=size)], children)

# A boss's reward where it fell: four big coins and a healing drop in a ring.
BOSS_RING = [(0.8, 0), (0.25, 0.75), (-0.65, 0.45), (-0.65, -0.45), (0.25, -0.75)]
def boss_money(name):
    return effect(name, "coin", GOLD, 24, 3, lifetime=0.7, size=0.14, children=[
        *[T("pickups/Coin4", f"Coin{i}", transform=at(x, y)) for i, (x, y) in enumerate(BOSS_RING[:4])],
        T("pickups/Heal", "Heal", transform=at(*BOSS_RING[4]))])

# A pickup: a glowing symbol with a trigger that DeSpawnItem takes away after its time;
# `component` (with its `fields`) is what it does to the hero.
def pickup(name, anim, sprite, component, **fields):
    return O(name, [
        C("SpriteRenderer", sprite=sprite, sortingLayer="Ground", sortingOrder=10),
        C("Animator", controller=anim),
        C("CircleCollider2D", isTrigger=True, radius=0.4),
        C("DeSpawnItem"),
        # Drawing only: a ring that empties with the seconds left once the blinking begins.
        C("ExpiryCue", sortingLayer="Ground", sortingOrder=9),
        C(component, **fields)], layer="Pickup")

# A drop table: which pickup templates an enemy may leave, by weight.
def drops(table):
    return O("Drops", [C("ObjectRandomizer", objectInfos=[
        {"obj": {"template": "pickups/" + k}, "weighting": w} for k, w in table])])

# An enemy of the waves: it walks the navigation mesh after the hero, dies by MobManager and
# may leave one of its drops and a trap where it fell.
def chaser(name, anim, sprite, hp, speed, box, table, trap=None, radius=0.3):
    return O(name, [
        C("Rigidbody2D", bodyType="Kinematic", gravityScale=0, fixedRotation=True),
        C("BoxCollider2D", size=box, offset=[0, box[1] / 2]),
        C("UnitEnemy", currentHP=hp),
        C("NavMeshAgent", speed=speed, acceleration=10, stoppingDistance=0, radius=radius,
          height=0.5, avoidanceQuality="Low"),
        C("SpriteRenderer", sprite=sprite),
        C("Animator", controller=anim),
        enemy_voice(),
        hit_flash(),
        C("MobManager", anyTrap=trap, dropRandomizer=name + "/Drops", clipDead="enemy_death",
          SoundDead=name),
        C("PositionRendererSorter")],
        [drops(table)], tag="Enemy", layer="Enemy")

# Something that stands in the way: drawn in depth order once, a collider, on the obstacle layer.
def obstacle(name, sprite, collider, x, y):
    return O(name, [C("SpriteRenderer", sprite=sprite),
                    C("PositionRendererSorter", runOnlyOnce=True), collider], transform=at(x, y),
             layer="Obstacle")

# ---- what every arena is built of
def camera(color):
    return O("Main Camera", [C("Camera", orthographicSize=6, backgroundColor=color)])

# The navigation mesh over the floor inside the walls, baked round what "Obstacles" holds.
def navigation():
    return O("Navigation", [C("NavigationSurface", center=[0, -0.5], size=[20.6, 10.8],
                              cellSize=0.1, agentRadius=0.3, agentHeight=0.5),
                            C("Surface2DBaker", ObjectsContainingObstacles=["Obstacles"])])

# The way on, closed until the level is cleared.
def exit_portal():
    return O("Exit", [C("SpriteRenderer", sprite="portal/open_1", sortingLayer="Ground"),
                      C("ParticleBurst", sortingLayer="Effects", count=16, speed=1.5,
                        lifetime=0.8, color="#c58cff", size=0.12),
                      # Tall enough to reach the wall behind it: a hero waiting there walks in
                      # when it opens.
                      C("BoxCollider2D", isTrigger=True, size=[1.0, 1.4], offset=[0, 0.7]),
                      C("GoNext")], transform=at(0, 3.55), layer="Pickup", active=False)

# Comes in from the right once the field is clear and walks to the middle.
def merchant_walking_in():
    return T("level/Merchant", "Merchant", active=False, transform=at(MERCHANT_START, -0.4))

def arena_scene(color, floor, obstacles, pieces, ui, hero_at=(0, 0, 0), resets=True, fps=True,
                props=(), first=()):
    """An arena's objects in the order every fight lists them: the camera, what comes `first`,
    the hero, the FPSManager (unless `fps` is off), the floor template and the walls, the
    obstacles and the `props` beside them, the navigation, the fight's own `pieces`, its `ui`."""
    return [camera(color), *first, hero_spawner(hero_at, resets=resets),
            *([O("Level", [C("FPSManager")])] if fps else []),
            T(floor, "Floor"), T("arena/Walls", "Walls"), O("Obstacles", children=obstacles),
            *props, navigation(), *pieces, ui]

# ---- the arenas of waves: enemies come from seven points round the walls until time is up
SPAWNS = [("NorthWest", -6.6, 4.1), ("NorthEast", 9.4, 4.1), ("West", -9.6, -0.4),
          ("East", 9.6, -0.4), ("SouthWest", -9.4, -5.0), ("SouthEast", 9.4, -5.0),
          ("South", 0, -5.2)]

# `weights`: how much likelier a point is than the others, by its name (1 for any not named).
def spawn_points(weights=None):
    weights = weights or {}
    return O("SpawnPoints", [C("ObjectRandomizer", objectInfos=[
        {"obj": "SpawnPoints/" + n, "weighting": weights.get(n, 1)} for n, _, _ in SPAWNS])],
        [O(n, transform=at(x, y)) for n, x, y in SPAWNS])

# The waves copy the enemy templates, which bring their own drop table.
def waves(mix):
    return O("Waves", [C("ObjectRandomizer", objectInfos=[
        {"obj": {"template": "enemies/" + k}, "weighting": w} for k, w in mix])])

def level_ui(level, time, wave_size, spawn_wait, start_wait, wave_wait, merchant, timer_back,
             timer_bar):
    """The timer that runs the waves, with its bar in the colours given, and the banner shown
    when the level is cleared."""
    return O("LevelUI", [C("UIRoot")], [
        O("TimeBack", [rect([0.5, 0], [0.5, 0], [-10, 12], [620, 40]), C("UIImage", color="#0b0f1c66")]),
        text("TimeCaption", "Time", 22, CREAM, "Right", rect([0.5, 0], [1, 0], [-222, 19], [120, 26])),
        O("TimerBack", [rect([0.5, 0], [0.5, 0], [0, 22], [420, 22]), C("UIImage", color=timer_back)], [
            O("TimerBar", [rect([0, 0], [0, 0], [3, 3], [-6, -6], [1, 1]),
                           C("UIImage", color=timer_bar, fillAmount=1, fillMethod="Horizontal"),
                           C("TimeManager", txtExit="LevelUI/ExitText", objExit="Exit",
                             startingTime=time, prefabRandomizer="Waves",
                             spawnRandomizer="SpawnPoints", spawnWait=spawn_wait,
                             startWait=start_wait, waveWait=wave_wait, minRng=wave_size[0],
                             maxRng=wave_size[1] + 1, isMerchant=merchant,
                             Merchant="Merchant" if merchant else None)])]),
        *timer_extras(level),
        O("ExitText", [cleared_banner_rect(), C("UIImage", color="#0b0f1c99")],
          [text("Text", "LevelCleared", 32, GOLD)], active=False)])

def wave_arena(level, look, obstacles, time, wave_size, mix, spawn_wait, start_wait, wave_wait,
               merchant=False, spawn_weights=None, **scene):
    """A level of waves as a scene's objects. `look` is (camera colour, floor template, timer
    back colour, timer bar colour); `spawn_weights` go to spawn_points, `scene` to arena_scene
    (props, first...)."""
    color, floor, timer_back, timer_bar = look
    return arena_scene(color, floor, obstacles, [
        spawn_points(spawn_weights), waves(mix), exit_portal(), *([merchant_walking_in()] if merchant else [])],
        level_ui(level, time, wave_size, spawn_wait, start_wait, wave_wait, merchant, timer_back,
                 timer_bar), **scene)

# ---- the boss arenas: the boss's name over its bar low in the middle
def boss_panel(phrase, back, **fill):
    """`fill`: the fields of the bar's FillAmountBoss."""
    return O("BossPanel", [rect([0.5, 0], [0.5, 0], [0, 8], [700, 84]), C("UIImage", color="#0b0f1c80")], [
        text("Name", phrase, 30, GOLD, r=rect([0.5, 0], [0.5, 0], [0, 4], [680, 36])),
        O("BarBack", [rect([0.5, 0], [0.5, 0], [0, 44], [640, 30]), C("UIImage", color=back)], [
            O("BossBar", [rect([0, 0], [0, 0], [3, 3], [-6, -6], [1, 1]),
                          C("UIImage", color="#e0442a", fillAmount=1, fillMethod="Horizontal"),
                          C("FillAmountBoss", **fill)])])])
