# Small builders for scene objects.
import random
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
