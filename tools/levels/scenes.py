# Scenes 0-5: the main menu, how to play and the four sand arenas.
import os, sys
sys.path.insert(0, os.path.dirname(__file__))
from fmt import writers
from kit import C, O, at, rect, bind, text, button, sound_panel, camera, obstacle, wave_arena
from kit import GOLD, CREAM

_, write = writers(sys.argv[1])

NAVY, TEAL = "#1d3b57", "#2a8c8c"

# ---------------------------------------------------------------- scene 0: main menu
M = "Menu"
col = lambda y: rect([0.5, 0], [0.5, 0], [0, y], [380, 72])
SLOT = 84  # one button of the column and the gap under it
slot = lambda i: 202 + i * SLOT
COLUMN = ["Start", "HowToPlay", "Sound", "Exit"]
right = lambda y, w=340, h=64: rect([1, 0], [1, 0], [-48, y], [w, h])
small = lambda x, y: rect([0, 1], [0, 1], [x, y], [230, 56])
link = lambda i: rect([1, 1], [1, 1], [-48 - i * 150, -28], [136, 56])

# Arrows or the d-pad walk the menu's buttons, Enter or X presses one.
menu = O(M, [C("UIRoot"), C("PlayerMenu"), C("FocusGroup"),
             C("PanelSwitch", panel=M + "/SoundPanel"),
             C("ControlNamed", Joystick=M + "/Settings/AimJoystick", Button=M + "/Settings/AimButton",
               LanguagePanel=M + "/Settings/LanguagePanel")], [
    O("Title", [rect([0.5, 0], [0.5, 0], [0, 30], [800, 124]),
                C("Label", text="QUIVER", fontSize=96, color=GOLD)]),
    # Shown only when a run was left mid-way; when it hides, the column moves up into its place.
    O("Continue", [col(slot(0)), C("UIImage", color=TEAL),
                   C("Button", onClick=[bind(M, "PlayerMenu", "ContinueGame")]),
                   C("ContinueButton", below=[M + "/" + n for n in COLUMN], slot=SLOT)],
      [text("Text", "Continue", 36)]),
    # A new run: scene 2 resets the progress.
    button("Start", "Start", col(slot(1)), [bind(M, "PlayerMenu", "StartGame")], color=TEAL, size=36),
    button("HowToPlay", "HowToPlay", col(slot(2)), [bind(M, "PlayerMenu", "HowToPlay")]),
    button("Sound", "Sound", col(slot(3)), [bind(M, "PanelSwitch", "Open")]),
    button("Exit", "Exit", col(slot(4)), [bind(M, "PlayerMenu", "ExitGame")], shortcut="Pause"),
    button("Test1", "TestLevel1", small(36, -104), [bind(M, "PlayerMenu", "Test1")], size=24,
           color="#2b2f45"),
    button("Test2", "TestLevel2", small(36, -36), [bind(M, "PlayerMenu", "Test2")], size=24,
           color="#2b2f45"),
    button("YouTube", "YouTube", link(2), [bind(M, "PlayerMenu", "YouTube")], size=24, color="#7a2430"),
    button("VK", "VK", link(1), [bind(M, "PlayerMenu", "VK")], size=24, color="#2d4f7c"),
    button("Twitter", "Twitter", link(0), [bind(M, "PlayerMenu", "Twitter")], size=24,
           color="#2b6f96"),
    O("Settings", [rect([1, 0], [1, 0], [0, 0], [420, 560])], [
        text("Header", "Settings", 34, GOLD, r=right(190, 340, 44)),
        text("AimHeader", "ControlMode", 26, r=right(240, 340, 36)),
        # The option of the saved mode shows; pressing it switches to the other one.
        O("AimJoystick", [right(280, 340, 90), C("UIImage", color=TEAL),
                          C("Button", onClick=[bind(M, "ControlNamed", "SetButton")])], [
            text("Text", "ControlJoystick", 30, r=rect([0, 0], [0, 0], [0, 2], [0, 38], [1, 0])),
            # Long hints take two lines.
            text("Hint", "ControlJoystickHint", 17, wrap=True,
                 r=rect([0, 0], [0, 0], [8, 40], [-16, 48], [1, 0]))], active=False),
        O("AimButton", [right(280, 340, 90), C("UIImage", color="#7a4a2a"),
                        C("Button", onClick=[bind(M, "ControlNamed", "SetJoystick")])], [
            text("Text", "ControlButton", 30, r=rect([0, 0], [0, 0], [0, 2], [0, 38], [1, 0])),
            # Long hints take two lines.
            text("Hint", "ControlButtonHint", 17, wrap=True,
                 r=rect([0, 0], [0, 0], [8, 40], [-16, 48], [1, 0]))], active=False),
        text("StyleHeader", "JoystickStyle", 26, r=right(384, 340, 36)),
        O("Fixed", [rect([1, 0], [1, 0], [-218, 424], [162, 52]), C("UIImage", color=NAVY),
                    C("JoystickStyleOption", style="Fixed"),
                    C("Button", onClick=[bind(M + "/Settings/Fixed", "JoystickStyleOption", "Choose")])],
          [text("Text", "JoystickFixed", 24)]),
        O("Floating", [rect([1, 0], [1, 0], [-48, 424], [162, 52]), C("UIImage", color=NAVY),
                       C("JoystickStyleOption", style="Floating"),
                       C("Button", onClick=[bind(M + "/Settings/Floating", "JoystickStyleOption",
                                                 "Choose")])],
          [text("Text", "JoystickFloating", 24)]),
        button("Language", "Language", right(492, 340, 56), [bind(M, "ControlNamed", "SetLanguage")]),
        # Opened and closed by the Language button; picking a language closes it too.
        O("LanguagePanel", [rect([1, 0], [1, 0], [-48, 556], [340, 64]),
                            C("UIImage", color="#0b0f1ce6")], [
            O(name, [rect([0, 0.5], [0, 0.5], [x, 0], [160, 52]), C("UIImage", color=TEAL),
                     C("LanguageOption", language=code),
                     C("Button", onClick=[bind(M + "/Settings/LanguagePanel/" + name,
                                               "LanguageOption", "Choose"),
                                          bind(M, "ControlNamed", "SetLanguage")])],
              [text("Text", phrase, 24)])
            for name, code, phrase, x in [("English", "en", "LanguageEnglish", 6),
                                          ("Russian", "ru", "LanguageRussian", 174)]],
          active=False),
    ]),
    sound_panel(M + "/SoundPanel", M),
])
write("main_menu", [
    camera("#101a2e"),
    O("Emblem", [C("SpriteRenderer", sprite="menu/emblem_0", sortingLayer="Background",
                   color="#ffffff60")], transform=at(-7.4, 0.2, scale=4.5)),
    menu,
])

