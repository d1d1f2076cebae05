"""The garden's plants: every stage of every crop, picture variant and "unknown" that the
seed data can grow, each with a wet picture, in assets/sprites/garden/plants/<id>/.

A stage picture is 42 x 56 (a tree's 84 x 112), the journal's stage box or twice it, so
the journal shows it whole or at half size. The plot's point lies 5 rows above the
picture's bottom, where the plant stands; the rows below hold the soil round its foot.
Each folder also holds "<id>_stages.png", the stages side by side, whose presence tells
the patio to draw them at their own size. The last stage is the ripe one (flowers or
fruit); the one before it is the grown plant without them, which a plant that regrows
after a harvest shows again. A wet picture darkens the soil and beads the leaves with
water.
"""
import math

from . import colour as C
from .canvas import Canvas
from .rooms import pixel_hash
from .shapes import erase, fill, oval, polygon

HX = C.hexc
R = C.ramp

PLANTS_DIR = "assets/sprites/garden/plants"
SIZE = (42, 56)
TREE_SIZE = (84, 112)
BASE_DROP = 5          # the plot's point lies this many rows above the picture's bottom
SOIL = HX("7a5236")    # the patio's beds
LEAF = HX("7bab5a")
DARK_LEAF = HX("5a8f45")
STALK = HX("6a9a48")   # thin stems: drawn without an outline, as thin details are
WATER_GLINT = HX("eaf6fa")
WATER_DROP = HX("8cc3e0")


class Plant:
    def __init__(self, size, habitat):
        self.w, self.h = size
        self.cv = Canvas(self.w, self.h)
        self.bx = self.w / 2.0
        self.by = self.h - BASE_DROP
        self.habitat = habitat

    def layer(self, fn, outline=True):
        t = Canvas(self.w, self.h)
        fn(t)
        if outline:
            t.outline()
        self.cv.blit(t, 0, 0)


# ------------------------------------------------------------------ drawing parts
def lit(r, cx, cy, spread=2.0):
    """Light from the top left over a round part: its side of the centre picks the tone."""
    def colour(x, y):
        d = (x - cx) * 0.6 + (y - cy) * 0.8
        return r[2] if d < -spread else r[0] if d > spread * 1.6 else r[1]
    return colour


def stem(t, pts, c, w=1.0):
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        n = int(max(abs(x1 - x0), abs(y1 - y0)) * 2) + 1
        for i in range(n + 1):
            x, y = x0 + (x1 - x0) * i / n, y0 + (y1 - y0) * i / n
            if w <= 1:
                t.set(int(x), int(y), c)
            else:
                fill(t, *oval(x, y, w / 2.0, w / 2.0), c)


def arc(x0, y0, x1, y1, bend, n=8):
    """Points along a gentle curve from (x0, y0) to (x1, y1), bowed sideways by bend."""
    out = []
    for i in range(n + 1):
        s = i / float(n)
        out.append((x0 + (x1 - x0) * s + bend * math.sin(math.pi * s), y0 + (y1 - y0) * s))
    return out


def leaf(t, x0, y0, ang, length, width, r, rib=None, blunt=0.7):
    """A leaf from its base along a direction (radians, 0 to the right, -pi/2 up); the half
    that faces the light is lit, the other in its base tone."""
    if length <= 0.5:
        return
    ux, uy = math.cos(ang), math.sin(ang)
    nx, ny = -uy, ux
    lit_side = 1 if (nx * -0.6 + ny * -0.8) > 0 else -1
    xs = [x0, x0 + ux * length, x0 + nx * width, x0 - nx * width, x0 + ux * length / 2 + nx * width,
          x0 + ux * length / 2 - nx * width]
    ys = [y0, y0 + uy * length, y0 + ny * width, y0 - ny * width, y0 + uy * length / 2 + ny * width,
          y0 + uy * length / 2 - ny * width]

    def inside(x, y):
        dx, dy = x - x0, y - y0
        s, d = dx * ux + dy * uy, dx * nx + dy * ny
        if s < 0 or s > length:
            return False
        return abs(d) <= width / 2.0 * max(0.0, math.sin(math.pi * s / length)) ** blunt + 0.15

    def colour(x, y):
        d = (x - x0) * nx + (y - y0) * ny
        return r[2] if d * lit_side > 0.3 else r[1]
    fill(t, (min(xs) - 1, min(ys) - 1, max(xs) + 1, max(ys) + 1), inside, colour)
    if rib and length > 5:
        stem(t, [(x0 + ux, y0 + uy), (x0 + ux * length * 0.7, y0 + uy * length * 0.7)], rib)


def blob(t, x, y, rx, ry, r):
    t.ellipse(x, y, rx, ry, None, shade_ramp=r)


def flower(t, x, y, rad, petals, pr, centre, n=8, cr=None):
    for k in range(n):
        a = k * 2 * math.pi / n
        px, py = x + math.cos(a) * rad * 0.62, y + math.sin(a) * rad * 0.55
        fill(t, *oval(px, py, rad * 0.45 + 0.3, rad * 0.42 + 0.3), pr[2] if px + py < x + y else pr[1])
    fill(t, *oval(x, y, cr or max(1.0, rad * 0.38), cr or max(1.0, rad * 0.36)), centre)


def berry(t, x, y, rad, r):
    fill(t, *oval(x, y, rad, rad), lit(r, x, y, 0.3))


def shine(cv, x, y, c=HX("ffffff")):
    cv.set(int(x), int(y), c)


