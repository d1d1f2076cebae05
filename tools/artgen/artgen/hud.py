"""The heads-up display's pictures, in the theme's palette: the gold plate's coin, the heart
mark the hearts plate tints (full or spent), and a 32 x 32 icon for each of the seven
buttons of the top bar's icon row. The plates themselves are skin parts (ui_skin.py).

The heart is drawn near-white in neutral tones, so that the tint the display multiplies
in (its full and its spent pink) sets its colour; its outline darkens with the tint.
"""
import math

from . import colour as C
from .canvas import Canvas
from .icons import layer
from .shapes import erase, fill, oval, polygon, rounded
from .ui_skin import PAL

HX = C.hexc
R = C.ramp

HUD_DIR = "assets/sprites/hud"
BUTTONS = ["decorate", "journal", "shop", "items", "rest", "settings", "save_exit"]


def lit(r, cx, cy):
    """Light from the top left: the pixel's side of the part's centre picks the tone."""
    return lambda x, y: r[2] if (x - cx) + (y - cy) < -3 else r[0] if (x - cx) + (y - cy) > 5 else r[1]


def coin():
    cv = Canvas(20, 20)
    gold = R(PAL["honey"])
    layer(cv, lambda t: t.ellipse(10, 10, 8.5, 8.5, None, shade_ramp=gold))
    # an embossed ring: its upper left in shade, its lower right catching the light
    for x, y in ring(10, 10, 6.2):
        cv.set(x, y, gold[0] if x + y < 19 else gold[3])
    fill(cv, *oval(10, 10, 5.2, 5.2), gold[1])
    star = [(10, 6.5), (11, 9), (13.5, 10), (11, 11), (10, 13.5), (9, 11), (6.5, 10), (9, 9)]
    cv.poly(star, gold[3])
    for x, y in ((5, 6), (6, 5), (5, 7)):
        cv.set(x, y, gold[3])
    return cv


def heart():
    cv = Canvas(16, 16)
    tones = [HX("d8d0d4"), HX("f4f0f2"), HX("ffffff"), HX("ffffff")]

    def f(t):
        t.ellipse(5.2, 6, 3.6, 3.6, None, shade_ramp=tones)
        t.ellipse(10.8, 6, 3.6, 3.6, None, shade_ramp=tones)
        t.poly([(1.7, 6.5), (14.3, 6.5), (8, 13.5)], tones[1])
        fill(t, *polygon([(8, 13.5), (14.3, 6.5), (12.5, 9.5)]), tones[0])
    layer(cv, f)
    cv.set(4, 4, tones[3])
    cv.set(4, 5, tones[3])
    return cv


# ------------------------------------------------------------------ the seven buttons
def decorate(cv):
    """A paintbrush with rose paint, and a sparkle."""
    wood = R(PAL["toffee"])
    steel = R(C.P["silver"])
    rose = R(PAL["rose"])
    ang = math.radians(45)
    ux, uy = math.cos(ang), -math.sin(ang)
    nx, ny = -uy, ux

    def seg(a, b, w, colour):
        pts = [(7 + ux * a + nx * w, 26 + uy * a + ny * w), (7 + ux * b + nx * w, 26 + uy * b + ny * w),
               (7 + ux * b - nx * w, 26 + uy * b - ny * w), (7 + ux * a - nx * w, 26 + uy * a - ny * w)]
        return polygon(pts), colour
    layer(cv, lambda t: fill(t, *seg(0, 13, 2.2, None)[0], lit(wood, 12, 21)))
    layer(cv, lambda t: fill(t, *seg(12.5, 17, 3.2, None)[0], lit(steel, 17, 15)))
    layer(cv, lambda t: fill(t, *polygon([(7 + ux * 16.5 + nx * 3.6, 26 + uy * 16.5 + ny * 3.6),
                                          (7 + ux * 24 + nx * 1.2, 26 + uy * 24 + ny * 1.2),
                                          (7 + ux * 25.5, 26 + uy * 25.5),
                                          (7 + ux * 24 - nx * 1.2, 26 + uy * 24 - ny * 1.2),
                                          (7 + ux * 16.5 - nx * 3.6, 26 + uy * 16.5 - ny * 3.6)]), lit(rose, 21, 11)))
    star = R(PAL["honey"])
    layer(cv, lambda t: t.poly([(8, 3), (9.3, 7), (13, 8.3), (9.3, 9.6), (8, 13.6), (6.7, 9.6), (3, 8.3), (6.7, 7)], star[2]))
    cv.set(8, 8, star[3])


def journal(cv):
    """A rose book with a heart on its cover and a ribbon marker."""
    rose = R(PAL["rose"])
    page = R(PAL["cream"])
    honey = R(PAL["honey"])
    layer(cv, lambda t: (fill(t, *rounded(8, 5, 26, 28, 2), page[1]),
                         fill(t, (8, 25, 25, 27), lambda x, y: True, page[0])))
    layer(cv, lambda t: fill(t, *rounded(6, 4, 24, 26, 2), lambda x, y: rose[0] if x < 9 else rose[2] if y < 7 else rose[1]))
    layer(cv, lambda t: fill(t, *polygon([(19, 22), (22, 22), (22, 30), (20.5, 28.5), (19, 30)]), honey[1]))
    ink = PAL["cream"]
    fill(cv, *oval(13.4, 13, 2.2, 2.2), ink)
    fill(cv, *oval(17.6, 13, 2.2, 2.2), ink)
    cv.poly([(11.2, 13.6), (19.8, 13.6), (15.5, 18.5)], ink)
    for y in range(6, 25, 3):
        cv.set(7, y, rose[2])


