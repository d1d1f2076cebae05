"""The moonlit terrace's bar: the board's shaker and four glasses, the glass a served guest
leaves behind, the bar counter, and an icon for every bottle, mixer and preparation item.

The board's stage is a front view lit from the top left. Its glasses stand on the counter
strip and are drawn at the heights the stage measures them by (the rim's height above the
counter plus 8 rows of picture), their walls on the rim and bottom half-widths of the
stage's own outline, so a drink filled in by the stage lies inside them. The shaker is
120 px tall, the height the stage draws it. Shelf icons are 40 x 40, the board's icon box
at its smallest, so they show at their own size. The counter and the empty glass belong
to the terrace and are drawn in its isometric space.
"""
import math

from . import colour as C
from .canvas import Canvas
from .icons import LIQUOR, layer
from .iso import Piece
from .shapes import erase, fill, oval, polygon, rounded
from .stations import banded

HX = C.hexc
R = C.ramp

BAR_DIR = "assets/sprites/bar"
ICON = 40
SHAKER_H = 120
# kind: rim height and half-width, bowl bottom height and half-width, stem (top, foot's half-width)
GLASSES = {
    "highball": (96, 26, 0, 24, None),
    "cocktail": (92, 42, 48, 3, (48, 20)),
    "coupe": (84, 34, 46, 16, (46, 18)),
    "rocks": (62, 30, 0, 27, None),
}
GLASS_HEADROOM = 8
BOTTLES = ["gin", "white_rum", "dark_rum", "vodka", "plum_wine", "coffee_liqueur", "elderflower_liqueur"]
MIXERS = ["tonic_water", "soda_water", "ginger_beer", "lime_juice", "simple_syrup", "cranberry_juice"]
# The four steps the stage draws on the glass itself, then the garnishes of the shape table.
PREP = ["rim_citrus", "dip_salt", "dip_sugar", "add_ice", "lime_wedge", "lemon_peel", "mint_sprig", "cherry", "olive"]

GLASS_FILL = HX("d8eef6", 70)
GLASS_LIT = HX("fbffff", 210)
GLASS_SHADE = HX("a8cada", 210)
SHINE = HX("ffffff", 190)


# ------------------------------------------------------------------ the stage's glasses
def _profile(kind, h):
    """The half-width of the glass's bowl at a height h above the counter."""
    rim_h, rim_w, bot_h, bot_w, _ = GLASSES[kind]
    t = max(0.0, min(1.0, (h - bot_h) / float(rim_h - bot_h)))
    if kind == "coupe":
        return bot_w + (rim_w - bot_w) * (1 - (1 - t) ** 2)   # a broad bowl that curls up
    return bot_w + (rim_w - bot_w) * t