def mound(p, wet, width=7.0):
    """The soil at the plant's foot: a low heap, dark and glistening when watered."""
    soil = R(SOIL)
    cv = p.cv
    if p.habitat == "water":
        ring = HX("a8d8ec", 170) if wet else HX("cfe8f0", 120)
        for a in range(0, 360, 6):
            x = p.bx + math.cos(math.radians(a)) * (width + 3)
            y = p.by + 1 + math.sin(math.radians(a)) * (width + 3) * 0.35
            if (a // 30) % 3 != 2:
                cv.set(int(x), int(y), ring)
        return
    if p.habitat == "mushroom":
        if wet:
            fill(cv, *oval(p.bx, p.by + 1, width + 4, 2.6), HX("4a3020", 140))
        return
    if wet:
        fill(cv, *oval(p.bx, p.by + 1, width + 4, (width + 4) * 0.36), C.shade(SOIL, -0.45))
        fill(cv, *oval(p.bx - 1, p.by, width + 1, (width + 1) * 0.34), C.shade(SOIL, -0.3))
        for dx, dy in ((-width, 1), (width * 0.6, 2), (-2, 3)):
            cv.set(int(p.bx + dx), int(p.by + dy), HX("b8a8a0"))
    else:
        fill(cv, *oval(p.bx, p.by + 1, width, width * 0.36), soil[0])
        fill(cv, *oval(p.bx - 0.5, p.by + 0.5, width - 1, (width - 1) * 0.34), soil[2])


def bead(p, every=23, salt=0):
    """Water beads on a wet plant's leaves and petals: a bright pixel over a blue one, only
    inside the parts (never on an outline or an edge)."""
    cv = p.cv
    keep = []
    for y in range(1, int(p.by) - 2):
        for x in range(1, p.w - 1):
            if pixel_hash(x, y, 511 + salt) % every:
                continue
            near = [cv.get(x + dx, y + dy) for dx, dy in ((0, 0), (-1, 0), (1, 0), (0, -1), (0, 1), (0, 2))]
            if all(c[3] == 255 and _luma(c) > 90 for c in near) and _leafy(near[0]) and \
                    all(abs(x - a) + abs(y - b) > 3 for a, b in keep):
                keep.append((x, y))
    for x, y in keep:
        cv.set(x, y, WATER_GLINT)
        cv.set(x, y + 1, WATER_DROP)


def _leafy(c):
    """Leaves and petals take beads; bark, stalks and soil do not."""
    return c[1] >= c[0] or _luma(c) > 180


def _luma(c):
    return 0.3 * c[0] + 0.59 * c[1] + 0.11 * c[2]


def sprout(p, r=None, lean=0.0):
    """The first stage of most plants: a short stem with two seed leaves held up."""
    r = r or R(LEAF)
    x, y = p.bx, p.by
    stem(p.cv, [(x, y), (x + lean, y - 6)], STALK)
    p.layer(lambda t: leaf(t, x + lean - 0.5, y - 6, math.radians(-140), 5.5, 3.6, r, blunt=0.5))
    p.layer(lambda t: leaf(t, x + lean + 0.5, y - 6, math.radians(-40), 5.5, 3.6, r, blunt=0.5))


def rosette(p, g, r, n, length, width, spread=150, lift=-90, rib=None, blunt=0.7, start=0):
    """Basal leaves fanned from the foot, longer as the plant grows."""
    x, y = p.bx, p.by
    for k in range(start, n):
        a = math.radians(lift - spread / 2.0 + spread * (k + 0.5) / n)
        ln = length * (0.7 + 0.3 * g) * (0.8 + 0.2 * ((k * 7) % 3) / 2.0)
        p.layer(lambda t, a=a, ln=ln: leaf(t, x, y, a, ln, width * (0.8 + 0.2 * g), r, rib, blunt))


def leaves_first(p, g, r, n, length, width, **kw):
    """Stage one's sprout, then basal leaves; answers whether the plant is old enough for stems."""
    if g == 0:
        sprout(p, r)
        return False
    rosette(p, g, r, n, length, width, **kw)
    return g >= 0.34


# ------------------------------------------------------------------ soil crops and flowers
def chamomile(p, g, ripe):
    if g == 0:
        return sprout(p)
    r = R(LEAF)
    rosette(p, g, r, 6, 9, 2.6, spread=170)
    if g < 0.5:
        return
    heads = [(-8, 22, -3), (-3, 28, -1), (3, 25, 1), (8, 20, 3), (0, 18, 0)]
    for dx, hh, bend in heads:
        tip = (p.bx + dx, p.by - hh * (0.6 + 0.4 * g))
        stem(p.cv, arc(p.bx + bend * 0.3, p.by - 2, tip[0], tip[1], bend * 0.4), STALK)
    petal, eye = R(HX("fffaf0")), HX("f0c040")
    for dx, hh, bend in heads:
        tx, ty = p.bx + dx, p.by - hh * (0.6 + 0.4 * g)
        if ripe:
            p.layer(lambda t, tx=tx, ty=ty: flower(t, tx, ty, 3.6, None, petal, eye, n=8, cr=1.5))
            shine(p.cv, tx - 1, ty - 1, HX("fff4c0"))
        else:
            p.layer(lambda t, tx=tx, ty=ty: fill(t, *oval(tx, ty, 1.5, 1.5), lit(R(HX("c8d870")), tx, ty, 0.3)))


def bramble_leaves(p, g, r, canes):
    for pts in canes:
        for k, (x, y) in enumerate(pts[2::2]):
            side = -1 if k % 2 else 1
            for da in (-40, 0, 40):
                a = math.radians(-90 + side * 55 + da)
                p.layer(lambda t, x=x, y=y, a=a: leaf(t, x, y, a, 4.5 + 2 * g, 3.4, r, blunt=0.55))


def wildberry(p, g, ripe):
    if g == 0:
        return sprout(p, R(DARK_LEAF))
    r = R(DARK_LEAF)
    cane = R(HX("8a5a48"))
    h = 10 + 22 * g
    canes = [arc(p.bx, p.by, p.bx - 4 - 10 * g, p.by - h * 0.8, -4, 6), arc(p.bx, p.by, p.bx + 1, p.by - h, 2, 6),
             arc(p.bx, p.by, p.bx + 5 + 10 * g, p.by - h * 0.7, 4, 6)]
    if g >= 0.6:
        p.layer(lambda t: (blob(t, p.bx - 6, p.by - h * 0.45, 8, 7, r), blob(t, p.bx + 6, p.by - h * 0.4, 8, 7, r),
                           blob(t, p.bx, p.by - h * 0.65, 8, 7, r)))
    for pts in canes:
        stem(p.cv, pts, cane[1])
    bramble_leaves(p, g, r, canes)
    if ripe:
        berries = R(HX("5a3a8a"))
        for cx, cy in ((-9, 0.45), (8, 0.5), (-2, 0.75), (4, 0.3), (-5, 0.25), (10, 0.7)):
            bx, by = p.bx + cx, p.by - h * cy
            for dx, dy in ((0, 0), (2.4, 0.8), (1, 2.4)):
                p.layer(lambda t, x=bx + dx, y=by + dy: berry(t, x, y, 1.5, berries))
            shine(p.cv, bx - 1, by - 1, HX("d8c8f0"))
    elif g == 1:
        for cx, cy in ((-8, 0.5), (6, 0.6), (0, 0.8)):
            fx, fy = p.bx + cx, p.by - h * cy
            p.layer(lambda t, fx=fx, fy=fy: flower(t, fx, fy, 2.6, None, R(HX("fbefd9")), HX("e8d080"), n=5, cr=0.9))


def honey(p, g, ripe):
    """Nectar flowers: tall stems of golden cups, humming with pollen."""
    r = R(LEAF)
    if not leaves_first(p, g, r, 6, 11, 4, spread=170, blunt=0.6):
        return
    stems = [(-9, 24, -2), (-2, 34, 0), (5, 29, 2), (10, 20, 3)]
    for dx, hh, bend in stems:
        tx, ty = p.bx + dx, p.by - hh * (0.5 + 0.5 * g)
        stem(p.cv, arc(p.bx, p.by - 2, tx, ty, bend), STALK)
        for k in (0.45, 0.7):
            lx, ly = p.bx + dx * k, p.by - hh * (0.5 + 0.5 * g) * k
            p.layer(lambda t, lx=lx, ly=ly, s=(1 if dx >= 0 else -1): leaf(t, lx, ly, math.radians(-90 + s * 60), 5, 2.6, r))
    gold, amber = R(HX("f2c040")), HX("d87a2a")
    for dx, hh, bend in stems:
        tx, ty = p.bx + dx, p.by - hh * (0.5 + 0.5 * g)
        if ripe:
            def cup(t, tx=tx, ty=ty):
                fill(t, *polygon([(tx - 4, ty - 3), (tx + 4, ty - 3), (tx + 2.5, ty + 2), (tx - 2.5, ty + 2)]), lit(gold, tx, ty, 0.8))
                fill(t, *oval(tx, ty - 3, 4, 1.6), gold[3])
            p.layer(cup)
            fill(p.cv, *oval(tx, ty - 3, 2.2, 0.9), amber)
        elif g >= 0.66:
            p.layer(lambda t, tx=tx, ty=ty: fill(t, *oval(tx, ty, 1.6, 2.2), lit(R(HX("c8c060")), tx, ty, 0.3)))
    if ripe:
        for x, y in ((p.bx - 12, p.by - 30), (p.bx + 12, p.by - 36), (p.bx + 1, p.by - 44)):
            shine(p.cv, x, y, HX("f6d77a"))


def mint(p, g, ripe):
    if g == 0:
        return sprout(p, R(HX("6ac05a")))
    r = R(HX("5cb85a"))
    h = 8 + 20 * g
    shoots = [(-8, 0.7, -3), (-2, 1.0, -1), (4, 0.9, 1), (9, 0.6, 3)]
    for dx, f, bend in shoots:
        top = (p.bx + dx, p.by - h * f)
        stem(p.cv, arc(p.bx + bend * 0.4, p.by, top[0], top[1], bend * 0.5), R(HX("6a8a3a"))[1])
        for k in range(1, 4 if g > 0.5 else 2):
            s = k / 3.5
            lx, ly = p.bx + dx * s, p.by - h * f * s
            for side in (-1, 1):
                p.layer(lambda t, lx=lx, ly=ly, side=side: leaf(t, lx, ly, math.radians(-90 + side * 70), 5.5, 4.2, r, blunt=0.5))
        p.layer(lambda t, top=top: (leaf(t, top[0], top[1], math.radians(-130), 4, 3.4, r, blunt=0.5),
                                    leaf(t, top[0], top[1], math.radians(-50), 4, 3.4, r, blunt=0.5)))
    if ripe:
        spike = R(HX("c8a8e0"))
        for dx, f, bend in shoots:
            tx, ty = p.bx + dx, p.by - h * f - 3
            p.layer(lambda t, tx=tx, ty=ty: fill(t, *oval(tx, ty, 1.4, 3), lit(spike, tx, ty, 0.4)))


LAVENDER = {"lavender": HX("9a7ad0"), "lilac": HX("c8a0dc"), "deep": HX("6a4aa8")}


def lavender_of(tone):
    def draw(p, g, ripe):
        sage = R(HX("98b488"))
        if not leaves_first(p, g, sage, 9, 13, 3, spread=140, blunt=0.8):
            return
        spikes = [(-10, 26), (-6, 34), (-1, 38), (4, 35), (8, 30), (12, 24)]
        for dx, hh in spikes:
            tx, ty = p.bx + dx * (0.6 + 0.4 * g), p.by - hh * (0.45 + 0.55 * g)
            stem(p.cv, [(p.bx + (tx - p.bx) * 0.2, p.by - 3), (tx, ty)], sage[1])
        bloom = R(tone if (ripe or g == 1) else C.mix(tone, HX("8aa878"), 0.55))
        for dx, hh in spikes:
            tx, ty = p.bx + dx * (0.6 + 0.4 * g), p.by - hh * (0.45 + 0.55 * g)
            n = 4 if ripe else 2

            def spike(t, tx=tx, ty=ty, n=n):
                for k in range(n):
                    fill(t, *oval(tx + (0.6 if k % 2 else -0.6), ty + k * 2.2, 1.6, 1.4), bloom[2] if k % 2 == 0 else bloom[1])
            p.layer(spike)
    return draw


def strawberry(p, g, ripe):
    if g == 0:
        return sprout(p)
    r = R(HX("5aa050"))
    x, y = p.bx, p.by
    spots = [(-9, -6), (-3, -11), (4, -9), (9, -4), (0, -4)]
    for k, (dx, dy) in enumerate(spots[:3 + int(2 * g)]):
        lx, ly = x + dx * (0.6 + 0.4 * g), y + dy * (0.5 + 0.5 * g)
        stem(p.cv, [(x, y), (lx, ly)], STALK)
        for da in (-50, 0, 50):
            a = math.radians(-90 + dx * 4 + da)
            p.layer(lambda t, lx=lx, ly=ly, a=a: leaf(t, lx, ly, a, 4 + 2.5 * g, 4, r, blunt=0.45))
    if ripe:
        red = R(HX("e0403a"))
        for dx, dy in ((-8, -1), (7, 0), (1, -2)):
            bx, by = x + dx, y + dy

            def fruit(t, bx=bx, by=by):
                fill(t, *polygon([(bx - 3, by - 2), (bx + 3, by - 2), (bx + 2, by + 2), (bx, by + 4), (bx - 2, by + 2)]), lit(red, bx, by, 0.6))
            p.layer(fruit)
            p.cv.set(int(bx - 1), int(by), HX("f6e07a"))
            p.cv.set(int(bx + 1), int(by + 1), HX("f6e07a"))
            p.cv.rect(int(bx - 2), int(by - 3), int(bx + 2), int(by - 2), C.P["leaf"])
    elif g == 1:
        for dx, dy in ((-7, -10), (6, -12)):
            p.layer(lambda t, dx=dx, dy=dy: flower(t, x + dx, y + dy, 2.6, None, R(HX("fffaf0")), HX("f0c040"), n=5, cr=0.9))


def tomato(p, g, ripe):
    if g == 0:
        return sprout(p)
    r = R(HX("5a9a48"))
    cane = R(HX("d9b878"))
    h = 10 + 32 * g
    if g >= 0.34:
        p.layer(lambda t: fill(t, (p.bx + 3, p.by - h - 4, p.bx + 5, p.by + 1), lambda x, y: True, lambda x, y: cane[2] if x < p.bx + 4 else cane[1]))
    p.layer(lambda t: stem(t, arc(p.bx, p.by, p.bx + 1, p.by - h, -2, 8), r[0], 1.6))
    for k in range(1, 2 + int(4 * g)):
        s = k / (1.5 + 4 * g)
        lx, ly = p.bx + math.sin(k * 1.7) * 1.5, p.by - h * s
        side = -1 if k % 2 else 1
        p.layer(lambda t, lx=lx, ly=ly, side=side: (leaf(t, lx, ly, math.radians(-90 + side * 62), 8, 4.2, r, blunt=0.45),
                                                    leaf(t, lx + side * 4, ly - 1, math.radians(-90 + side * 30), 4.5, 3, r)))
    p.layer(lambda t: (leaf(t, p.bx + 1, p.by - h, math.radians(-120), 5, 3.5, r), leaf(t, p.bx + 1, p.by - h, math.radians(-60), 5, 3.5, r)))
    if ripe:
        red = R(HX("e0483a"))
        for dx, f in ((-6, 0.55), (5, 0.4), (-3, 0.3), (7, 0.72), (-7, 0.8)):
            tx, ty = p.bx + dx, p.by - h * f
            p.layer(lambda t, tx=tx, ty=ty: t.ellipse(tx, ty, 3.2, 3, None, shade_ramp=red))
            p.cv.set(int(tx), int(ty - 3), C.P["leaf"])
    elif g == 1:
        for dx, f in ((-6, 0.55), (6, 0.72), (-4, 0.85)):
            p.layer(lambda t, dx=dx, f=f: flower(t, p.bx + dx, p.by - h * f, 2.2, None, R(HX("f6d04a")), HX("e0a030"), n=5, cr=0.7))


def pumpkin(p, g, ripe):
    """A sprawling vine: wide round leaves close to the ground, then one big fruit."""
    if g == 0:
        return sprout(p)
    r = R(HX("5a9a48"))
    vine = R(HX("7a9a48"))
    spread = 6 + 12 * g
    stem(p.cv, arc(p.bx, p.by, p.bx - spread, p.by - 2, -3, 6), vine[1])
    stem(p.cv, arc(p.bx, p.by, p.bx + spread, p.by - 4, 3, 6), vine[1])
    pads = [(-spread * 0.8, -5, 6), (spread * 0.75, -8, 6.5), (-spread * 0.2, -12, 7), (spread * 0.3, -3, 5.5),
            (-spread, -1, 5)]
    for k, (dx, dy, rad) in enumerate(pads[:2 + int(3 * g)]):
        rr = rad * (0.5 + 0.5 * g)
        cx, cy = p.bx + dx, p.by + dy * (0.5 + 0.5 * g)
        p.layer(lambda t, cx=cx, cy=cy, rr=rr: (fill(t, *oval(cx, cy, rr, rr * 0.8), lit(r, cx, cy, 1.2)),
                                                stem(t, [(cx, cy + 1), (cx + rr * 0.7, cy - rr * 0.4)], r[0]),
                                                stem(t, [(cx, cy + 1), (cx - rr * 0.7, cy - rr * 0.4)], r[0])))
    if g >= 0.75 and not ripe:
        small = R(HX("8fba50") if g < 1 else HX("d8a040"))
        p.layer(lambda t: t.ellipse(p.bx + 4, p.by - 2, 4 + 2 * g, 3.5 + 1.5 * g, None, shade_ramp=small))
        p.layer(lambda t: flower(t, p.bx - 6, p.by - 14, 2.6, None, R(HX("f6c040")), HX("e08a30"), n=5, cr=0.9))
    if ripe:
        orange = R(HX("e8843a"))
        cx, cy = p.bx + 2, p.by - 5

        def fruit(t):
            t.ellipse(cx, cy, 10, 7.5, None, shade_ramp=orange)
        p.layer(fruit)
        for dx in (-5, 0, 5):
            stem(p.cv, arc(cx + dx * 0.6, cy - 7, cx + dx, cy + 6, dx * 0.25, 6), orange[0])
        p.layer(lambda t: t.rect(int(cx) - 1, int(cy) - 11, int(cx) + 2, int(cy) - 7, C.P["moss"]))
        shine(p.cv, cx - 6, cy - 4, orange[3])
        shine(p.cv, cx - 5, cy - 5, orange[3])


def spinach(p, g, ripe):
    if g == 0:
        return sprout(p, R(HX("3a8a4a")))
    r = R(HX("3a8a4a"))
    rib = C.shade(HX("3a8a4a"), 0.5)
    rosette(p, g, r, 7 if g > 0.5 else 4, 16 if ripe else 13, 8, spread=210, rib=rib, blunt=0.5)
    rosette(p, g, R(HX("4aa058")), 3 if g > 0.5 else 2, 11 if ripe else 9, 7, spread=80, rib=rib, blunt=0.5)


def carrot(p, g, ripe):
    if g == 0:
        return sprout(p)
    r = R(HX("6ab050"))
    fronds = 3 + int(4 * g)
    for k in range(fronds):
        a = math.radians(-90 - 55 + 110 * (k + 0.5) / fronds)
        ln = (9 + 13 * g) * (0.8 + 0.2 * (k % 2))
        tx, ty = p.bx + math.cos(a) * ln, p.by - 1 + math.sin(a) * ln
        stem(p.cv, [(p.bx, p.by - 1), (tx, ty)], STALK)
        for j in range(1, 4):
            s = j / 3.6
            fx, fy = p.bx + (tx - p.bx) * s, p.by - 1 + (ty - p.by + 1) * s
            p.layer(lambda t, fx=fx, fy=fy, a=a: (leaf(t, fx, fy, a - 0.8, 3.2, 2.2, r), leaf(t, fx, fy, a + 0.8, 3.2, 2.2, r)))
        p.layer(lambda t, tx=tx, ty=ty, a=a: leaf(t, tx, ty, a, 3.4, 2.6, r))
    if ripe or g == 1:
        orange = R(HX("f08a3a"))
        p.layer(lambda t: fill(t, *oval(p.bx, p.by + 1, 3.6 if ripe else 2.6, 2.2), lit(orange, p.bx, p.by, 0.4)))


def rose(p, g, ripe):
    if g == 0:
        return sprout(p, R(DARK_LEAF))
    r = R(HX("4a8a48"))
    wood = R(HX("6a7a3a"))
    h = 10 + 30 * g
    canes = [arc(p.bx, p.by, p.bx - 9 * g - 2, p.by - h * 0.75, -3, 6), arc(p.bx, p.by, p.bx + 1, p.by - h, 2, 6),
             arc(p.bx, p.by, p.bx + 9 * g + 2, p.by - h * 0.8, 3, 6)]
    if g >= 0.5:
        p.layer(lambda t: (blob(t, p.bx - 5, p.by - h * 0.4, 7, 8, r), blob(t, p.bx + 5, p.by - h * 0.5, 7, 8, r)))
    for pts in canes:
        stem(p.cv, pts, wood[1])
        for k, (x, y) in enumerate(pts[2:-1:2]):
            side = -1 if k % 2 else 1
            p.layer(lambda t, x=x, y=y, side=side: leaf(t, x, y, math.radians(-90 + side * 60), 5 + g, 3.8, r, blunt=0.55))
    tips = [pts[-1] for pts in canes] + [(p.bx - 4, p.by - h * 0.5), (p.bx + 6, p.by - h * 0.55)]
    pink = R(HX("e87a96"))
    for k, (x, y) in enumerate(tips):
        if ripe:
            def bloom(t, x=x, y=y):
                t.ellipse(x, y, 3.6, 3.3, None, shade_ramp=pink)
            p.layer(bloom)
            p.cv.set(int(x), int(y), pink[0])
            p.cv.set(int(x) + 1, int(y) - 1, pink[0])
            p.cv.set(int(x) - 1, int(y) + 1, pink[3])
        elif g >= 0.75 and k < 3:
            p.layer(lambda t, x=x, y=y: (fill(t, *oval(x, y - 1, 1.5, 2.2), pink[1]), leaf(t, x, y + 1, math.radians(-60), 2.5, 1.6, r)))


def unknown(p, g, ripe):
    """A plant nobody can name yet: heart-shaped leaves and, at last, a lilac bud with a question on it."""
    if g == 0:
        return sprout(p, R(HX("7bab6a")), lean=1)
    r = R(HX("7bab6a"))
    h = 8 + 18 * g
    p.layer(lambda t: stem(t, arc(p.bx, p.by, p.bx + 1, p.by - h, 3, 8), r[0], 1.4))
    for k in range(1 + int(3 * g)):
        s = (k + 1) / (2.0 + 3 * g)
        lx, ly = p.bx + 1.5 * math.sin(math.pi * s), p.by - h * s
        side = -1 if k % 2 else 1
        p.layer(lambda t, lx=lx, ly=ly, side=side: (fill(t, *oval(lx + side * 4, ly - 1, 3.6, 3), lit(r, lx + side * 4, ly - 1, 0.8)),
                                                    fill(t, *oval(lx + side * 6.5, ly - 1.5, 2.8, 2.6), lit(r, lx + side * 6.5, ly - 1.5, 0.6))))
    if g >= 0.66:
        lilac = R(HX("b59ad6"))
        rad = 5.5 if ripe else 3 + g
        bx, by = p.bx + 1, p.by - h - rad + 1
        p.layer(lambda t: t.ellipse(bx, by, rad * 0.85, rad, None, shade_ramp=lilac))
        p.layer(lambda t: (leaf(t, bx, by + rad - 1, math.radians(-135), 3.5, 2.4, r), leaf(t, bx, by + rad - 1, math.radians(-45), 3.5, 2.4, r)))
        if ripe:
            ink = HX("fffaf0")
            for x, y in ((-1, -3), (0, -3), (1, -2), (0, -1), (0, 1)):
                p.cv.set(int(bx + x), int(by + y), ink)
            for x, y in ((p.bx - 9, by - 2), (p.bx + 10, by + 3)):
                p.cv.set(int(x), int(y), HX("fff4d6"))


def heads_on_stems(p, g, heads, reach, head):
    """Flower stems from the foot, each to its head, which head(x, y) draws (a bloom or a bud);
    a stem starts at reach of its full height and grows to it."""
    tips = [(p.bx + dx, p.by - hh * (reach + (1 - reach) * g), bend) for dx, hh, bend in heads]
    for tx, ty, bend in tips:
        stem(p.cv, arc(p.bx, p.by - 1, tx, ty, bend), STALK)
    for tx, ty, _ in tips:
        head(tx, ty)


def daisy(p, g, ripe):
    if not leaves_first(p, g, R(LEAF), 7, 14, 2.4, spread=120, blunt=0.9):
        return

    def head(tx, ty):
        if ripe:
            p.layer(lambda t: flower(t, tx, ty, 5, None, R(HX("fffaf0")), HX("f2c030"), n=10, cr=1.8))
            shine(p.cv, tx - 1, ty - 1, HX("fff4c0"))
        elif g >= 0.66:
            p.layer(lambda t: fill(t, *oval(tx, ty, 2, 1.8), lit(R(HX("e8e8c8")), tx, ty, 0.4)))
    heads_on_stems(p, g, [(-8, 26, -2), (0, 34, 0), (8, 28, 2)], 0.55, head)


def poppy(p, g, ripe):
    r = R(HX("8aa870"))
    if not leaves_first(p, g, r, 6, 12, 4.4, spread=160, blunt=0.5):
        return
    red = R(HX("e0483a"))

    def head(tx, ty):
        if ripe:
            def cup(t):
                fill(t, *oval(tx - 2.5, ty, 3.4, 3.6), red[2])
                fill(t, *oval(tx + 2.5, ty, 3.4, 3.6), red[1])
                fill(t, *oval(tx, ty + 1.5, 3.2, 2.6), red[1])
            p.layer(cup)
            fill(p.cv, *oval(tx, ty - 0.5, 1.4, 1.2), HX("2a2030"))
        elif g >= 0.66:
            p.layer(lambda t: fill(t, *oval(tx + 1, ty + 1, 1.6, 2.4), lit(r, tx, ty, 0.4)))
    heads_on_stems(p, g, [(-7, 28, -3), (2, 36, 1), (9, 24, 3)], 0.5, head)


def bluebell(p, g, ripe):
    r = R(HX("5aa050"))
    if not leaves_first(p, g, r, 6, 13, 2.6, spread=120, blunt=0.85):
        return
    arcs = [(-1, 1), (1, -1)] if g < 1 else [(-1, 1), (1, -1), (0, 1)]
    blue = R(HX("6a7ad0"))
    for k, (side, lean) in enumerate(arcs):
        hh = (28 + 6 * k) * (0.55 + 0.45 * g)
        top = (p.bx + side * 3, p.by - hh)
        tip = (p.bx + side * 3 + lean * 9, p.by - hh + 7)
        pts = arc(p.bx, p.by - 1, top[0], top[1], -side * 1.5, 6) + arc(top[0], top[1], tip[0], tip[1], 0, 3)[1:]
        stem(p.cv, pts, STALK)
        if ripe or g >= 0.66:
            for j, (bx, by) in enumerate(pts[-4:]):
                rad = 1.8 if ripe else 1.2

                def bell(t, bx=bx, by=by, rad=rad):
                    fill(t, *polygon([(bx - rad, by + 1), (bx + rad, by + 1), (bx + rad + 0.8, by + 2 + rad * 1.6),
                                      (bx - rad - 0.8, by + 2 + rad * 1.6)]), lit(blue if ripe else R(HX("8ab0a0")), bx, by + 2, 0.4))
                p.layer(bell)


# ------------------------------------------------------------------ pond plants
def pads(p, g, spots, r):
    """Lily pads floating round the plot's point, each with its notch."""
    for dx, dy, rad in spots:
        rr = rad * (0.45 + 0.55 * g)
        cx, cy = p.bx + dx * (0.5 + 0.5 * g), p.by + dy

        def pad(t, cx=cx, cy=cy, rr=rr):
            fill(t, *oval(cx, cy, rr, rr * 0.5), lit(r, cx, cy, 0.8))
            erase(t, *polygon([(cx + 0.5, cy), (cx + rr + 1, cy + rr * 0.05), (cx + rr + 1, cy + rr * 0.5)]))
        p.layer(pad)


def water_lily_of(petal):
    def draw(p, g, ripe):
        r = R(HX("5aa050"))
        if g == 0:
            return pads(p, 0.3, [(0, 0, 8)], r)
        pads(p, g, [(-9, 0, 9.5), (9, 1, 8), (1, -5, 7)][:2 + (g > 0.5)], r)
        if ripe:
            pr = R(petal)
            cx, cy = p.bx + 1, p.by - 3

            def bloom(t):
                for a, ln in ((-2.8, 7), (-0.35, 7), (-2.3, 8), (-0.85, 8), (-1.57, 8.5)):
                    leaf(t, cx, cy + 2, a, ln, 4.4, pr, blunt=0.6)
            p.layer(bloom)
            fill(p.cv, *oval(cx, cy - 1, 2, 1.3), HX("f2c030"))
        elif g >= 0.66:
            p.layer(lambda t: fill(t, *oval(p.bx + 1, p.by - 4, 2.4, 3.6), lit(R(C.mix(petal, HX("7bab5a"), 0.5)), p.bx + 1, p.by - 4, 0.5)))
    return draw


def watercress(p, g, ripe):
    """Sprays of small round leaves standing in the shallows, white flower heads when ripe."""
    if g == 0:
        return sprout(p, R(HX("7ac05a")))
    r = R(HX("6ab84a"))
    h = 8 + 12 * g
    sprays = [(-7, 0.75, -2), (0, 1.0, 0), (7, 0.8, 2), (-3, 0.55, -1), (4, 0.5, 1)][:2 + int(3 * g)]
    for dx, f, bend in sprays:
        top = (p.bx + dx, p.by - h * f)
        stem(p.cv, arc(p.bx + dx * 0.3, p.by, top[0], top[1], bend), STALK)
    for dx, f, bend in sprays:
        top = (p.bx + dx, p.by - h * f)
        for j, (ox, oy, rad) in enumerate(((0, 0, 2.6), (-2.6, 2.4, 2.2), (2.6, 2.2, 2.2), (-1, 5, 2))):
            lx, ly = top[0] + ox, top[1] + oy
            p.layer(lambda t, lx=lx, ly=ly, rad=rad: fill(t, *oval(lx, ly, rad, rad * 0.85), lit(r, lx, ly, 0.5)))
        if ripe and f > 0.7:
            for ox in (-1.5, 1.5, 0):
                p.layer(lambda t, x=top[0] + ox, y=top[1] - 3 - (ox == 0): fill(t, *oval(x, y, 1.3, 1.2), HX("fffaf0")))


def lotus(p, g, ripe):
    """Round leaves held over the water on stalks, and at last a pink flower on a tall one."""
    r = R(HX("6aa858"))
    if g == 0:
        return pads(p, 0.3, [(0, 0, 6)], r)
    pads(p, g, [(-9, 0, 7), (8, 1, 6)], r)
    if g >= 0.5:
        for dx, hh in ((-5, 14), (7, 18))[:1 + (g >= 0.75)]:
            cx, cy = p.bx + dx, p.by - hh * g
            stem(p.cv, [(p.bx + dx * 0.3, p.by), (cx, cy)], STALK)

            def raised(t, cx=cx, cy=cy):
                fill(t, *polygon([(cx - 8, cy - 1), (cx + 8, cy - 1), (cx + 5, cy + 2), (cx - 5, cy + 2)]), lit(r, cx, cy, 0.8))
                fill(t, *oval(cx, cy - 1, 8, 2.2), r[2])
            p.layer(raised)
            p.cv.set(int(cx), int(cy - 1), r[0])
    if ripe or g == 1:
        pink = R(HX("f0a0c0"))
        tx, ty = p.bx + 1, p.by - 34
        stem(p.cv, arc(p.bx, p.by, tx, ty + 4, 2, 8), STALK)
        if ripe:
            def bloom(t):
                for a, ln in ((-2.6, 7), (-0.55, 7), (-2.1, 8), (-1.05, 8), (-1.57, 8.5)):
                    leaf(t, tx, ty + 4, a, ln, 4.2, pink, blunt=0.55)
            p.layer(bloom)
            fill(p.cv, *oval(tx, ty, 1.8, 1.2), HX("f2c030"))
        else:
            p.layer(lambda t: fill(t, *oval(tx, ty + 1, 2.4, 3.6), lit(pink, tx, ty + 1, 0.5)))


# ------------------------------------------------------------------ on the log
def cap_mushroom(p, g, ripe, cap, spots):
    """Domed caps on short pale stalks, the biggest at the back, a young one in front."""
    stalk = R(HX("f4e8d8"))
    caps = [(-3, -1, 1.0), (5, 0, 0.8), (-7, 1, 0.6), (1, 2, 0.5)][:1 + int(2 * g) + (1 if ripe else 0)]
    for dx, dy, k in caps:
        s = (0.3 + 0.7 * g if not ripe else 1.0) * k
        cx, cy = p.bx + dx * (0.5 + 0.5 * g), p.by + dy
        rad = 2.5 + 6.5 * s
        hh = 1.5 + 3.5 * s
        top = cy - hh - rad * 0.55

        def stalk_part(t, cx=cx, cy=cy, hh=hh):
            fill(t, (cx - 1.2, cy - hh - 1, cx + 1.2, cy + 1), lambda x, y: True, lambda x, y: stalk[2] if x < cx else stalk[1])

        def cap_part(t, cx=cx, top=top, rad=rad, hh=hh, cy=cy):
            r = R(cap)
            fill(t, *oval(cx, cy - hh, rad, rad * 0.62),
                 lambda x, y: None if y > cy - hh + 0.6 else r[2] if (x - cx) * 0.7 + (y - top) < -rad * 0.15
                 else r[0] if (x - cx) > rad * 0.55 else r[1])
            fill(t, (cx - rad + 0.5, cy - hh - 0.4, cx + rad - 0.5, cy - hh + 1.1), lambda x, y: True, C.shade(HX("f4e2c4"), -0.1))
        p.layer(stalk_part)
        p.layer(cap_part)
        if spots and rad > 5:
            for sx, sy in ((-0.45, -0.3), (0.2, -0.45), (0.5, -0.15), (-0.05, -0.2)):
                p.cv.set(int(cx + sx * rad), int(cy - hh + sy * rad), HX("e8d4b8"))


def shiitake(p, g, ripe):
    cap_mushroom(p, g, ripe, HX("6e4430"), True)


def chanterelle(p, g, ripe):
    """Golden funnels with wavy rims."""
    gold = R(HX("f0b040"))
    caps = [(-4, -1, 1.0), (5, 0, 0.8), (-8, 1, 0.6), (1, 2, 0.5)][:1 + int(2 * g) + (1 if ripe else 0)]
    for dx, dy, k in caps:
        s = (0.3 + 0.7 * g if not ripe else 1.0) * k
        cx, cy = p.bx + dx * (0.5 + 0.5 * g), p.by + dy
        hh, rad = 3 + 8 * s, 2 + 5.5 * s

        def funnel(t, cx=cx, cy=cy, hh=hh, rad=rad):
            fill(t, *polygon([(cx - rad, cy - hh), (cx + rad, cy - hh), (cx + 1.3, cy - hh * 0.3), (cx + 1.3, cy + 1),
                              (cx - 1.3, cy + 1), (cx - 1.3, cy - hh * 0.3)]), lit(gold, cx, cy - hh * 0.6, 0.8))
            fill(t, *oval(cx, cy - hh, rad, rad * 0.28 + 0.5), gold[3])
        p.layer(funnel)
        for x in range(int(cx - rad) + 1, int(cx + rad)):
            if (x * 3) % 4 == 0:
                p.cv.set(x, int(cy - hh + 1), gold[0])


# ------------------------------------------------------------------ trees
def tree_of(leaf_c, fruit, blossom=None, spread=1.0):
    """A fruit tree from a stick with two leaves to a round canopy; the ripe stage hangs
    its fruit, the grown one before it may blossom."""
    def draw(p, g, ripe):
        bark = R(HX("8a5a3a"))
        r = R(leaf_c)
        x, y = p.bx, p.by
        if g == 0:
            p.layer(lambda t: stem(t, [(x, y), (x, y - 14)], bark[1], 2))
            p.layer(lambda t: (leaf(t, x, y - 14, math.radians(-150), 7, 4, r), leaf(t, x, y - 13, math.radians(-30), 7, 4, r)))
            return
        h = 24 + 64 * g
        trunk_w = 2 + 5 * g
        crown = (x, y - h * 0.72)
        rx, ry = (10 + 26 * g) * spread, 8 + 18 * g

        def trunk(t):
            fill(t, *polygon([(x - trunk_w, y + 1), (x + trunk_w, y + 1), (x + trunk_w * 0.5, y - h * 0.55),
                              (x - trunk_w * 0.5, y - h * 0.55)]), lambda xx, yy: bark[2] if xx < x - trunk_w * 0.2 else bark[1] if xx < x + trunk_w * 0.4 else bark[0])
            if g >= 0.5:
                stem(t, [(x, y - h * 0.4), (x - rx * 0.5, y - h * 0.62)], bark[1], 2)
                stem(t, [(x, y - h * 0.45), (x + rx * 0.5, y - h * 0.66)], bark[1], 2)
        p.layer(trunk)
        clumps = [(-0.55, 0.15, 0.55), (0.55, 0.2, 0.55), (0, -0.35, 0.6), (-0.3, -0.1, 0.6), (0.35, -0.05, 0.6),
                  (0, 0.25, 0.55), (-0.7, -0.15, 0.4), (0.7, -0.2, 0.4)]
        for k, (dx, dy, s) in enumerate(clumps[:3 + int(5 * g)]):
            cx, cy = crown[0] + dx * rx, crown[1] + dy * ry
            p.layer(lambda t, cx=cx, cy=cy, s=s: blob(t, cx, cy, rx * s, ry * s * 1.1, r))
        if ripe:
            for k in range(10):
                h1 = pixel_hash(k, 3, 71)
                fx = crown[0] + ((h1 % 1000) / 1000.0 - 0.5) * rx * 1.5
                fy = crown[1] + (((h1 >> 10) % 1000) / 1000.0 - 0.35) * ry * 1.3
                p.layer(lambda t, fx=fx, fy=fy: fruit(t, fx, fy))
        elif blossom and g == 1:
            for k in range(12):
                h1 = pixel_hash(k, 5, 73)
                fx = crown[0] + ((h1 % 1000) / 1000.0 - 0.5) * rx * 1.6
                fy = crown[1] + (((h1 >> 10) % 1000) / 1000.0 - 0.5) * ry * 1.4
                blossom(p.cv, fx, fy)
    return draw


def round_fruit(c, rad=3.0, stalk=C.P["walnut"]):
    r = R(c)

    def f(t, x, y):
        t.ellipse(x, y, rad, rad, None, shade_ramp=r)
        t.set(int(x), int(y - rad), stalk)
    return f


def lemon_fruit(t, x, y):
    t.ellipse(x, y, 3.4, 2.6, None, shade_ramp=R(HX("f6d84a")))


def burr(t, x, y):
    r = R(HX("8aa040"))
    t.ellipse(x, y, 3.4, 3.2, None, shade_ramp=r)
    for a in range(0, 360, 45):
        t.set(int(x + math.cos(math.radians(a)) * 4.2), int(y + math.sin(math.radians(a)) * 4), r[2])
    t.set(int(x), int(y + 1), HX("7a4a2e"))


def petals(c):
    """A blossom on the canopy: four petals round a pale eye."""
    def f(cv, x, y):
        x, y = int(x), int(y)
        for dx, dy in ((-1, 0), (1, 0), (0, -1), (0, 1)):
            cv.set(x + dx, y + dy, c)
        cv.set(x, y, HX("f6e07a"))
        cv.set(x - 1, y - 1, C.shade(c, 0.4))
    return f


# sprite id: (draw, stages, habitat)
SPECIES = {
    "chamomile": (chamomile, 4, "soil"), "wildberry": (wildberry, 5, "soil"), "honey": (honey, 5, "soil"),
    "mint": (mint, 4, "soil"), "strawberry": (strawberry, 5, "soil"), "tomato": (tomato, 5, "soil"),
    "pumpkin": (pumpkin, 6, "soil"), "spinach": (spinach, 4, "soil"), "carrot": (carrot, 5, "soil"),
    "rose_petals": (rose, 6, "soil"), "unknown": (unknown, 5, "soil"),
    "daisy": (daisy, 5, "soil"), "poppy": (poppy, 5, "soil"), "bluebell": (bluebell, 5, "soil"),
    "white": (water_lily_of(HX("fbf6ec")), 5, "water"), "pink": (water_lily_of(HX("f4a8c0")), 5, "water"),
    "watercress": (watercress, 4, "water"), "lotus_root": (lotus, 6, "water"),
    "mushroom": (shiitake, 4, "mushroom"), "chanterelle": (chanterelle, 5, "mushroom"),
    "apple": (tree_of(HX("6aa048"), round_fruit(HX("d8483a"))), 6, "tree"),
    "peach": (tree_of(HX("80b050"), round_fruit(HX("f5a06a")), petals(HX("f8c0c8"))), 6, "tree"),
    "lemon": (tree_of(HX("4a8a48"), lemon_fruit, petals(HX("fffaf0")), spread=0.9), 6, "tree"),
    "chestnut": (tree_of(HX("5a8a3a"), burr, spread=1.1), 6, "tree"),
}
for _tone in LAVENDER:
    SPECIES[_tone] = (lavender_of(LAVENDER[_tone]), 5, "soil")


def sprite_ids(seeds):
    """Every sprite id a planted seed can show: its picture variants when it has them, else
    every crop it can grow (its own, a mystery pool's, a season's), and "unknown"."""
    ids = {"unknown"}
    for rec in seeds:
        if rec.get("sprite_variants"):
            ids.update(rec["sprite_variants"])
            continue
        grows = rec.get("grows", "")
        if grows and grows not in ("unknown", "seasonal"):
            ids.add(grows)
        ids.update(rec.get("mystery_pool", []))
        ids.update((rec.get("seasonal_grows") or {}).values())
    return sorted(ids)


def stage(sprite_id, k, wet=False):
    """Stage k (from 1) of a sprite id."""
    draw, n, habitat = SPECIES[sprite_id]
    p = Plant(TREE_SIZE if habitat == "tree" else SIZE, habitat)
    mound(p, wet, 10 if habitat == "tree" else 6)
    ripe = k == n
    g = 1.0 if ripe else (k - 1) / float(max(1, n - 2))
    draw(p, g, ripe)
    if wet:
        bead(p, every=19 if habitat == "tree" else 9, salt=k)
    p.cv.dirty = (0, 0, p.w, p.h)
    return p.cv


def sheet_of(pictures):
    w, h = pictures[0].w, pictures[0].h
    out = Canvas(w * len(pictures), h)
    for i, pic in enumerate(pictures):
        out.blit(pic, i * w, 0)
    out.dirty = (0, 0, out.w, out.h)
    return out


def build(reg, data, share=(0, 1)):
    k, n = share
    ids = sprite_ids(data["seeds"]["seeds"])
    missing = [i for i in ids if i not in SPECIES]
    if missing:
        raise KeyError("no plant recipe for sprite ids: " + ", ".join(missing))
    for sprite_id in ids[k::n]:
        count = SPECIES[sprite_id][1]
        folder = "%s/%s" % (PLANTS_DIR, sprite_id)
        dry = []
        for s in range(1, count + 1):
            pic = stage(sprite_id, s)
            dry.append(pic)
            reg.add("%s/stage_%d.png" % (folder, s), pic, "plants", label="%s %d" % (sprite_id, s))
            reg.add("%s/stage_%d_wet.png" % (folder, s), stage(sprite_id, s, wet=True), "plants_wet",
                    label="%s %d wet" % (sprite_id, s))
        reg.add("%s/%s_stages.png" % (folder, sprite_id), sheet_of(dry), "plants", show=False)
