"""The order board's station stage: the kitchen backdrop and the eleven appliances.

Every appliance is a 200 x 140 picture, the stage's appliance box of 30 x 21 box units
at 20/3 px per unit, so a 32 px ingredient icon (4.8 units) lands at its own size and
everything on the stage shares the room's pixel density. The picture stands on its bottom
row (the counter) and is drawn from the box's top-left corner; the places the stage draws
into (the landing points, the espresso's streams and cup, the blender's jar, the oven's
window) are written here in box units, as the stage measures them. The backdrop is
749 x 396, the design frame of the station layouts, so both show at 1/1 on the
landscape board. Front views, lit from the top left.
"""
import math

from . import colour as C
from .canvas import Canvas
from .icons import layer
from .shapes import erase, fill, oval, polygon, rounded

HX = C.hexc
R = C.ramp

STATIONS_DIR = "assets/sprites/stations"
FOOD_DIR = "assets/sprites/food"
BOX_W, BOX_H = 30, 21
UNIT = 20.0 / 3.0            # px per box unit
ART_W, ART_H = 200, 140      # BOX_W x BOX_H units
STAGE_W, STAGE_H = 749, 396
COUNTER_TOP = 296            # the worktop's back edge on the backdrop
COUNTER_FRONT = 356          # its front edge; the appliance box stands at 0.88 of the height (348)

# Box-unit places the stage draws into.
LANDING = {"pot": (15, 6.4), "kettle": (15, 6.8), "pan": (15, 12.8), "oven": (15, 9.6),
           "espresso": (15, 4.2), "blender": (15, 5.4), "cutting_board": (15, 14.4),
           "mixing_bowl": (15, 9.2), "toaster": (15, 8.4), "matcha": (15, 12.4), "steamer": (9, 16.0)}
ESPRESSO_SPOUT_Y = 14.1      # the streams hang from here, 0.95 either side of x = 15
ESPRESSO_CUP = (13.0, 15.0, 17.0, 18.4)     # the cup's inside: its coffee rises from 18.4 to 15.4
BLENDER_JAR = ((10.9, 18.1, 5.3), (12.1, 17.6, 12.9))  # inner walls (left, right, y) at top, bottom
OVEN_WINDOW = (7.8, 6.9, 22.2, 12.6)         # the window that glows


def px(u):
    return u * UNIT


# ------------------------------------------------------------------ drawing helpers
def banded(r, x0, x1, shine=False):
    """A rounded front lit from the left: light, base and shade bands across x0 .. x1."""
    def colour(x, y):
        f = (x - x0) / float(x1 - x0)
        if shine and 0.14 < f < 0.22:
            return r[3]
        return r[2] if f < 0.28 else r[1] if f < 0.72 else r[0]
    return colour


def shadow(cv, cx, cy, rx, ry=4):
    """The soft shadow an appliance casts on the counter."""
    s = Canvas(cv.w, cv.h)
    s.ellipse(cx, cy, rx, ry, HX("4a3052", 70))
    cv.blit(s, 0, 0)


def cylinder(t, cx, ytop, ybot, rx, ry, r, top=None, shine=False):
    """An upright cylinder seen from a little above: banded side and front, lit top."""
    side = banded(r, cx - rx, cx + rx, shine)
    fill(t, *oval(cx, ybot, rx, ry), side)
    fill(t, (cx - rx, ytop, cx + rx, ybot), lambda x, y: True, side)
    fill(t, *oval(cx, ytop, rx, ry), top or r[2])