def glass(kind):
    rim_h, rim_w, bot_h, bot_w, stem = GLASSES[kind]
    w, hp = 2 * rim_w + 4, rim_h + GLASS_HEADROOM
    cv = Canvas(w, hp)
    cx = w / 2.0
    y_of = lambda h: hp - h  # noqa: E731
    rim_ry = max(2.5, rim_w * 0.11)
    base_ry = max(1.5, bot_w * 0.11)
    heights = [bot_h + (rim_h - bot_h) * k / 24.0 for k in range(25)]
    left = [(cx - _profile(kind, h) - 1, y_of(h)) for h in heights]
    right = [(cx + _profile(kind, h) + 1, y_of(h)) for h in reversed(heights)]

    def body(t, c):
        if stem:
            top, foot = stem
            fill(t, (cx - 2, y_of(top) - 1, cx + 2, y_of(5)), lambda x, y: True, c)
            fill(t, *oval(cx, y_of(3.5), foot, 3.2), c)
        fill(t, *polygon(left + right), c)
        fill(t, *oval(cx, y_of(bot_h), bot_w + 1, base_ry + (4 if kind == "coupe" else 0)), c)
        fill(t, *oval(cx, y_of(rim_h), rim_w + 1, rim_ry), c)
    # clear glass: the stage shows through it, so its outline comes from a solid copy of it
    solid = Canvas(w, hp)
    body(solid, GLASS_SHADE[:3] + (255,))
    solid.outline()
    body(cv, GLASS_FILL)
    for i, c in enumerate(solid.px):
        if c[3] and c[:3] != GLASS_SHADE[:3]:
            cv.px[i] = c
    cv.dirty = (0, 0, w, hp)
    # the walls: lit on the left, in shade on the right, as the light falls
    for h in range(int(bot_h) + 1, int(rim_h)):
        hw = _profile(kind, h)
        y = int(y_of(h))
        cv.set(int(cx - hw - 1), y, GLASS_LIT)
        cv.set(int(cx - hw), y, GLASS_LIT)
        cv.set(int(cx + hw), y, GLASS_SHADE)
        cv.set(int(cx + hw) + 1, y, GLASS_SHADE)
    # the rim seen a little from above: its far edge faint, its near edge bright
    for x in range(int(cx - rim_w), int(cx + rim_w) + 1):
        d = (x + 0.5 - cx) / rim_w
        if abs(d) <= 1:
            dy = rim_ry * math.sqrt(1 - d * d)
            cv.set(x, int(y_of(rim_h) - dy), HX("ffffff", 150))
            cv.set(x, int(y_of(rim_h) + dy), GLASS_LIT if d < 0.3 else GLASS_SHADE)
    if stem:
        top, foot = stem
        fill(cv, (cx - 1, y_of(top), cx, y_of(5)), lambda x, y: True, GLASS_LIT)
        for x in range(int(cx - foot), int(cx + foot)):
            cv.set(x, int(y_of(3.5) - 3), GLASS_LIT if x < cx + foot * 0.3 else GLASS_SHADE)
    else:
        # a heavy base, thick glass that catches the light
        base = 6 if kind == "rocks" else 8
        fill(cv, *polygon([(cx - bot_w, y_of(bot_h + base)), (cx + bot_w, y_of(bot_h + base)),
                           (cx + bot_w, y_of(1)), (cx - bot_w, y_of(1))]), HX("cfe6ee", 120))
        for x in range(int(cx - bot_w) + 1, int(cx + bot_w)):
            d = (x + 0.5 - cx) / bot_w
            cv.set(x, int(y_of(bot_h + base) + base_ry * math.sqrt(max(0.0, 1 - d * d))), GLASS_LIT)
    # a long shine down the lit side and a short one on the shaded side
    for h in range(int(bot_h) + 7, int(rim_h) - 6):
        hw = _profile(kind, h)
        y = int(y_of(h))
        cv.set(int(cx - hw + 4), y, SHINE)
        if h % 9 < 5:
            cv.set(int(cx - hw + 6), y, HX("ffffff", 110))
        if rim_h - 22 < h < rim_h - 10:
            cv.set(int(cx + hw - 4), y, HX("ffffff", 130))
    return cv


def shaker():
    """A cobbler shaker: the tin widening upward, the strainer top, the cap; a small brass moon."""
    w = 64
    cv = Canvas(w, SHAKER_H)
    cx = w / 2.0
    steel = R(HX("c4c8d0"))
    body_top, body_bot = 34, SHAKER_H - 1
    cap_top = 10

    def tin(t):
        pts = [(cx - 30, body_top), (cx + 30, body_top), (cx + 22, body_bot - 2), (cx - 22, body_bot - 2)]
        fill(t, *polygon(pts), lambda x, y: banded(steel, cx - 30 + (y - body_top) * 8 / 83.0,
                                                     cx + 30 - (y - body_top) * 8 / 83.0, True)(x, y))
        fill(t, *oval(cx, body_bot - 2, 22, 2.5), steel[0])
    layer(cv, tin)

    def strainer(t):
        fill(t, *polygon([(cx - 17, cap_top + 6), (cx + 17, cap_top + 6), (cx + 28, body_top - 2), (cx - 28, body_top - 2)]),
             lambda x, y: banded(steel, cx - 28, cx + 28, True)(x, y))
        fill(t, *rounded(cx - 30, body_top - 4, cx + 30, body_top + 3, 2), banded(steel, cx - 30, cx + 30))
    layer(cv, strainer)
    layer(cv, lambda t: fill(t, *rounded(cx - 11, 1, cx + 11, cap_top + 8, 4), banded(steel, cx - 11, cx + 11, True)))
    # the seams between the parts, and the strainer's ring of holes
    for x in range(int(cx - 29), int(cx + 29)):
        cv.set(x, body_top - 4, steel[3] if x < cx else steel[2])
        cv.set(x, body_top + 3, steel[0])
    for k in range(-3, 4):
        cv.set(int(cx + k * 4), cap_top + 12, steel[0])
    fill(cv, (cx - 9, cap_top + 6, cx + 9, cap_top + 8), lambda x, y: True, steel[0])
    # a crescent moon stamped in brass: the bar's own mark
    moon = R(C.P["brass"])
    m = Canvas(w, SHAKER_H)
    fill(m, *oval(cx - 1, 70, 8, 8), lambda x, y: moon[2] if x + y < cx + 66 else moon[1])
    erase(m, *oval(cx + 3, 67, 7, 7))
    m.outline()
    cv.blit(m, 0, 0)
    for y in range(body_top + 6, body_bot - 8):
        if y % 11 < 7:
            cv.set(int(cx - 24 + (y - body_top) * 8 / 83.0), y, HX("ffffff"))
    return cv