# ---------------------------------------------------------------- scene 1: how to play
G = "Guide"
rules = ["HowToPlayMove", "HowToPlayAimJoystick", "HowToPlayAimButton", "HowToPlayWaves",
         "HowToPlayShop"]
# The information screen: a row of item buttons and one shared panel that shows the last
# item pressed (its name, how long it acts, what it does and its picture).
INSTANT, TIMED, RUN = "DurationInstant", "DurationFiveSeconds", "DurationRun"
items = [("pickups/coin1_0", "ItemCoin1", INSTANT), ("pickups/coin2_0", "ItemCoin2", INSTANT),
         ("pickups/coin4_0", "ItemCoin4", INSTANT), ("pickups/heart_0", "ItemHeal", INSTANT),
         ("pickups/bomb_0", "ItemNuke", INSTANT), ("pickups/boot_0", "ItemSpeed", TIMED),
         ("pickups/bow_0", "ItemAttackSpeed", TIMED), ("pickups/sandswirl_0", "ItemSand", TIMED),
         ("pickups/shotgun_0", "ItemShotGun", TIMED), ("pickups/wheel_0", "ItemWheel", TIMED),
         ("shop/boots1_0", "ShopBoots", RUN), ("shop/bow1_0", "ShopBow", RUN),
         ("shop/arrows1_0", "ShopArrows", RUN), ("shop/potion_0", "HealthPoint", INSTANT)]
INFO = G + "/Info"