# ------------------------------------------------------------------ the eleven appliances
def pot(cv):
    r = R(HX("c8463c"))
    inner = R(HX("f4e6cc"))
    shadow(cv, 100, 135, 60)
    def handles(t):
        for s in (-1, 1):
            fill(t, *oval(100 + s * 60, 62, 9, 7), r[1])
            erase(t, *oval(100 + s * 62, 62, 3.5, 2.5))
    layer(cv, handles)
    layer(cv, lambda t: cylinder(t, 100, 44, 124, 56, 11, r, top=r[3], shine=True))
    layer(cv, lambda t: (fill(t, *oval(100, 44, 50, 8), inner[0]), fill(t, *oval(100, 46, 48, 6), inner[1])), outline=False)
    # the rim's light front edge
    for x in range(52, 149):
        y = 44 + 8 * math.sqrt(max(0.0, 1 - ((x + 0.5 - 100) / 50.0) ** 2))
        cv.set(x, int(y), r[3] if x < 100 else r[2])


def kettle(cv):
    r = R(HX("9fd6b8"))
    wood = R(HX("7a4a2e"))
    pink = R(HX("f2a7a0"))
    shadow(cv, 100, 135, 50)

    def handle(t):
        for a in range(0, 181, 2):
            ang = math.radians(a)
            x, y = 100 - math.cos(ang) * 34, 62 - math.sin(ang) * 38
            fill(t, *oval(x, y, 3.2, 3.2), wood[1] if a > 70 else wood[2])
    layer(cv, handle)
    # spout: a tapered tube, tilted up 22 degrees to the left
    tilt = math.radians(22)
    dx, dy = -math.cos(tilt), -math.sin(tilt)
    base = (66, 104)
    tip = (base[0] + dx * 48, base[1] + dy * 48)
    nx, ny = -dy, dx
    layer(cv, lambda t: fill(t, *polygon([(base[0] + nx * 9, base[1] + ny * 9), (tip[0] + nx * 3.5, tip[1] + ny * 3.5),
                                          (tip[0] - nx * 3.5, tip[1] - ny * 3.5), (base[0] - nx * 9, base[1] - ny * 9)]),
                                 lambda x, y: r[2] if (x - base[0]) * nx + (y - base[1]) * ny > 2 else r[1]))

    def body(t):
        fill(t, (54, 66, 146, 135), lambda x, y: ((x - 100) / 46.0) ** 2 + ((y - 100) / 36.0) ** 2 <= 1,
             lambda x, y: r[0] if y > 131 else banded(r, 54, 146, True)(x, y))
    layer(cv, body)
    layer(cv, lambda t: (fill(t, *oval(100, 69, 26, 7), r[2]), fill(t, *oval(100, 67, 22, 5), r[3])))
    layer(cv, lambda t: fill(t, *oval(100, 58, 6, 6), lambda x, y: pink[2] if x + y < 156 else pink[1]))
    for x, y in ((72, 84), (73, 83), (75, 82), (77, 81)):
        cv.set(x, y, r[3])


def pan(cv):
    iron = R(HX("3a3640"))
    hob = R(HX("f4e6cc"))
    wood = R(HX("7a4a2e"))
    shadow(cv, 96, 136, 60)
    layer(cv, lambda t: fill(t, *rounded(40, 104, 152, 137, 7), banded(hob, 40, 152)))
    layer(cv, lambda t: fill(t, *oval(132, 124, 5, 5), lambda x, y: C.P["red"] if x + y < 256 else C.shade(C.P["red"], -0.4)))
    for x in range(52, 100, 6):
        cv.rect(x, 126, x + 3, 128, hob[0])
    # the handle, to the right and tilted up 7 degrees
    tilt = math.radians(7)
    hx0, hy0 = 146, 90
    L = 50
    hx1, hy1 = hx0 + math.cos(tilt) * L, hy0 - math.sin(tilt) * L
    layer(cv, lambda t: fill(t, *polygon([(hx0, hy0 - 3), (hx1, hy1 - 4), (hx1, hy1 + 3), (hx0, hy0 + 3)]),
                             lambda x, y: wood[2] if x > hx0 + 22 and y < hy0 - math.sin(tilt) * (x - hx0) - 1 else wood[1] if x > hx0 + 22 else iron[1]))
    layer(cv, lambda t: (fill(t, (38, 86, 154, 104), lambda x, y: abs(x - 96) < 58 * math.sqrt(max(0, 1 - ((y - 86) / 18.0) ** 2)) and y > 86,
                              banded(iron, 38, 154)),
                         fill(t, *oval(96, 86, 58, 15), iron[2])))
    fill(cv, *oval(96, 87, 52, 12), iron[0])
    fill(cv, *oval(90, 84, 24, 4), C.mix(iron[0], iron[2], 0.35))