# ------------------------------------------------------------------ in the terrace
def empty_glass():
    """The tumbler a served guest leaves: pale, nearly clear, an amber trace in the bottom."""
    cv = Canvas(12, 16)
    amber = R(HX("d89a4a"))
    layer(cv, lambda t: (fill(t, *polygon([(1, 2), (11, 2), (10, 15), (2, 15)]), HX("e4f2f6", 160)),
                         fill(t, *oval(6, 2.5, 5, 1.5), HX("f0fafc", 170))))
    fill(cv, (3, 12, 9, 14), lambda x, y: True, amber[1])
    cv.set(3, 12, amber[2])
    cv.set(4, 12, amber[2])
    for y in range(4, 12):
        cv.set(2 + (y > 9), y, HX("ffffff", 200))
    cv.set(9, 6, HX("ffffff", 150))
    cv.set(9, 7, HX("ffffff", 150))
    return cv


def bar_counter():
    """A walnut bar with a lighter top, panels on its lit front, a brass foot rail, a row of
    bottles along its far edge and a shaker by the near end."""
    pc = Piece(150, 120)
    wood = R(HX("6b4028"))
    top = R(HX("c48a54"))
    brass = R(C.P["brass"])
    L, D, H = 112, 22, 36

    def body(t):
        pc.box(t, -L, 0, -D, 0, 0, H, wood)
        pc.box(t, -L - 2, 2, -D - 2, 2, H, H + 4, top)
    pc.layer(body)
    for j in range(6):
        u0 = -L + 4 + j * 18
        pc.cv.poly([pc.p(u0, 0, 6), pc.p(u0 + 14, 0, 6), pc.p(u0 + 14, 0, 31), pc.p(u0, 0, 31)], wood[2])
        pc.cv.poly([pc.p(u0 + 1, 0, 7), pc.p(u0 + 13, 0, 7), pc.p(u0 + 13, 0, 30), pc.p(u0 + 1, 0, 30)], wood[1])
    # the foot rail on its posts, a hand's breadth off the front
    def rail(t):
        for u in (-L + 6, -L / 2, -6):
            pc.leg(t, u, 5, 0, 6, brass, 0.6)
        for u in range(-L + 4, -3):
            x, y = pc.p(u, 5, 6)
            t.set(round(x), round(y), brass[2])
            t.set(round(x), round(y) + 1, brass[1])
    pc.layer(rail)
    # bottles stand along the far edge of the top, tallest at the back
    colours = [HX("e8b54a"), HX("c8463c"), HX("bfe0da"), HX("d8903a"), HX("7bab5a"), HX("a8405a"), HX("dff0f4")]
    for j, c in enumerate(colours):
        u = -L + 10 + j * 14
        bh = 11 + (j * 5) % 4
        r = R(c)

        def bottle(t, u=u, bh=bh, r=r):
            x, y = pc.p(u, -D + 4, H + 4)
            x, y = round(x), round(y)
            t.rect(x - 2, y - bh, x + 2, y, r[1])
            t.rect(x - 2, y - bh, x - 1, y, r[2])
            t.rect(x - 1, y - bh - 4, x + 1, y - bh, r[1])
            t.rect(x - 1, y - bh - 5, x + 1, y - bh - 4, C.P["walnut"])
        pc.layer(bottle)
        x, y = pc.p(u, -D + 4, H + 4)
        pc.cv.rect(round(x) - 2, round(y) - bh + 4, round(x) + 2, round(y) - bh + 7, C.P["cream"])
    # the shaker and a stack of two glasses by the near end
    steel = R(HX("c4c8d0"))

    def tools(t):
        x, y = pc.p(-10, -8, H + 4)
        x, y = round(x), round(y)
        t.rect(x - 3, y - 10, x + 3, y, steel[1])
        t.rect(x - 3, y - 10, x - 1, y, steel[2])
        t.rect(x + 2, y - 10, x + 3, y, steel[0])
        t.rect(x - 2, y - 14, x + 2, y - 10, steel[1])
        t.rect(x - 1, y - 16, x + 1, y - 14, steel[0])
        gx, gy = pc.p(-26, -6, H + 4)
        gx, gy = round(gx), round(gy)
        t.rect(gx - 3, gy - 7, gx + 3, gy, HX("e4f2f6", 200))
    pc.layer(tools)
    gx, gy = pc.p(-26, -6, H + 4)
    pc.cv.rect(round(gx) - 2, round(gy) - 6, round(gx) - 1, round(gy) - 1, HX("ffffff"))
    return pc