def shop(cv):
    """A little shop front under a striped awning."""
    wall = R(PAL["oat"])
    rose = R(PAL["rose"])
    mocha = R(PAL["mocha"])
    layer(cv, lambda t: fill(t, *rounded(6, 12, 26, 28, 1), lit(wall, 16, 20)))
    fill(cv, *rounded(8, 17, 15, 28, 1), mocha[1])
    fill(cv, (8, 17, 15, 18), lambda x, y: True, mocha[2])
    cv.set(13, 22, PAL["honey"])
    layer(cv, lambda t: fill(t, *rounded(17, 16, 24, 23, 1), HX("a8d8ec")))
    cv.line(18, 21, 21, 18, HX("eaf6fa"))

    def awning(t):
        fill(t, *polygon([(6, 6), (26, 6), (28, 12), (4, 12)]), lambda x, y: rose[1] if int((x - 4) // 4) % 2 == 0 else PAL["cream"])
        for k in range(6):
            cx = 6.3 + k * 3.9
            fill(t, *oval(cx, 12, 2, 2), rose[1] if k % 2 == 0 else PAL["cream"])
    layer(cv, awning)
    fill(cv, (6, 5, 26, 7), lambda x, y: True, rose[0])


def items(cv):
    """An open box, its flaps up."""
    card = R(PAL["caramel"])

    def f(t):
        fill(t, *polygon([(6, 13), (26, 13), (25, 28), (7, 28)]), lit(card, 16, 20))
        fill(t, *polygon([(6, 13), (3, 7), (13, 7), (16, 13)]), card[2])
        fill(t, *polygon([(16, 13), (19, 7), (29, 7), (26, 13)]), card[1])
    layer(cv, f)
    fill(cv, (6, 13, 26, 15), lambda x, y: True, card[0])
    fill(cv, *rounded(12, 18, 20, 21, 1), PAL["cream"])
    cv.line(13, 19, 18, 19, card[0])
    layer(cv, lambda t: t.ellipse(16, 10, 3.2, 3.2, None, shade_ramp=R(PAL["sage"])))


def rest(cv):
    """A sleepy crescent moon with its z's."""
    moon = R(PAL["honey"])
    m = Canvas(32, 32)
    m.ellipse(14, 18, 10, 10, None, shade_ramp=moon)
    erase(m, *oval(19.5, 13.5, 8.5, 8.5))
    m.outline()
    cv.blit(m, 0, 0)
    ink = PAL["mocha"]
    for (x, y, s) in ((21, 4, 4), (26, 10, 3)):
        cv.line(x, y, x + s, y, ink)
        cv.line(x + s, y, x, y + s, ink)
        cv.line(x, y + s, x + s, y + s, ink)


def settings(cv):
    """A cog."""
    steel = R(PAL["latte"])
    teeth = 8

    def inside(x, y):
        dx, dy = x - 16, y - 16
        d = math.hypot(dx, dy)
        a = math.atan2(dy, dx) * teeth / (2 * math.pi)
        tooth = abs(a - math.floor(a) - 0.5) < 0.27
        return d <= (12.5 if tooth else 9.5) and d >= 3.6
    layer(cv, lambda t: fill(t, (2, 2, 30, 30), inside, lit(steel, 16, 16)))
    # the hub's raised ring round the hole, and the hole's own rim
    for x, y in ring(16, 16, 6.5):
        cv.set(x, y, steel[0] if x + y > 31 else steel[3])
    for x, y in ring(16, 16, 3.6):
        cv.set(x, y, C.outline_of(steel[1]))


def ring(cx, cy, r):
    """The pixels of a one-pixel circle just inside radius r."""
    for y in range(int(cy - r) - 1, int(cy + r) + 2):
        for x in range(int(cx - r) - 1, int(cx + r) + 2):
            if r - 1 <= math.hypot(x + 0.5 - cx, y + 0.5 - cy) < r:
                yield x, y


def save_exit(cv):
    """A door left ajar, an arrow on its way out."""
    frame = R(PAL["latte"])
    wood = R(PAL["toffee"])
    rose = R(PAL["rose"])
    layer(cv, lambda t: fill(t, *rounded(5, 4, 21, 29, 1), frame[1]))
    fill(cv, (7, 6, 19, 29), lambda x, y: True, HX("3a2430"))
    layer(cv, lambda t: fill(t, *polygon([(7, 6), (15, 8), (15, 28), (7, 29)]), lit(wood, 11, 17)))
    cv.set(13, 18, PAL["honey"])
    layer(cv, lambda t: fill(t, *polygon([(17, 15), (23, 15), (23, 11), (30, 17.5), (23, 24), (23, 20), (17, 20)]), lit(rose, 23, 17)))


ICONS = {"decorate": decorate, "journal": journal, "shop": shop, "items": items, "rest": rest,
         "settings": settings, "save_exit": save_exit}


def icon(name):
    cv = Canvas(32, 32)
    ICONS[name](cv)
    return cv


def build(reg, data):
    reg.add("%s/coin.png" % HUD_DIR, coin(), "hud")
    reg.add("%s/heart.png" % HUD_DIR, heart(), "hud")
    for name in BUTTONS:
        reg.add("%s/%s.png" % (HUD_DIR, name), icon(name), "hud")