def oven(cv):
    body = R(HX("f4e6cc"))
    steel = R(C.P["silver"])
    shadow(cv, 100, 137, 76)
    layer(cv, lambda t: (fill(t, *rounded(24, 14, 176, 136, 8), banded(body, 24, 176)),
                         fill(t, (28, 136, 44, 139), lambda x, y: True, steel[0]), fill(t, (156, 136, 172, 139), lambda x, y: True, steel[0])))
    fill(cv, *rounded(30, 16, 170, 20, 2), body[3])
    fill(cv, *rounded(32, 22, 168, 34, 4), C.shade(body[1], -0.25))
    for kx, c in ((48, HX("e07a86")), (152, HX("6a9ac8"))):
        layer(cv, lambda t, kx=kx, c=c: fill(t, *oval(kx, 28, 5, 5), lambda x, y: R(c)[2] if x + y < kx + 28 else R(c)[1]))
    for j in range(4):
        cv.rect(84 + j * 9, 27, 88 + j * 9, 29, C.shade(body[1], -0.5))
    layer(cv, lambda t: fill(t, *rounded(34, 36, 166, 128, 5), banded(body, 34, 166)))
    layer(cv, lambda t: fill(t, *rounded(60, 38, 140, 43, 2), banded(steel, 60, 140)))
    x0, y0, x1, y1 = (px(u) for u in OVEN_WINDOW)
    layer(cv, lambda t: fill(t, *rounded(x0, y0, x1, y1, 4), HX("2a1c20")))
    fill(cv, *polygon([(x0 + 10, y0 + 2), (x0 + 22, y0 + 2), (x0 + 8, y1 - 2), (x0 + 3, y1 - 2), (x0 + 3, y0 + 14)]), HX("3e3038"))
    fill(cv, (44, 100, 156, 102), lambda x, y: True, body[0])


def espresso_front(cv):
    """The machine's body, dial and recess, shared with the coffee stage's own machine."""
    cu = R(C.P["copper"])
    dark = R(HX("3a2a2a"))
    steel = R(C.P["silver"])
    shadow(cv, 100, 137, 66)
    layer(cv, lambda t: fill(t, *rounded(36, 20, 164, 137, 8), banded(cu, 36, 164, True)))
    layer(cv, lambda t: fill(t, *rounded(40, 16, 160, 24, 3), banded(steel, 40, 160)))
    fill(cv, (44, 18, 156, 19), lambda x, y: True, steel[3])
    # the dial panel with its gauge ring and the two buttons
    layer(cv, lambda t: fill(t, *rounded(56, 32, 144, 62, 6), dark[1]))
    layer(cv, lambda t: fill(t, *oval(100, 47, 10, 10), lambda x, y: steel[2] if x + y < 147 else steel[1]))
    fill(cv, *oval(100, 47, 7, 7), HX("fbefd9"))
    cv.line(100, 47, 104, 43, C.P["red"])
    for bx, c in ((72, HX("e07a86")), (128, HX("6a9ac8"))):
        layer(cv, lambda t, bx=bx, c=c: fill(t, *oval(bx, 47, 5, 5), lambda x, y: R(c)[2] if x + y < bx + 47 else R(c)[1]))
    # the recess the cup stands in and the drip plate
    fill(cv, *rounded(70, 68, 130, 132, 6), dark[0])
    layer(cv, lambda t: fill(t, *rounded(72, 126, 128, 133, 2), banded(steel, 72, 128)))
    for x in range(76, 126, 4):
        cv.rect(x, 128, x + 2, 129, steel[0])


