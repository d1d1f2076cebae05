"""The coffee machine's pieces and the food games' tools, drawn at the station stage's
pixel density (20/3 px per box unit, shown at 1/1 on the landscape board).

The machine's layout scene (`scenes/ui/coffee_layout.json`) is written here beside the
pictures: each prop's place in the 749 x 396 design frame is its picture's size standing
on the counter. So is the food games' stage scene (`scenes/ui/prep_stage.json`): each
tool's tip (the picture pixel held at the food) and its lean, which belong to the drawing.
"""
import json

from . import colour as C
from . import stations
from .canvas import Canvas
from .icons import layer
from .shapes import fill, oval, polygon, rounded

HX = C.hexc
R = C.ramp
DIR = "assets/sprites/stations"
COUNTER = 330  # where the pieces stand in the design frame


def banded(r, x0, x1):
    return stations.banded(r, x0, x1)


def machine_body(cv):
    """The espresso machine without its cup and handle: the stage brings both."""
    steel = R(C.P["silver"])
    stations.espresso_front(cv)
    layer(cv, lambda t: fill(t, *rounded(84, 70, 116, 80, 4), banded(steel, 84, 116)))
    # the steam wand on the right
    layer(cv, lambda t: fill(t, (150, 60, 154, 112), lambda x, y: True, steel[1]))
    layer(cv, lambda t: fill(t, *oval(152, 60, 5, 4), steel[2]))


def bean_box(cv):
    wood = R(C.P["walnut"]) if "walnut" in C.P else R(HX("7a4a2e"))
    layer(cv, lambda t: fill(t, *rounded(2, 6, 54, 39, 4), banded(wood, 2, 54)))
    fill(cv, *rounded(4, 8, 52, 17, 3), wood[2])
    bean = R(HX("4a2e22"))
    for i, x in enumerate(range(9, 50, 8)):
        y = 25 + (2 if i % 2 else -1)
        fill(cv, *oval(x, y, 3, 2.2), bean[1])
        cv.line(x - 1, y, x + 1, y, bean[0])