# ------------------------------------------------------------------ shelf icons (40 x 40)
def _half_at(prof, y):
    for (y0, w0), (y1, w1) in zip(prof, prof[1:]):
        if y0 <= y <= y1:
            return w0 + (w1 - w0) * (y - y0) / float(max(1e-6, y1 - y0))
    return None


def _vessel(t, prof, r, cx=20.0, shine=True):
    """A turned vessel from its profile, (y, half-width) from top to bottom, banded by the light."""
    pts = [(cx - w, y) for y, w in prof] + [(cx + w, y) for y, w in reversed(prof)]

    def colour(x, y):
        hw = _half_at(prof, y) or 1
        f = (x - (cx - hw)) / (2.0 * hw)
        if shine and 0.16 < f < 0.26 and y > prof[0][0] + 3:
            return r[3]
        if y > prof[-1][0] - 2:
            return r[0]
        return r[2] if f < 0.3 else r[1] if f < 0.74 else r[0]
    fill(t, *polygon(pts), colour)


def _label(cv, x0, y0, x1, y1, paper, ink=None, radius=1.5):
    p = R(paper)
    layer(cv, lambda t: fill(t, *rounded(x0, y0, x1, y1, radius), banded(p, x0, x1)), outline=False)
    if ink:
        for x in range(int(x0) + 1, int(x1) - 1):
            cv.set(x, int(y0), C.shade(paper, -0.3))
            cv.set(x, int(y1) - 1, C.shade(paper, -0.3))


def _cap(cv, x0, y0, x1, y1, c, radius=1):
    layer(cv, lambda t: fill(t, *rounded(x0, y0, x1, y1, radius), banded(R(c), x0, x1)))


def _mark(cv, kind, cx, cy, c):
    """A small motif on a label."""
    r = R(c)
    if kind == "berries":
        for dx, dy in ((-2, 0), (2, 0), (0, -2)):
            fill(cv, *oval(cx + dx, cy + dy, 1.6, 1.6), r[1])
            cv.set(int(cx + dx - 1), int(cy + dy - 1), r[2])
    elif kind == "flower":
        for a in range(5):
            ang = a * math.pi * 2 / 5 - math.pi / 2
            fill(cv, *oval(cx + math.cos(ang) * 2.2, cy + math.sin(ang) * 2.2, 1.4, 1.4), HX("fffaf0"))
        cv.set(int(cx), int(cy), HX("f0c040"))
    elif kind == "bean":
        fill(cv, *oval(cx, cy, 2.6, 1.8), r[1])
        cv.line(cx - 1, cy, cx + 2, cy, r[0])
    elif kind == "star":
        cv.poly([(cx, cy - 3), (cx + 1, cy - 1), (cx + 3, cy), (cx + 1, cy + 1), (cx, cy + 3), (cx - 1, cy + 1),
                 (cx - 3, cy), (cx - 1, cy - 1)], c)
    elif kind == "leaf":
        fill(cv, *oval(cx, cy, 3, 1.6), r[1])
        cv.line(cx - 2, cy, cx + 2, cy, r[0])
    elif kind == "wave":
        for x in range(int(cx) - 3, int(cx) + 4):
            cv.set(x, int(cy + (1 if x % 4 < 2 else 0)), c)
    elif kind == "drop":
        fill(cv, *oval(cx, cy + 0.5, 1.8, 1.8), r[1])
        cv.set(int(cx), int(cy - 2), r[1])
    elif kind == "wheel":
        fill(cv, *oval(cx, cy, 2.8, 2.8), r[1])
        fill(cv, *oval(cx, cy, 1.8, 1.8), r[3])
        cv.set(int(cx), int(cy), r[1])