def espresso(cv):
    dark = R(HX("3a2a2a"))
    steel = R(C.P["silver"])
    espresso_front(cv)
    # the group head and its handle
    layer(cv, lambda t: (fill(t, *rounded(82, 70, 118, 86, 4), banded(steel, 82, 118)),
                         fill(t, *rounded(108, 80, 152, 86, 3), banded(dark, 108, 152))))
    spout = px(ESPRESSO_SPOUT_Y)
    for s in (-1, 1):
        layer(cv, lambda t, s=s: fill(t, (100 + s * px(0.95) - 2, 86, 100 + s * px(0.95) + 2, spout), lambda x, y: True, steel[1]))
    # a clear glass cup, where the stage pours the coffee
    cx0, cy0, cx1, cy1 = (px(u) for u in ESPRESSO_CUP)
    glass = HX("e8f4f8", 160)

    def cup(t):
        fill(t, *rounded(cx0 - 2, cy0, cx1 + 2, cy1 + 2.5, 3), glass)
        fill(t, *oval((cx0 + cx1) / 2, cy0, (cx1 - cx0) / 2 + 2, 2.5), HX("eaf6fa", 170))
        fill(t, *oval(cx1 + 5, (cy0 + cy1) / 2, 4.5, 5.5), glass)
    layer(cv, cup)
    fill(cv, *oval(cx1 + 5, (cy0 + cy1) / 2, 2, 3), dark[0])
    fill(cv, (cx0, cy0 + 3, cx0 + 2, cy1), lambda x, y: True, HX("ffffff", 150))


def blender(cv):
    base = R(HX("f4f0ea"))
    pink = R(HX("e07a86"))
    blue = R(HX("6a9ac8"))
    (tl, tr, ty), (bl, br, by) = [(px(a), px(b), px(c)) for a, b, c in BLENDER_JAR]
    shadow(cv, 100, 137, 40)
    layer(cv, lambda t: fill(t, *rounded(64, by, 136, 137, 8), banded(base, 64, 136, True)))
    layer(cv, lambda t: fill(t, *oval(92, 112, 6, 6), lambda x, y: blue[2] if x + y < 204 else blue[1]))
    fill(cv, *rounded(104, 110, 126, 114, 2), base[0])
    fill(cv, (110, 109, 114, 115), lambda x, y: True, blue[1])
    # the jar: clear walls 2 px outside the inner walls, a handle on the right
    glass = HX("dff0f4", 90)
    edge = HX("b8dce8", 200)
    handle = [(tr + 1, ty + 6), (tr + 13, ty + 8), (br + 11, by - 12), (br + 1, by - 8)]
    hole = [(tr + 5, ty + 12), (tr + 9, ty + 13), (br + 7, by - 15), (br + 4, by - 14)]
    layer(cv, lambda t: fill(t, *polygon(handle), lambda x, y: None if polygon(hole)[1](x, y) else C.P["silver"]))
    layer(cv, lambda t: fill(t, *polygon([(tl - 2, ty), (tr + 2, ty), (br + 2, by + 2), (bl - 2, by + 2)]), glass))
    for (ax, ay), (bx, b_y) in (((tl, ty), (bl, by)), ((tr, ty), (br, by))):
        cv.line(ax, ay + 1, bx, b_y, edge)
    fill(cv, *polygon([(tl + 3, ty + 3), (tl + 6, ty + 3), (bl + 4, by - 2), (bl + 2, by - 2)]), HX("ffffff", 170))
    cv.rect(int(bl + 8), int(by - 4), int(br - 6), int(by - 2), C.P["silver"])
    layer(cv, lambda t: (fill(t, *rounded(tl - 4, ty - 10, tr + 4, ty + 1, 3), banded(pink, tl - 4, tr + 4)),
                         fill(t, *rounded(96, ty - 17, 106, ty - 9, 2), banded(pink, 96, 106))))