def item_button(i, sprite, phrase, duration):
    path = G + "/Items/" + phrase
    return O(phrase, [rect([0, 0], [0, 0], [i * 80, 0], [70, 70]), C("UIImage", color="#1d3b57"),
                      C("infoAccessory", Name=phrase, Duration=duration, Desc=phrase + "Desc",
                        Sprite=sprite),
                      C("infoButton", infoPanel=INFO),
                      C("Button", onClick=[bind(path, "infoButton", "GetInfo")], minHitSize=70,
                        hitPadding=4)], [
        O("Icon", [rect([0.5, 0.5], [0.5, 0.5], [0, 0], [56, 56]),
                   C("UIImage", sprite=sprite, preserveAspect=True, raycastTarget=False)])])

first = items[0]
write("how_to_play", [
    camera("#101a2e"),
    # Arrows or the d-pad walk the item buttons and Back, Enter or X presses one.
    O(G, [C("UIRoot"), C("PlayerMenu"), C("FocusGroup")], [
        text("Title", "HowToPlay", 52, GOLD, r=rect([0.5, 0], [0.5, 0], [0, 24], [800, 64])),
        # The page keeps its 1280-wide column in the middle of wider windows.
        *[text(p, p, 26, CREAM, "Left", rect([0.5, 0], [0, 0], [-570, 100 + i * 42], [1140, 38]))
          for i, p in enumerate(rules)],
        text("ItemsHint", "HowToPlayItems", 24, GOLD, "Left",
             rect([0.5, 0], [0, 0], [-570, 318], [1140, 34])),
        O("Items", [rect([0.5, 0], [0, 0], [-570, 358], [1120, 70])],
          [item_button(i, *it) for i, it in enumerate(items)]),
        # Shows the copper coin until another item is pressed.
        O("Info", [rect([0.5, 0], [0, 0], [-570, 448], [1140, 236]), C("UIImage", color="#0b0f1ccc"),
                   C("infoPanel", Name=INFO + "/Name", Duration=INFO + "/Duration",
                     Desc=INFO + "/Desc", Sprite=INFO + "/Sprite")], [
            O("Sprite", [rect([0, 0], [0, 0], [24, 24], [160, 160]),
                         C("UIImage", sprite=first[0], preserveAspect=True, raycastTarget=False)]),
            text("Name", first[1], 40, GOLD, "Left", rect([0, 0], [0, 0], [216, 24], [900, 52])),
            text("Duration", first[2], 26, "#8fd8ff", "Left",
                 rect([0, 0], [0, 0], [216, 84], [900, 36])),
            text("Desc", first[1] + "Desc", 28, CREAM, "Left",
                 rect([0, 0], [0, 0], [216, 132], [900, 80]))]),
        button("Back", "Back", rect([1, 0], [1, 0], [-36, 24], [220, 64]),
               [bind(G, "PlayerMenu", "GameMenu")], shortcut="Pause"),
    ]),
])

# ---------------------------------------------------------------- scenes 2-5: sand arenas
def rock(name, x, y):
    return obstacle(name, "sand/rock_0", C("BoxCollider2D", size=[0.9, 0.5], offset=[0, 0.15]), x, y)

def cactus(name, x, y):
    return obstacle(name, "sand/cactus_0", C("CircleCollider2D", radius=0.3, offset=[0, 0.25]), x, y)

def pillar(name, x, y):
    return obstacle(name, "sand/pillar_0", C("BoxCollider2D", size=[0.8, 0.6], offset=[0, 0.3]), x, y)

def ridge(name, x, y0, y1):
    """A line of pillars from y0 up to y1 with one collider over its length."""
    n = int(round((y1 - y0) / 0.9)) + 1
    length = (n - 1) * 0.9 + 0.6
    return O(name, [C("BoxCollider2D", size=[0.8, length], offset=[0, length / 2])],
             [O(f"P{i}", [C("SpriteRenderer", sprite="sand/pillar_0"),
                          C("PositionRendererSorter", runOnlyOnce=True)],
                transform=at(0, i * 0.9)) for i in range(n)],
             transform=at(x, y0), layer="Obstacle")

# Sand under a warm sky; the timer is a band of gold on dark leather.
LOOK = ("#d9b77a", "arena/SandFloor", "#3a2a18cc", "#e8b04a")