# id: profile (y, half-width) top to bottom, cap (y0, y1, half-width), label (y0, y1, inset), mark
BOTTLE_SHAPES = {
    # a square-shouldered gin bottle, wide and upright
    "gin": ([(9, 3), (12, 3), (15, 10), (36, 10)], (5, 9, 3.5), (20, 31, 2), "leaf"),
    "white_rum": ([(7, 2.5), (13, 2.5), (17, 8), (36, 8)], (4, 7, 3), (21, 31, 1.5), "star"),
    # a squat, round-shouldered rum bottle
    "dark_rum": ([(12, 3), (16, 3), (19, 10), (22, 11), (36, 11)], (8, 12, 3.5), (23, 32, 2), "star"),
    "vodka": ([(6, 2), (12, 2), (15, 6.5), (36, 6.5)], (3, 6, 2.5), (19, 30, 1), "wave"),
    # a long-necked wine bottle with sloping shoulders
    "plum_wine": ([(6, 2.5), (14, 2.5), (19, 7), (22, 8.5), (36, 8.5)], (3, 6, 3), (24, 32, 1.5), "berries"),
    "coffee_liqueur": ([(14, 3), (18, 3), (20, 11), (36, 11)], (10, 14, 3.5), (22, 32, 2), "bean"),
    "elderflower_liqueur": ([(8, 2.5), (14, 2.5), (18, 6), (24, 10), (31, 10), (36, 8)], (5, 8, 3), (23, 31, 3), "flower"),
    # the mixers: shorter bottles with crown caps, one stoneware
    "tonic_water": ([(8, 2.5), (13, 2.5), (20, 6.5), (36, 6.5)], (6, 8, 3), (23, 32, 1), "wave"),
    # a soda siphon: a wide blue bottle under a steel head
    "soda_water": ([(14, 8), (36, 8)], (9, 14, 6), (24, 32, 1.5), "drop"),
    "ginger_beer": ([(11, 3), (15, 3), (19, 9), (22, 10), (36, 10)], (9, 11, 3.5), (24, 32, 1.5), "leaf"),
    "lime_juice": ([(13, 2), (18, 2), (22, 8), (36, 8)], (10, 13, 2.5), (25, 32, 1.5), "wheel"),
    # a corked carafe, round-bellied
    "simple_syrup": ([(11, 2.5), (16, 2.5), (20, 7), (26, 10), (32, 10), (36, 7)], (7, 11, 3), (24, 31, 3), "drop"),
    "cranberry_juice": ([(13, 3), (17, 3), (21, 9), (36, 9)], (10, 13, 3.5), (24, 32, 1.5), "berries"),
}
MARK_COLOURS = {"gin": HX("5a7f45"), "white_rum": HX("e8b54a"), "dark_rum": HX("e8b54a"), "vodka": HX("c8463c"),
                "plum_wine": HX("6f4a7e"), "coffee_liqueur": HX("6b4230"), "elderflower_liqueur": HX("fffaf0"),
                "tonic_water": HX("5a9fb8"), "soda_water": HX("5a9fb8"), "ginger_beer": HX("7bab5a"),
                "lime_juice": HX("a8d060"), "simple_syrup": HX("b59ad6"), "cranberry_juice": HX("b8303a")}
LABELS = {"ginger_beer": HX("f4e2c4"), "coffee_liqueur": HX("f6d77a"), "elderflower_liqueur": HX("9fbf6a"),
          "dark_rum": HX("f4e2c4"), "tonic_water": HX("f6d77a"), "vodka": HX("c8463c"), "gin": HX("fbefd9")}
# The glass a clear drink stands in, where it tells the bottles apart better than the drink.
GLASS_TINTS = {"gin": HX("b8dcd4"), "white_rum": HX("f4ead2"), "vodka": HX("eef2f6"), "tonic_water": HX("d8ecc8"),
               "soda_water": HX("8cc3e0"), "simple_syrup": HX("f6ead0")}
CORKED = {"simple_syrup", "elderflower_liqueur"}


def bottle_icon(iid):
    liquid, _, cap = LIQUOR[iid]
    prof, (cy0, cy1, cw), (ly0, ly1, inset), mark = BOTTLE_SHAPES[iid]
    cv = Canvas(ICON, ICON)
    fill_c = GLASS_TINTS.get(iid, liquid)
    if iid == "ginger_beer":  # stoneware: cream above, brown dipped below
        fill_c = HX("f0e2c4")
    r = R(fill_c)
    layer(cv, lambda t: _vessel(t, prof, r))
    if iid == "ginger_beer":
        brown = R(HX("9a6a3e"))
        for y in range(prof[0][0], 22):
            hw = _half_at(prof, y + 0.5)
            for x in range(int(20 - hw), int(20 + hw) + 1):
                if cv.get(x, y)[3] and cv.get(x, y) in r:
                    f = (x + 0.5 - (20 - hw)) / (2 * hw)
                    cv.set(x, y, brown[2] if f < 0.3 else brown[1] if f < 0.74 else brown[0])
    elif iid != "soda_water" and fill_c[0] > 200 and fill_c[1] > 200:
        # a clear spirit: the glass shows empty above the shoulder
        y_fill = prof[-2][0] + 2
        for x in range(0, ICON):
            for y in range(prof[0][0], y_fill):
                c = cv.get(x, y)
                if c[3] and c in r:
                    cv.set(x, y, C.mix(c, HX("ffffff"), 0.45))
    hw = prof[-1][1]
    _label(cv, 20 - hw + inset, ly0, 20 + hw - inset, ly1, LABELS.get(iid, HX("fbefd9")), ink=True)
    _mark(cv, mark, 20, (ly0 + ly1) / 2.0, MARK_COLOURS[iid])
    if iid == "soda_water":
        siphon_head(cv, cy0, cy1, cw)
        return cv
    _cap(cv, 20 - cw, cy0, 20 + cw, cy1, C.P["pine"] if iid in CORKED else cap)
    if iid in MIXERS and iid not in CORKED:  # a crown cap's crimp
        for x in range(int(20 - cw), int(20 + cw) + 1, 2):
            cv.set(x, cy1, C.shade(cap, -0.4))
    return cv