def cutting_board(cv):
    oak = R(HX("d9a868"))
    shadow(cv, 100, 122, 74, 3)
    layer(cv, lambda t: (fill(t, *rounded(24, 82, 170, 120, 8), lambda x, y: oak[0] if y >= 113 else oak[1]),
                         fill(t, *rounded(164, 90, 192, 112, 7), lambda x, y: oak[0] if y >= 106 else oak[1]),
                         erase(t, *oval(183, 98, 3.5, 2.5))))
    fill(cv, (30, 84, 160, 86), lambda x, y: True, oak[2])
    fill(cv, (26, 86, 28, 110), lambda x, y: True, oak[2])
    for j, y in enumerate((92, 99, 106)):
        cv.line(40 + j * 12, y, 110 + j * 14, y, C.shade(oak[1], -0.12))
    fill(cv, *polygon([(40, 88), (64, 88), (52, 96), (36, 96)]), oak[3])


def mixing_bowl(cv):
    r = R(HX("8cc3e0"))
    inner = R(HX("fbefd9"))
    wood = R(HX("d9a868"))
    shadow(cv, 100, 136, 40)
    # the spoon leans in at 18 degrees, its bowl hidden in the mixing bowl
    lean = math.radians(18)
    sx, sy = 112, 66
    ex, ey = sx + math.sin(lean) * 60, sy - math.cos(lean) * 60
    layer(cv, lambda t: fill(t, *polygon([(sx - 3, sy), (ex - 3, ey), (ex + 2, ey + 1), (sx + 3, sy)]),
                             lambda x, y: wood[2] if x < sx - 1 + (sy - y) * math.tan(lean) else wood[1]))
    layer(cv, lambda t: (fill(t, *oval(100, 130, 28, 6), r[0]),
                         fill(t, (36, 61, 164, 130), lambda x, y: ((x - 100) / 64.0) ** 2 + ((y - 61) / 68.0) ** 2 <= 1, banded(r, 36, 164, True))))
    layer(cv, lambda t: fill(t, *oval(100, 61, 64, 14), r[2]))
    # inside: lit on the far right, in shade under the near left rim
    fill(cv, *oval(100, 62, 58, 11), lambda x, y: C.mix(inner[0], inner[1], 0.5) if (x - 74) ** 2 / 900.0 + (y - 54) ** 2 / 16.0 < 1 else inner[1])

    def front_rim(x):
        return 61 + 14 * math.sqrt(max(0.0, 1 - ((x + 0.5 - 100) / 64.0) ** 2))
    fill(cv, *polygon([(sx - 3, sy + 4), (ex - 3, ey), (ex + 2, ey + 1), (sx + 3, sy + 4)]),
         lambda x, y: wood[2] if x < sx - 1 + (sy - y) * math.tan(lean) else wood[1])
    for x in range(46, 90):
        cv.set(x, int(front_rim(x)), r[3])


def toaster(cv):
    r = R(HX("f2a7a0"))
    dark = HX("3a2430")
    steel = R(C.P["silver"])
    shadow(cv, 100, 137, 58)
    layer(cv, lambda t: (fill(t, *rounded(46, 52, 154, 137, 14), banded(r, 46, 154, True)),
                         fill(t, *rounded(154, 80, 166, 88, 2), banded(steel, 154, 166))))
    fill(cv, *rounded(52, 52, 148, 62, 6), r[3])
    for y in (55, 59):
        fill(cv, *rounded(64, y, 136, y + 3, 1.5), dark)
    layer(cv, lambda t: fill(t, *oval(134, 116, 6, 6), lambda x, y: steel[2] if x + y < 250 else steel[1]))
    cv.line(134, 116, 134, 112, dark)
    for j in range(5):
        cv.rect(62 + j * 8, 122, 66 + j * 8, 124, r[0])