def arena(file, time, waves, mix, obstacles, spawn_wait=1.2, start_wait=3, wave_wait=5,
          merchant=False, props=(), starts_run=False, spawn_weights=None):
    write(file, wave_arena(
        file, LOOK, obstacles, time, waves, mix, spawn_wait, start_wait, wave_wait, merchant,
        spawn_weights, props=props, resets=not starts_run,
        # Start and Restart lead here: a new run, reset before its hero is created. Other
        # levels reset only when a run begins in them (not on Continue).
        first=[O("Progress", [C("FuckingTrash")])] if starts_run else []))

# The waves' pressure, in enemy hit points per second (wave size times the mix's mean hit
# points over a wave's spawn waits and its pause), against the hero's two arrows a second:
# Sand 1 about 0.3 and Sand 2 about 1.6 can be held standing still; Sand 3 (about 3.1) and
# Sand 4 (about 2.9, in bigger waves round the ring) can't, so a hero that does not move is
# caught by the crowd and loses lives there, while one that keeps moving and picks up the
# hearts gets through.
arena("sand1", 30, (2, 3), [("Scorpion", 1)], [
    cactus("Cactus1", -5.2, 2.6), cactus("Cactus2", 6.1, -2.9), rock("Rock1", -4.3, -3.1),
    rock("Rock2", 4.6, 2.4), pillar("Pillar1", -7.6, -1.2), pillar("Pillar2", 7.4, 1.0)],
    starts_run=True)

arena("sand2", 40, (6, 8), [("Scorpion", 3), ("Snake", 2)], [
    cactus("Cactus1", -3.2, 2.9), cactus("Cactus2", 3.4, -3.0), cactus("Cactus3", -6.8, -3.6),
    rock("Rock1", -5.6, 0.8), rock("Rock2", 5.4, -0.9), rock("Rock3", 6.8, 3.0),
    rock("Rock4", -2.8, -2.2), pillar("Pillar1", 2.6, 2.0), pillar("Pillar2", -8.0, 2.6)],
    spawn_wait=0.35, wave_wait=2)

# Two ridges cut the arena into three lanes that meet only at the top and the bottom.
arena("sand3", 45, (9, 12), [("Scorpion", 2), ("Snake", 2.5), ("Scarab", 2.5)], [
    ridge("RidgeWest", -3.6, -3.4, 2.0), ridge("RidgeEast", 3.6, -2.0, 3.4),
    cactus("Cactus1", -7.0, 2.8), cactus("Cactus2", 7.2, -3.4), rock("Rock1", -7.4, -2.6),
    # The south point feeds the middle lane, where the hero starts.
    rock("Rock2", 7.0, 1.2)], spawn_wait=0.2, wave_wait=2.5, spawn_weights={"South": 3}, props=[
    # An old arrow totem against the west wall: a pair of arrows up-right and down-right every
    # 1.5 s across the west lane, from the first frame on. It stands in nobody's way.
    O("ArrowTotem", [C("SpriteRenderer", sprite="props/arrow_totem_0"),
                     C("PositionRendererSorter", runOnlyOnce=True),
                     C("ShotGun", arrowPrefab="Arrow", playerAttack=None, _fireRate=1.5)],
      transform=at(-9.9, 0.3))])

# A broken ring of pillars around the middle; the gaps face the four corners.
ring = [(-2.4, 2.2), (-1.5, 2.2), (1.5, 2.2), (2.4, 2.2), (-3.2, 1.0), (3.2, 1.0),
        (-3.2, -1.6), (3.2, -1.6), (-2.4, -2.8), (-1.5, -2.8), (1.5, -2.8), (2.4, -2.8)]
arena("sand4", 50, (9, 13), [("Scorpion", 2), ("Snake", 3), ("Scarab", 3)], [
    *[pillar(f"Pillar{i + 1}", x, y) for i, (x, y) in enumerate(ring)],
    cactus("Cactus1", -6.4, 2.5), cactus("Cactus2", 7.4, -3.2), rock("Rock1", -6.8, -2.8),
    rock("Rock2", 6.6, 2.6)], spawn_wait=0.2, wave_wait=3, merchant=True)