def siphon_head(cv, y0, y1, hw):
    steel = R(C.P["silver"])
    layer(cv, lambda t: (fill(t, *rounded(20 - hw, y0, 20 + hw, y1 + 1, 2), banded(steel, 20 - hw, 20 + hw, True)),
                         fill(t, *polygon([(20 - hw, y0 + 1), (20 - hw - 6, y0 + 3), (20 - hw - 6, y0 + 5), (20 - hw, y0 + 4)]),
                              steel[1]),
                         fill(t, *polygon([(20 + hw - 2, y0), (20 + hw + 4, y0 - 5), (20 + hw + 5, y0 - 4), (20 + hw, y0 + 1)]),
                              steel[2])))
    for x, y in ((17, 21), (21, 18), (19, 27), (23, 23), (17, 30)):
        cv.set(x, y, HX("eaf6fa"))


def prep_icon(iid):
    cv = Canvas(ICON, ICON)
    lime, lemon, leaf = R(HX("8fc04a")), R(HX("f6d84a")), R(HX("5aaa5a"))
    if iid in ("dip_salt", "dip_sugar"):
        dish = R(HX("fbefd9"))
        grain = HX("fffaf0") if iid == "dip_salt" else HX("fbe0e6")
        layer(cv, lambda t: (fill(t, *polygon([(5, 22), (35, 22), (31, 32), (9, 32)]), banded(dish, 5, 35)),
                             fill(t, *oval(20, 32, 11, 2.5), dish[0]),
                             fill(t, *oval(20, 22, 15, 5), dish[2])))
        fill(cv, *oval(20, 22, 12.5, 3.6), C.shade(grain, -0.12))
        heap = R(grain)
        layer(cv, lambda t: fill(t, *oval(20, 21, 10, 6.5),
                                 lambda x, y: None if y > 22 + 3.4 * math.sqrt(max(0.0, 1 - ((x - 20) / 12.5) ** 2))
                                 else heap[3] if (x - 16) ** 2 + (y - 18) ** 2 < 8 else heap[2] if x + y < 40 else heap[1]))
        for k, (x, y) in enumerate(((14, 19), (18, 17), (22, 18), (25, 21), (20, 21), (16, 22), (23, 16))):
            cv.set(x, y, C.shade(grain, -0.28) if k % 2 else HX("ffffff"))
        if iid == "dip_sugar":
            for x, y in ((9, 12), (29, 9), (33, 15)):
                cv.poly([(x, y - 2.5), (x + 0.8, y - 0.8), (x + 2.5, y), (x + 0.8, y + 0.8), (x, y + 2.5),
                         (x - 0.8, y + 0.8), (x - 2.5, y), (x - 0.8, y - 0.8)], HX("fff4d6"))
        else:
            # three grains falling onto the dish
            for x, y in ((18, 12), (23, 9), (21, 15)):
                cv.rect(x, y, x + 2, y + 2, HX("fffaf0"))
                cv.set(x + 1, y + 1, HX("d8d0c8"))
        return cv
    if iid == "rim_citrus":
        # a lime half pressed to the rim of a glass, which turns green-gold where it is rubbed
        glass_c = HX("e4f2f6", 170)
        layer(cv, lambda t: (fill(t, *polygon([(4, 19), (30, 19), (18, 31), (16, 31)]), glass_c),
                             fill(t, (16, 30, 18, 36), lambda x, y: True, glass_c),
                             fill(t, *oval(17, 36.5, 7, 1.8), glass_c),
                             fill(t, *oval(17, 19, 13, 2.5), HX("f0fafc", 190))))
        for x in range(5, 30):
            d = (x + 0.5 - 17) / 13.0
            cv.set(x, int(19 + 2.5 * math.sqrt(max(0.0, 1 - d * d))), HX("b8e060"))
            cv.set(x, int(19 - 2.5 * math.sqrt(max(0.0, 1 - d * d))), HX("d8f080"))
        cv.line(6, 20, 15, 29, HX("ffffff", 200))
        layer(cv, lambda t: fill(t, *oval(29, 13, 8, 8), lambda x, y: lime[2] if x + y < 40 else lime[1] if x + y < 46 else lime[0]))
        fill(cv, *oval(28.5, 12.5, 6, 6), HX("e8f4b0"))
        for a in range(6):
            ang = a * math.pi / 3 + 0.3
            cv.line(28.5, 12.5, 28.5 + math.cos(ang) * 5, 12.5 + math.sin(ang) * 5, HX("c8e070"))
        cv.set(28, 12, HX("fffaf0"))
        return cv
    if iid == "add_ice":
        for (ox, oy) in ((3, 12), (15, 4)):
            def cube(t, ox=ox, oy=oy):
                fill(t, *polygon([(ox + 2, oy + 7), (ox + 12, oy + 2), (ox + 22, oy + 6), (ox + 21, oy + 18),
                                  (ox + 11, oy + 23), (ox + 2, oy + 19)]), HX("cfe8f0", 215))
            layer(cv, cube)
            fill(cv, *polygon([(ox + 3, oy + 7), (ox + 12, oy + 3), (ox + 21, oy + 6.5), (ox + 11, oy + 10.5)]), HX("f0fbff", 235))
            fill(cv, *polygon([(ox + 11, oy + 10.5), (ox + 21, oy + 6.5), (ox + 20.5, oy + 18), (ox + 11, oy + 22.5)]), HX("a8d0e0", 215))
            cv.line(ox + 4, oy + 10, ox + 4, oy + 16, HX("ffffff"))
        return cv
    if iid == "lime_wedge":
        # a wedge: the cut face flat on top, the peel round its curve
        def wedge(t):
            fill(t, (5, 14, 36, 31), lambda x, y: ((x - 20.5) / 15.5) ** 2 + ((y - 14) / 16.0) ** 2 <= 1,
                 lambda x, y: lime[1] if x < 26 else lime[0])
        layer(cv, wedge)
        fill(cv, (7, 14, 34, 29), lambda x, y: ((x - 20.5) / 13.0) ** 2 + ((y - 14) / 13.5) ** 2 <= 1, HX("fbf6d8"))
        fill(cv, (8, 14, 33, 28), lambda x, y: ((x - 20.5) / 12.0) ** 2 + ((y - 14) / 12.5) ** 2 <= 1, HX("e0f0a0"))
        for a in (0.35, 0.95, 1.55, 2.15, 2.75):
            cv.line(20.5, 15, 20.5 + math.cos(a) * 11, 15 + math.sin(a) * 11.5, HX("c0dc70"))
        fill(cv, (6, 13, 35, 15), lambda x, y: True, HX("f4fad0"))
        for x in range(7, 18):
            cv.set(x, 13, HX("ffffff"))
        cv.set(12, 19, HX("ffffff"))
        cv.set(23, 22, HX("ffffff"))
        return cv
    if iid == "lemon_peel":
        # a twist of peel: the yellow skin and the pale pith show by turns
        pith = HX("f8f0c8")

        def twist(t):
            n = 120
            for k in range(n):
                s_ = k / float(n - 1)
                th = s_ * math.pi * 2 * 2.25
                ax, ay = 8 + 24 * s_, 32 - 25 * s_
                off = math.sin(th) * 5.5
                x, y = ax + off * 0.77, ay + off * 0.64
                w = 1.3 + 1.7 * abs(math.cos(th))
                fill(t, *oval(x, y, w, w), (lemon[2] if x < 20 else lemon[1]) if math.cos(th) > 0 else pith)
        layer(cv, twist)
        for k in range(0, 120, 4):
            s_ = k / 119.0
            th = s_ * math.pi * 2 * 2.25
            if math.cos(th) > 0.7:
                off = math.sin(th) * 5.5
                cv.set(int(8 + 24 * s_ + off * 0.77 - 1), int(32 - 25 * s_ + off * 0.64 - 1), lemon[3])
        return cv
    if iid == "mint_sprig":
        layer(cv, lambda t: t.line(20, 36, 21, 8, C.P["moss"]))
        for (x, y, s) in ((15, 27, -1), (26, 22, 1), (14, 16, -1), (24, 11, 1)):
            def blade(t, x=x, y=y, s=s):
                fill(t, *oval(x, y, 6, 3.6), lambda xx, yy: leaf[2] if yy < y - 0.5 else leaf[1])
            layer(cv, blade)
            cv.line(x - 4, y, x + 4, y - s * 0, C.shade(C.P["leaf"], -0.35))
        layer(cv, lambda t: fill(t, *oval(21, 6, 3, 3.5), leaf[2]))
        return cv
    if iid == "cherry":
        red = R(HX("c8283a"))
        layer(cv, lambda t: [t.line(20 + k * 0.0, 25, 26 - k, 5, C.P["moss"]) for k in range(2)])
        layer(cv, lambda t: t.ellipse(18, 27, 9, 8.5, None, shade_ramp=red))
        fill(cv, *oval(14.5, 23.5, 2, 2.6), red[3])
        cv.set(20, 20, C.shade(red[0], -0.3))
        layer(cv, lambda t: fill(t, *oval(29, 7, 4, 2), C.P["leaf"]))
        return cv
    if iid == "olive":
        olive = R(HX("8aa040"))
        layer(cv, lambda t: t.line(5, 35, 33, 5, C.P["pine"]))
        layer(cv, lambda t: t.ellipse(19, 21, 9, 7, None, shade_ramp=olive))
        layer(cv, lambda t: fill(t, *oval(24, 17.5, 3, 2.6), R(HX("d8483a"))[1]))
        cv.set(23, 17, HX("f2a7a0"))
        cv.line(5, 35, 9, 31, C.P["pine"])
        fill(cv, *oval(31, 7, 2.5, 2.5), C.P["red"])
        return cv
    raise KeyError(iid)