def matcha(cv):
    clay = R(HX("8a5a40"))
    glaze = R(HX("f4e6cc"))
    tea = R(HX("7bab5a"))
    mat = R(HX("d9a868"))
    layer(cv, lambda t: fill(t, *rounded(36, 131, 164, 138, 3), banded(mat, 36, 164)))
    for x in range(44, 160, 8):
        cv.rect(x, 132, x + 1, 137, mat[0])
    layer(cv, lambda t: (fill(t, *rounded(80, 120, 120, 132, 3), banded(clay, 80, 120)),
                         fill(t, (58, 83, 142, 124), lambda x, y: abs(x - 100) <= 42 - (y - 83) * 0.28, banded(clay, 58, 142, True))))
    # a pale glaze running down from the rim
    for x in range(59, 142):
        run = 15 + int(round(4 * math.sin(x * 0.23) + 2.5 * math.sin(x * 0.61 + 1.0)))
        for y in range(83, 83 + run):
            if abs(x + 0.5 - 100) <= 42 - (y - 83) * 0.28:
                cv.set(x, y, glaze[2] if x < 80 else glaze[1] if x < 122 else glaze[0])
    layer(cv, lambda t: fill(t, *oval(100, 83, 42, 10), glaze[2]))
    fill(cv, *oval(100, 84, 37, 7.5), tea[1])
    fill(cv, *oval(96, 83, 22, 4), tea[2])
    for (x, y) in ((86, 82), (92, 85), (104, 81), (110, 84), (99, 86), (116, 82)):
        cv.set(x, y, tea[3])


def steamer(cv):
    r = R(HX("4f8f8a"))
    cream = R(HX("f4e6cc"))
    steel = R(C.P["silver"])
    lx, ly = (px(u) for u in LANDING["steamer"])
    shadow(cv, 100, 137, 86)
    layer(cv, lambda t: (fill(t, *rounded(14, 80, 186, 136, 7), banded(r, 14, 186)),
                         fill(t, (20, 136, 34, 139), lambda x, y: True, steel[0]), fill(t, (166, 136, 180, 139), lambda x, y: True, steel[0])))
    fill(cv, *rounded(20, 81, 180, 85, 2), r[3])
    layer(cv, lambda t: fill(t, *rounded(88, 74, 112, 82, 3), banded(steel, 88, 112)))
    for x in range(92, 109, 4):
        cv.rect(x, 76, x + 2, 78, steel[0])
    # the window round the landing point, with a diagonal shine
    layer(cv, lambda t: fill(t, *rounded(lx - 36, ly - 16, lx + 36, ly + 18, 5), HX("2f4a4a")))
    fill(cv, *polygon([(lx - 26, ly - 14), (lx - 16, ly - 14), (lx - 30, ly + 16), (lx - 34, ly + 16), (lx - 34, ly - 2)]), HX("4a6a6a"))
    layer(cv, lambda t: fill(t, *rounded(112, 90, 178, 128, 5), banded(cream, 112, 178)))
    layer(cv, lambda t: fill(t, *oval(145, 103, 9, 9), lambda x, y: steel[2] if x + y < 248 else steel[1]))
    fill(cv, *oval(145, 103, 6, 6), HX("fbefd9"))
    cv.line(145, 103, 148, 99, C.P["red"])
    for j, c in enumerate((HX("e07a86"), HX("f6d77a"), HX("9fd6b8"))):
        layer(cv, lambda t, j=j, c=c: fill(t, *oval(128 + j * 17, 120, 3.5, 3.5), R(c)[1]))


APPLIANCES = {"pot": pot, "kettle": kettle, "pan": pan, "oven": oven, "espresso": espresso, "blender": blender,
              "cutting_board": cutting_board, "mixing_bowl": mixing_bowl, "toaster": toaster, "matcha": matcha,
              "steamer": steamer}


def appliance(station):
    cv = Canvas(ART_W, ART_H)
    APPLIANCES[station](cv)
    cv.dirty = (0, 0, ART_W, ART_H)
    return cv