def grinder(cv):
    steel = R(C.P["silver"])
    dark = R(HX("3a3640"))
    glass = HX("dff0f4", 150)
    layer(cv, lambda t: fill(t, *rounded(4, 14, 36, 52, 4), banded(steel, 4, 36)))
    layer(cv, lambda t: fill(t, *rounded(7, 1, 33, 15, 3), glass))
    for i, x in enumerate((12, 17, 22, 27, 15)):
        fill(cv, *oval(x, 11 - (i // 4) * 3, 2.2, 1.6), HX("4a2e22"))
    fill(cv, (16, 34, 24, 42), lambda x, y: True, dark[1])
    fill(cv, *oval(20, 24, 4, 4), dark[2])


def handle(cv):
    steel = R(C.P["silver"])
    wood = R(HX("7a4a2e"))
    layer(cv, lambda t: fill(t, *rounded(16, 6, 38, 12, 3), banded(wood, 16, 38)))
    layer(cv, lambda t: fill(t, *oval(9, 9, 8, 7), lambda x, y: steel[2] if x + y < 14 else steel[1]))
    fill(cv, *oval(9, 9, 5, 4), steel[0])


def container(cv):
    """A clear shot glass: the stage pours the coffee into it as a column of its own."""
    edge = HX("b8dce8", 220)
    layer(cv, lambda t: fill(t, *rounded(3, 4, 35, 35, 3), HX("e8f4f8", 110)))
    for x in (4, 33):
        cv.line(x, 6, x, 33, edge)
    cv.line(6, 8, 6, 30, HX("ffffff", 160))
    layer(cv, lambda t: fill(t, *oval(19, 4, 16, 2.5), HX("eaf6fa", 150)))


def cup(cv):
    white = R(HX("fffaf0"))
    layer(cv, lambda t: fill(t, *oval(29, 11, 5, 5.5), white[1]))
    fill(cv, *oval(29, 11, 2.5, 3), (0, 0, 0, 0))
    layer(cv, lambda t: fill(t, *rounded(2, 2, 28, 22, 6), banded(white, 2, 28)))
    layer(cv, lambda t: fill(t, *oval(15, 3, 13, 2.5), white[2]))


def milk_jug(cv):
    steel = R(C.P["silver"])
    layer(cv, lambda t: fill(t, *oval(22, 13, 4, 6), steel[1]))
    layer(cv, lambda t: fill(t, *polygon([(2, 2), (21, 2), (23, 24), (0, 24)]), banded(steel, 0, 23)))
    layer(cv, lambda t: fill(t, *polygon([(0, 2), (4, 0), (4, 4)]), steel[2]))


def milk_carton(cv):
    blue = R(HX("5a7fb8"))
    white = R(HX("fffaf0"))
    layer(cv, lambda t: fill(t, *rounded(2, 12, 28, 60, 2), banded(white, 2, 28)))
    layer(cv, lambda t: fill(t, *polygon([(2, 13), (15, 2), (28, 13)]), blue[1]))
    fill(cv, (3, 30, 27, 42), lambda x, y: True, blue[2])


def ice_box(cv):
    pale = R(HX("cfe8f0"))
    blue = R(HX("6a9ac8"))
    layer(cv, lambda t: fill(t, *rounded(3, 9, 41, 30, 3), banded(pale, 3, 41)))
    layer(cv, lambda t: fill(t, *rounded(1, 6, 43, 11, 2), blue[1]))
    for x, y in ((9, 1), (19, 3), (29, 1)):
        layer(cv, lambda t, x=x, y=y: fill(t, (x, y, x + 7, y + 6), lambda a, b: True, HX("f0fbff")))


def latte(pattern):
    """Foam over crema, the size of the enlarged cup's mouth."""
    cv = Canvas(40, 14)
    foam = HX("fbf3e6")
    fill(cv, *oval(20, 7, 19.5, 6.5), HX("c88a4a"))
    if pattern == "heart":
        fill(cv, *oval(16, 6, 4, 3.2), foam)
        fill(cv, *oval(24, 6, 4, 3.2), foam)
        fill(cv, *polygon([(12, 6.5), (28, 6.5), (20, 12)]), foam)
    else:
        cv.line(20, 2, 20, 12, HX("a8683a"))
        for i, (rx, y) in enumerate(((7, 10), (5.5, 7.5), (4, 5), (2.5, 3))):
            fill(cv, *oval(20, y, rx, 1.2), foam)
    return cv


# The tools, each with the picture pixel held at the food and the lean it is drawn at.
def knife(cv):
    steel = R(C.P["silver"])
    layer(cv, lambda t: fill(t, *polygon([(4, 44), (6, 16), (14, 16), (13, 44)]), banded(steel, 4, 14)))
    layer(cv, lambda t: fill(t, *rounded(5, 2, 14, 17, 2), banded(R(HX("7a4a2e")), 5, 14)))


def whisk(cv):
    steel = R(C.P["silver"])
    for dx in (-6, -2, 2, 6):
        cv.line(12, 16, 12 + dx, 36, steel[1])
    layer(cv, lambda t: fill(t, *oval(12, 34, 7, 4), steel[1]), outline=False)
    fill(cv, *oval(12, 34, 5, 2.5), (0, 0, 0, 0))
    layer(cv, lambda t: fill(t, *rounded(10, 0, 15, 17, 2), banded(R(HX("e07a86")), 10, 15)))


def matcha_whisk(cv):
    bamboo = R(HX("d9b46a"))
    layer(cv, lambda t: fill(t, *rounded(9, 0, 15, 20, 2), banded(bamboo, 9, 15)))
    for dx in range(-7, 8, 2):
        cv.line(12, 20, 12 + dx, 38, bamboo[1 + (dx % 2)])


def rolling_pin(cv):
    wood = R(HX("d9a868"))
    layer(cv, lambda t: fill(t, *rounded(0, 3, 8, 9, 2), wood[1]))
    layer(cv, lambda t: fill(t, *rounded(56, 3, 64, 9, 2), wood[1]))
    layer(cv, lambda t: fill(t, *rounded(7, 0, 57, 12, 4), lambda x, y: wood[2] if y < 5 else wood[1]))


def dough(cv):
    d = R(HX("f1dcb4"))
    layer(cv, lambda t: fill(t, *oval(24, 10, 23, 9), lambda x, y: d[2] if x + y < 24 else d[1]))
    cv.set(14, 6, d[3])
    cv.set(15, 6, d[3])


# name: (recipe, width, height, where it stands: x in the design frame, or None)
PIECES = {
    "espresso_machine": (machine_body, 200, 140),
    "bean_box": (bean_box, 56, 40),
    "grinder": (grinder, 40, 52),
    "handle": (handle, 38, 18),
    "container": (container, 38, 35),
    "cup": (cup, 35, 22),
    "milk_jug": (milk_jug, 26, 24),
    "milk_carton": (milk_carton, 30, 60),
    "ice_box": (ice_box, 44, 30),
    "knife": (knife, 18, 46),
    "whisk": (whisk, 24, 40),
    "matcha_whisk": (matcha_whisk, 24, 40),
    "rolling_pin": (rolling_pin, 64, 12),
    "dough": (dough, 48, 20),
}
# Tool tips in picture pixels and leans in degrees, for the food games' stage.
GRIPS = {"knife": ((9, 44), 0.0), "whisk": ((12, 36), -20.0), "matcha_whisk": ((12, 38), -12.0),
         "pin": ((32, 6), 0.0)}

# The machine's layout: (prop, picture or None, x, bottom or None, w, h, placeholder).
LAYOUT = [
    ("Machine", "espresso_machine", 275, COUNTER),
    ("BeanBox", "bean_box", 30, COUNTER),
    ("IceBox", "ice_box", 96, COUNTER),
    ("Grinder", "grinder", 150, COUNTER),
    ("Handle", "handle", 200, 332),
    ("Container", "container", 501, COUNTER),
    ("Cup", "cup", 583, COUNTER),
    ("MilkJug", "milk_jug", 650, COUNTER),
    ("MilkCarton", "milk_carton", 696, COUNTER),
]
# Points only: (prop, x, y) of their anchors.
POINTS = [("CatchPoint", 181, 326), ("LockPoint", 375, 268), ("SpoutPoint", 375, 284),
          ("WandPoint", 427, 248), ("SteamSpot", 440, 330)]


def layout_scene():
    kids = []
    for name, pic, x, bottom in LAYOUT:
        _, w, h = PIECES[pic]
        kids.append({"type": "StationProp", "name": name,
                     "props": {"position": [x, bottom - h], "size": [w, h], "mouse_filter": "ignore",
                               "texture_path": "%s/%s.png" % (DIR, pic)}})
    for name, x, y in POINTS:
        kids.append({"type": "StationProp", "name": name,
                     "props": {"position": [x - 3, y - 6], "size": [6, 6], "mouse_filter": "ignore",
                               "placeholder": "marker"}})
    scene = {"type": "Control", "name": "CoffeeLayout",
             "props": {"size": [stations.STAGE_W, stations.STAGE_H], "mouse_filter": "ignore"},
             "children": kids}
    return json.dumps(scene, indent="\t", ensure_ascii=False) + "\n"


def prep_scene():
    props = {}
    for name, (tip, lean) in GRIPS.items():
        props["%s_tip" % name] = list(tip)
        props["%s_lean" % name] = lean
    scene = {"type": "PrepStage", "name": "PrepStage", "props": props}
    return json.dumps(scene, indent="\t", ensure_ascii=False) + "\n"


def build(reg, data):
    for name, (fn, w, h) in PIECES.items():
        cv = Canvas(w, h)
        fn(cv)
        reg.add("%s/%s.png" % (DIR, name), cv, "coffee")
    for pattern in ("leaf", "heart"):
        reg.add("%s/latte_%s.png" % (DIR, pattern), latte(pattern), "coffee")
    reg.add_text("scenes/ui/coffee_layout.json", layout_scene())
    reg.add_text("scenes/ui/prep_stage.json", prep_scene())