# ------------------------------------------------------------------ the contact sheet's stage
def staged(reg):
    """A mock-up of the board's stage at true size: the night box, the counter strip, the shaker
    at 30 % and each glass at 66 %, with a row of shelf buttons below."""
    from .rooms import load_picture
    from .ui_skin import PAL
    sheets = []
    for kind in GLASSES:
        w, h = 520, 300
        cv = Canvas(w, h, HX("1e2340"))
        cv.dirty = (0, 0, w, h)
        for k in range(26):
            x, y = (k * 197) % w, (k * 71) % (h // 2)
            cv.set(x, y, HX("fff4d6", 120 + (k * 37) % 120))
        fill(cv, *oval(w - 50, 40, 14, 14), HX("f6e8a0"))
        fill(cv, *oval(w - 44, 35, 12, 12), HX("1e2340"))
        counter_y = h - 46
        cv.rect(0, counter_y, w, h, R(HX("7a4a2e"))[1])
        cv.rect(0, counter_y, w, counter_y + 6, R(HX("7a4a2e"))[2])
        sh = load_picture(reg, "%s/shaker.png" % BAR_DIR)
        cv.blit(sh, int(w * 0.3 - sh.w / 2), counter_y - sh.h)
        g = load_picture(reg, "%s/glass_%s.png" % (BAR_DIR, kind))
        cv.blit(g, int(w * 0.66 - g.w / 2), counter_y - g.h)
        sheets.append(("stage_" + kind, cv))
    row = Canvas(8 + 92 * len(BOTTLES + MIXERS + PREP) // 2, 2 * 86 + 8, PAL["paper"])
    row.dirty = (0, 0, row.w, row.h)
    for k, iid in enumerate(BOTTLES + MIXERS + PREP):
        x, y = 4 + (k % 11) * 92, 4 + (k // 11) * 86
        row.rect(x, y, x + 88, y + 78, PAL["oat"])
        icon = load_picture(reg, "%s/%s.png" % (BAR_DIR, iid))
        row.blit(icon, x + 24, y + 8)
    sheets.append(("shelf buttons", row))
    return sheets


def shelf_ids(data):
    """The bottles and mixers, and the preparation items, of the bar's data file: every item
    the board shows gets its icon (an id without a drawing here stops the run)."""
    bar = data.get("cocktails") or {}
    pours = [i["id"] for key in ("bottles", "mixers") for i in bar.get(key, []) if i.get("id")]
    prep = [i["id"] for i in bar.get("prep_items", []) if i.get("id")]
    return pours or BOTTLES + MIXERS, prep or PREP


def build(reg, data):
    pours, prep = shelf_ids(data)
    reg.add("%s/shaker.png" % BAR_DIR, shaker(), "bar")
    for kind in GLASSES:
        reg.add("%s/glass_%s.png" % (BAR_DIR, kind), glass(kind), "bar")
    reg.add("%s/empty_glass.png" % BAR_DIR, empty_glass(), "bar")
    reg.add("%s/bar_counter.png" % BAR_DIR, bar_counter().final(), "bar")
    for iid in pours:
        reg.add("%s/%s.png" % (BAR_DIR, iid), bottle_icon(iid), "bar_icons")
    for iid in prep:
        reg.add("%s/%s.png" % (BAR_DIR, iid), prep_icon(iid), "bar_icons")
    if reg.keep_pictures:
        reg.groups["bar_staged"] = staged(reg)