# ------------------------------------------------------------------ the stage's backdrop
def stage():
    """A tiled kitchen wall with a shelf and a window, over an oak worktop and mint cupboards."""
    cv = Canvas(STAGE_W, STAGE_H)
    tile = R(HX("fbefd9"))
    grout = C.shade(HX("fbefd9"), -0.18)
    for y in range(COUNTER_TOP):
        row = y // 14
        for x in range(STAGE_W):
            lx, ly = (x + (14 if row % 2 else 0)) % 28, y % 14
            c = grout if lx == 0 or ly == 0 else tile[2] if ly == 1 or lx == 1 else tile[1]
            cv.px[y * STAGE_W + x] = c
    top = R(HX("d9a868"))
    for y in range(COUNTER_TOP, COUNTER_FRONT):
        for x in range(STAGE_W):
            grain = (x * 3 + (y - COUNTER_TOP) * 41) % 97 == 0 or (x + y * 7) % 131 == 0
            c = top[1] if (y - COUNTER_TOP) % 12 else C.shade(top[1], -0.08)
            cv.px[y * STAGE_W + x] = C.shade(c, -0.1) if grain else c
    for y in range(COUNTER_TOP, COUNTER_TOP + 4):   # where the wall's shadow meets the worktop
        for x in range(STAGE_W):
            cv.px[y * STAGE_W + x] = top[0] if y < COUNTER_TOP + 2 else C.mix(top[0], top[1], 0.5)
    for y in range(COUNTER_FRONT, COUNTER_FRONT + 8):
        for x in range(STAGE_W):
            cv.px[y * STAGE_W + x] = top[3] if y == COUNTER_FRONT else top[2] if y < COUNTER_FRONT + 3 else top[0]
    mint = R(HX("9fd6b8"))
    door_w = 124
    for y in range(COUNTER_FRONT + 8, STAGE_H):
        for x in range(STAGE_W):
            lx = (x + 62) % door_w
            c = mint[0] if lx < 2 else mint[2] if lx < 4 or y < COUNTER_FRONT + 10 else mint[1]
            cv.px[y * STAGE_W + x] = c
    for k in range(STAGE_W // door_w + 1):
        kx = k * door_w - 8  # a pull in the middle of each door
        layer(cv, lambda t, kx=kx: fill(t, *rounded(kx, COUNTER_FRONT + 16, kx + 16, COUNTER_FRONT + 20, 2), R(C.P["brass"])[1]))
    # the shelf, high on the left, with jars and a little pot of basil
    wood = R(HX("c48a54"))
    layer(cv, lambda t: fill(t, *rounded(36, 84, 270, 93, 2), lambda x, y: wood[2] if y < 86 else wood[1]))
    for bx in (58, 244):
        layer(cv, lambda t, bx=bx: fill(t, *polygon([(bx - 4, 93), (bx + 4, 93), (bx + 4, 100), (bx - 4, 108)]), wood[0]))
    jars = [(60, 26, 38, HX("f4e2c4"), HX("c8704a")), (96, 22, 30, HX("6b4230"), HX("7bab5a")),
            (128, 24, 44, HX("e8b54a"), HX("c8463c"))]
    for (x, w, h, stuff, lid) in jars:
        def jar(t, x=x, w=w, h=h, stuff=stuff, lid=lid):
            fill(t, *rounded(x, 84 - h, x + w, 84, 3), HX("dff0f4", 200))
            fill(t, *rounded(x + 2, 84 - h + 10, x + w - 2, 82, 2), banded(R(stuff), x + 2, x + w - 2))
            fill(t, *rounded(x - 1, 84 - h - 5, x + w + 1, 84 - h + 2, 2), banded(R(lid), x - 1, x + w + 1))
        layer(cv, jar)
        fill(cv, (x + 3, 84 - h + 4, x + 5, 80), lambda xx, yy: True, HX("ffffff", 150))
    layer(cv, lambda t: fill(t, (170, 66, 196, 84), lambda x, y: abs(x - 183) <= 13 - (84 - y) * 0.12, banded(R(C.P["terracotta"]), 170, 196)))
    for (dx, dy) in ((-8, -8), (0, -14), (8, -9), (-3, -20), (5, -21)):
        layer(cv, lambda t, dx=dx, dy=dy: fill(t, *oval(183 + dx, 66 + dy, 6, 5), lambda x, y: R(C.P["leaf"])[2] if x + y < 183 + dx + 66 + dy else R(C.P["leaf"])[1]))
    # a window on the right: a blue sky and a green hill, in a cream frame
    wx0, wy0, wx1, wy1 = 536, 40, 700, 176

    def window(t):
        fill(t, *rounded(wx0, wy0, wx1, wy1, 4), R(HX("f4f0ea"))[1])
        fill(t, (wx0 + 6, wy0 + 6, wx1 - 6, wy1 - 6), lambda x, y: True,
             lambda x, y: C.P["leaf"] if y > wy1 - 30 + 8 * math.sin((x - wx0) / 26.0) else HX("a8d8ec"))
    layer(cv, window)
    fill(cv, (wx0 + 6, wy1 - 6 - 3, wx1 - 6, wy1 - 6), lambda x, y: True, C.P["moss"])
    for (x, y) in ((wx0 + 40, wy0 + 30), (wx0 + 104, wy0 + 44)):
        fill(cv, *oval(x, y, 14, 5), HX("fffaf0"))
        fill(cv, *oval(x + 6, y - 3, 8, 4), HX("fffaf0"))
    fill(cv, (wx0 + 80, wy0 + 6, wx0 + 84, wy1 - 6), lambda x, y: True, R(HX("f4f0ea"))[1])
    fill(cv, (wx0 + 6, wy0 + 66, wx1 - 6, wy0 + 70), lambda x, y: True, R(HX("f4f0ea"))[1])
    layer(cv, lambda t: fill(t, *rounded(wx0 - 8, wy1 - 2, wx1 + 8, wy1 + 6, 2), lambda x, y: R(HX("f4f0ea"))[2] if y < wy1 + 1 else R(HX("f4f0ea"))[0]))
    cv.dirty = (0, 0, STAGE_W, STAGE_H)
    return cv


# ------------------------------------------------------------------ food pictures the board names
def ice(cv):
    """One ice cube, clear and cold, lit from the top left."""
    blue = R(HX("cfe8f0"))

    def cube(t):
        fill(t, *polygon([(6, 11), (17, 6), (27, 10), (26, 22), (15, 27), (6, 23)]), HX("cfe8f0", 215))
    layer(cv, cube)
    fill(cv, *polygon([(7, 12), (17, 7), (26, 11), (16, 15)]), HX("f0fbff", 230))
    fill(cv, *polygon([(16, 15), (26, 11), (25, 22), (16, 26)]), HX("a8d0e0", 215))
    cv.line(9, 14, 9, 20, HX("ffffff"))
    cv.line(12, 10, 15, 9, HX("ffffff"))
    cv.set(20, 19, blue[3])
    cv.set(21, 17, blue[3])


def fried_egg(cv):
    white = R(HX("fffaf0"))
    yolk = R(HX("f6c83a"))
    layer(cv, lambda t: fill(t, *polygon([(4, 18), (7, 12), (13, 9), (20, 9), (27, 12), (29, 18), (26, 24), (18, 26), (9, 25)]),
                             lambda x, y: white[2] if x + y < 22 else white[1] if x + y < 48 else white[0]))
    layer(cv, lambda t: t.ellipse(16, 16, 6, 5, None, shade_ramp=yolk))
    cv.set(14, 14, HX("fffaf0"))
    cv.set(15, 14, HX("fff4d6"))


def build(reg, data):
    for station in APPLIANCES:
        reg.add("%s/%s.png" % (STATIONS_DIR, station), appliance(station), "stations")
    reg.add("%s/stage.png" % STATIONS_DIR, stage(), "stations_stage")
    for name, fn in (("ice", ice), ("fried_egg", fried_egg)):
        cv = Canvas(32, 32)
        fn(cv)
        reg.add("%s/%s.png" % (FOOD_DIR, name), cv, "stations")
