"""Room pieces: furniture, fixtures, decorations and placed gifts, one recipe per item,
drawn in every colour variant the catalogue names (the variant is the file name's suffix).
The garden patio's pieces, which carry plots, are garden.py's."""
import math

from . import colour as C
from . import seats
from .iso import Piece, fit_icon

H = C.hexc
R = C.ramp

VARIANT = {
    "oak": H("c48a54"), "walnut": H("7a4a2e"), "cherry": H("9a4a3a"), "painted": H("9fd6b8"),
    "rose": H("e07a86"), "moss": H("6f9a55"), "mustard": H("e0a83a"), "teal": H("4f8f8a"),
    "copper": H("c87a4a"), "cream": H("f4e6cc"), "mint": H("9fd6b8"), "black": H("3a3640"),
    "green": H("2f4a3e"), "white": H("f4f0ea"), "blue": H("6a9ac8"), "pink": H("f2b0b8"),
    "brass": H("d4a84a"), "silver": H("b8bcc4"), "terracotta": H("c8704a"), "iron": H("4a4a52"),
    "sunset": H("e58a3a"), "sea": H("4f8faa"), "summer": H("7bab5a"), "autumn": H("d8843a"),
    "yellow": H("f6d060"), "wood": H("b8804a"), "natural": H("d9a868"), "coffee": H("7a4a2e"),
}
WOOD = H("b8804a")
CUSHION = H("f2a7a0")


def wood_for(v, default=WOOD):
    return VARIANT.get(v, default)


# ------------------------------------------------------------ seats and tables
def cafe_table(v):
    pc = Piece(44, 50)
    w = R(wood_for(v))
    pc.layer(lambda t: (pc.cylinder(t, -9, -9, 2.4, 0, 2, w), pc.cylinder(t, -9, -9, 1.2, 2, 32, w)))
    pc.layer(lambda t: pc.cylinder(t, -9, -9, 13, 31, 34, w))
    return pc


def cafe_chair(v):
    pc = Piece(28, 40)
    w = R(wood_for(v))

    def f(t):
        for (u, vv) in ((-2, -2), (-2, -12), (-12, -2), (-12, -12)):
            pc.leg(t, u, vv, 0, 13, w, 1.0)
        pc.slab(t, -7, -7, 6, 6, 15, 2, w)
        # spindle back on the far side
        for u in (-12, -8, -4):
            pc.leg(t, u, -13, 15, 30, w, 0.8)
        pc.box(t, -13, -1, -14, -12, 28, 31, w)
    pc.layer(f)
    pc.layer(lambda t: pc.slab(t, -7, -6, 5, 5, 17, 2, R(CUSHION)))
    return pc


def counter_stool(v):
    pc = Piece(24, 40)
    w = R(WOOD)
    pc.layer(lambda t: [pc.leg(t, u, vv, 0, 22, w, 0.9) for (u, vv) in ((-2, -2), (-10, -2), (-2, -10), (-10, -10))])
    pc.layer(lambda t: pc.cylinder(t, -6, -6, 6, 22, 25, R(H("c8463c"))))
    return pc


def sofa(v, width=2, colour=None, buttons=False):
    c = colour or VARIANT.get(v, H("e07a86"))
    r = R(c)
    span = 16 * width
    pc = Piece(34 + span, 48)

    def f(t):
        pc.box(t, -span - 2, 0, -14, 0, 2, 14, r)          # seat base
        pc.box(t, -span - 2, 0, -18, -13, 2, 30, r)        # back
        pc.box(t, -span - 6, -span - 1, -18, 0, 2, 20, r)  # arm (far)
        pc.box(t, -4, 1, -18, 0, 2, 20, r)                 # arm (near)
        for u in (-span - 4, -1):
            pc.leg(t, u, -1, 0, 2, R(C.P["walnut"]), 1)
    pc.layer(f)

    def cushions(t):
        for j in range(width):
            u1 = -1 - j * 16 - 4
            pc.box(t, u1 - 14, u1, -13, -1, 13, 17, r, top=r[3])
    pc.layer(cushions)
    if buttons:
        for j in range(width * 2):
            x, y = pc.p(-8 - j * 8, -15.5, 24)
            pc.cv.set(round(x), round(y), r[0])
    return pc


def rocking_chair(v):
    pc = Piece(34, 46)
    w = R(H("9a6a3e"))

    def f(t):
        for vv in (-2, -12):
            for j in range(12):
                a = j / 11.0
                x, y = pc.p(-18 + a * 18, vv, 2.5 - math.sin(a * math.pi) * 2.5 + 0.5)
                t.rect(round(x), round(y), round(x) + 2, round(y) + 1, w[1])
        for (u, vv) in ((-4, -2), (-4, -12), (-14, -2), (-14, -12)):
            pc.leg(t, u, vv, 2, 13, w, 0.9)
        pc.slab(t, -9, -7, 6, 6, 15, 2, w)
        pc.box(t, -16, -2, -14, -12, 15, 34, w)
    pc.layer(f)
    pc.layer(lambda t: pc.slab(t, -9, -6, 5, 5, 17, 2, R(H("7bab5a"))))
    return pc


PIANO_TOP = 58  # the lid's height above the floor, where small pieces stand


def piano(v):
    pc = Piece(64, 72)
    b = R(H("3a2a2a"))

    def f(t):
        pc.box(t, -40, 0, -18, 0, 0, PIANO_TOP, b)
        pc.box(t, -38, -2, -2, 4, 22, 28, b, top=H("f8f4ec"))
    pc.layer(f)
    # the player's bench, in front of the keys
    pc.layer(lambda t: (pc.box(t, -30, -14, 8, 14, 0, 11, b),
                        pc.box(t, -29, -15, 8.5, 13.5, 11, 12, R(H("8a2a4a")))))
    for j in range(18):
        x, y = pc.p(-37 + j * 2, 2, 28)
        if j % 3 != 2:
            pc.cv.set(round(x), round(y - 1), H("2a2024"))
    x, y = pc.p(-20, 0, 45)
    pc.cv.rect(round(x) - 8, round(y) - 3, round(x) + 8, round(y) + 3, H("d4a84a"))
    return pc


def beanbag(v):
    c = VARIANT.get(v, H("e0a83a"))
    pc = Piece(36, 30)
    pc.layer(lambda t: (t.ellipse(pc.ox - 1, pc.oy - 10, 16, 10, None, shade_ramp=R(c)),
                        t.ellipse(pc.ox - 4, pc.oy - 17, 11, 8, None, shade_ramp=R(C.shade(c, 0.1)))))
    return pc


def velvet_chair(v):
    c = H("8a2a4a")
    pc = Piece(32, 44)
    r = R(c)

    def f(t):
        for (u, vv) in ((-2, -2), (-16, -2), (-2, -14)):
            pc.leg(t, u, vv, 0, 5, R(C.P["brass"]), 0.8)
        pc.box(t, -18, 0, -16, 0, 5, 15, r)
        pc.box(t, -18, 0, -20, -15, 5, 34, r)
        t.ellipse(*pc.p(-9, -18, 34), 9, 4, r[1])
    pc.layer(f)
    pc.layer(lambda t: pc.box(t, -16, -2, -15, -2, 14, 17, r, top=r[3]))
    return pc


def picnic_blanket(v):
    pc = Piece(72, 40)

    def f(t):
        p = pc.p
        t.poly([p(0, 0, 0), p(-34, 0, 0), p(-34, -34, 0), p(0, -34, 0)], H("f4ecdc"))
        for i in range(0, 34, 8):
            t.poly([p(-i, 0, 0), p(-i - 4, 0, 0), p(-i - 4, -34, 0), p(-i, -34, 0)], H("d8504a", 220))
            t.poly([p(0, -i, 0), p(-34, -i, 0), p(-34, -i - 4, 0), p(0, -i - 4, 0)], H("d8504a", 180))
    pc.layer(f)
    return pc


def patio_table(v):
    pc = Piece(44, 40)
    iron = v == "iron"
    r = R(C.P["iron"] if iron else H("b8804a"))
    pc.layer(lambda t: (pc.cylinder(t, -9, -9, 1.0, 0, 28, r), pc.cylinder(t, -9, -9, 4, 0, 1, r)))
    pc.layer(lambda t: pc.cylinder(t, -9, -9, 12, 28, 30, r, top=R(H("f4f0ea"))[1] if iron else None))
    return pc


def patio_chair(v):
    pc = Piece(26, 38)
    iron = v == "iron"
    r = R(C.P["iron"] if iron else H("b8804a"))

    def f(t):
        for (u, vv) in ((-2, -2), (-12, -2), (-2, -12), (-12, -12)):
            pc.leg(t, u, vv, 0, 13, r, 0.7)
        pc.slab(t, -7, -7, 6, 6, 15, 2, r)
        pc.box(t, -13, -1, -14, -12, 15, 30, r)
    pc.layer(f)
    if iron:
        for j in range(3):
            x, y = pc.p(-10 + j * 4, -12, 24)
            pc.cv.set(round(x), round(y), r[2])
    return pc


def garden_bench(v):
    pc = Piece(64, 44)
    r = R(H("a0703e"))

    def f(t):
        for u in (-2, -38):
            pc.leg(t, u, -2, 0, 12, R(C.P["iron"]), 1)
            pc.leg(t, u, -12, 0, 26, R(C.P["iron"]), 1)
        for j in range(3):
            pc.box(t, -40, 0, -12 + j * 4, -9 + j * 4, 12, 14, r)
        for j in range(2):
            pc.box(t, -40, 0, -14, -12, 17 + j * 5, 20 + j * 5, r)
    pc.layer(f)
    return pc


def pastry_display(v):
    pc = Piece(48, 58)
    w = R(H("c48a54"))
    g = R(H("dff0f4", 150))

    def f(t):
        pc.box(t, -26, 0, -14, 0, 0, 20, w)
        pc.box(t, -26, 0, -14, 0, 20, 22, w)
    pc.layer(f)

    def glass(t):
        pc.box(t, -25, -1, -13, -1, 22, 44, g, top=H("eaf6fa", 160))
    pc.layer(glass)
    for j, c in enumerate((H("e0a050"), H("f07a8a"), H("f6d77a"))):
        x, y = pc.p(-6 - j * 7, -4, 23)
        pc.cv.ellipse(x, y - 2, 3, 2, c)
    for j, c in enumerate((H("d8904a"), H("fbefd9"))):
        x, y = pc.p(-9 - j * 9, -5, 33)
        pc.cv.ellipse(x, y - 2, 3.5, 2, c)
    pc.layer(lambda t: pc.slab(t, -13, -7, 13, 7, 45, 1, w))
    return pc


def bookshelf(v):
    pc = Piece(48, 104)
    w = R(wood_for(v))

    def f(t):
        pc.box(t, -30, 0, -10, 0, 0, 92, w)
    pc.layer(f)
    cols = [H("c8463c"), H("5a7fb8"), H("7bab5a"), H("e8b54a"), H("b59ad6"), H("f2a7a0"), H("4f8f8a")]
    for shelf in range(5):
        z0 = 4 + shelf * 18
        x0, y0 = pc.p(-28, 0, z0)
        x1, y1 = pc.p(-2, 0, z0)
        # the shelf's dark inside on the lit face
        pc.cv.poly([pc.p(-28, 0, z0), pc.p(-2, 0, z0), pc.p(-2, 0, z0 + 15), pc.p(-28, 0, z0 + 15)], w[0])
        u = -27
        j = shelf * 3
        while u < -3:
            bw = 2 + (j * 7) % 3
            hgt = 10 + (j * 5) % 5
            c = cols[j % len(cols)]
            pc.cv.poly([pc.p(u, 0, z0), pc.p(u + bw, 0, z0), pc.p(u + bw, 0, z0 + hgt), pc.p(u, 0, z0 + hgt)], c)
            pc.cv.poly([pc.p(u, 0, z0 + hgt - 3), pc.p(u + bw, 0, z0 + hgt - 3), pc.p(u + bw, 0, z0 + hgt - 2), pc.p(u, 0, z0 + hgt - 2)], C.shade(c, 0.4))
            u += bw + 0.5
            j += 1
    return pc


def reading_lamp(v):
    pc = Piece(24, 60)
    pc.layer(lambda t: (pc.cylinder(t, -5, -5, 4, 0, 2, R(C.P["brass"])), pc.cylinder(t, -5, -5, 0.7, 2, 44, R(C.P["brass"]))))
    pc.layer(lambda t: t.poly([(pc.ox - 5, pc.oy - 58), (pc.ox + 5, pc.oy - 58), (pc.ox + 9, pc.oy - 46), (pc.ox - 9, pc.oy - 46)], R(H("f6d77a"))[1]))
    pc.cv.rect(round(pc.ox - 8), round(pc.oy - 47), round(pc.ox + 8), round(pc.oy - 46), H("fff4c0"))
    return pc


def fireplace(v):
    pc = Piece(64, 76)
    s = R(H("b8a898"))

    def f(t):
        pc.box(t, -40, 0, -12, 0, 0, 60, s)
        pc.box(t, -44, 2, -14, 2, 60, 64, R(H("7a4a2e")))
    pc.layer(f)
    pc.cv.poly([pc.p(-30, 0, 4), pc.p(-10, 0, 4), pc.p(-10, 0, 30), pc.p(-20, 0, 38), pc.p(-30, 0, 30)], H("2a1c20"))
    x, y = pc.p(-20, 0, 10)
    pc.cv.ellipse(x, y - 2, 6, 6, H("f08a3a"))
    pc.cv.ellipse(x, y - 1, 3, 4, H("f6d77a"))
    for j in range(5):
        xx, yy = pc.p(-38 + j * 8, 0, 48 - (j % 2) * 4)
        pc.cv.set(round(xx), round(yy), s[0])
    return pc


def tv(v):
    pc = Piece(48, 52)
    w = R(H("9a6a3e"))
    pc.layer(lambda t: pc.box(t, -28, 0, -14, 0, 0, 40, w))
    pc.cv.poly([pc.p(-25, 0, 8), pc.p(-7, 0, 8), pc.p(-7, 0, 34), pc.p(-25, 0, 34)], H("3a4a58"))
    pc.cv.poly([pc.p(-23, 0, 22), pc.p(-15, 0, 32), pc.p(-13, 0, 32), pc.p(-21, 0, 22)], H("8cc3e0"))
    for j in range(2):
        x, y = pc.p(-4, 0, 14 + j * 8)
        pc.cv.set(round(x), round(y), C.P["brass"])
    return pc


def side_table(v):
    pc = Piece(28, 32)
    w = R(wood_for(v, H("c48a54")))
    pc.layer(lambda t: ([pc.leg(t, u, vv, 0, 24, w, 0.8) for (u, vv) in ((-2, -2), (-12, -2), (-2, -12))], pc.slab(t, -7, -7, 7, 7, 26, 2, w)))
    return pc


# ------------------------------------------------------------ fixtures
def counter(v):
    pc = Piece(160, 84)
    top = {"oak": H("c48a54"), "walnut": H("7a4a2e"), "mint": H("9fd6b8")}.get(v, H("c48a54"))
    r = R(top)

    def f(t):
        pc.box(t, -96, 0, -22, 0, 0, 38, r)
        pc.box(t, -98, 2, -24, 2, 38, 42, R(C.P["cream"]) if v == "mint" else R(C.shade(top, 0.2)))
    pc.layer(f)
    for j in range(6):
        x0, y0 = pc.p(-92 + j * 15, 0, 6)
        x1, y1 = pc.p(-80 + j * 15, 0, 32)
        pc.cv.poly([pc.p(-92 + j * 15, 0, 6), pc.p(-80 + j * 15, 0, 6), pc.p(-80 + j * 15, 0, 32), pc.p(-92 + j * 15, 0, 32)], r[2])
        pc.cv.poly([pc.p(-91 + j * 15, 0, 7), pc.p(-81 + j * 15, 0, 7), pc.p(-81 + j * 15, 0, 31), pc.p(-91 + j * 15, 0, 31)], r[1])
    return pc


def coffee_machine(v):
    body = {"copper": H("c87a4a"), "cream": H("f4e6cc"), "mint": H("9fd6b8")}.get(v, H("c87a4a"))
    pc = Piece(44, 52)
    r = R(body)
    pc.layer(lambda t: (pc.box(t, -24, 0, -16, 0, 0, 30, r), pc.box(t, -22, -2, -16, -6, 30, 40, r)))
    pc.layer(lambda t: pc.cylinder(t, -12, -11, 3, 40, 44, R(C.P["silver"])))
    x, y = pc.p(-12, 0, 18)
    pc.cv.ellipse(x, y - 6, 4, 4, H("f8f0e0"))
    pc.cv.set(round(x), round(y - 8), C.P["red"])
    pc.cv.rect(round(x) - 5, round(y) - 1, round(x) + 5, round(y) + 1, C.P["silver"])
    pc.layer(lambda t: t.rect(round(x) - 2, round(y) + 1, round(x) + 2, round(y) + 5, C.P["white"]))
    return pc


def stove(v):
    body = {"black": H("3a3640"), "cream": H("f4e6cc")}.get(v, H("3a3640"))
    pc = Piece(56, 56)
    r = R(body)
    pc.layer(lambda t: pc.box(t, -30, 0, -24, 0, 0, 36, r))
    for (u, vv) in ((-8, -6), (-22, -6), (-8, -18), (-22, -18)):
        x, y = pc.p(u, vv, 36)
        pc.cv.ellipse(x, y, 5, 2.5, H("2a2428"))
        pc.cv.ellipse(x, y, 3, 1.4, H("5a5058"))
    pc.cv.poly([pc.p(-26, 0, 6), pc.p(-4, 0, 6), pc.p(-4, 0, 24), pc.p(-26, 0, 24)], C.shade(body, -0.3))
    pc.cv.poly([pc.p(-24, 0, 20), pc.p(-6, 0, 20), pc.p(-6, 0, 22), pc.p(-24, 0, 22)], C.P["brass"])
    return pc


def menu_board(v):
    board = {"black": H("2f3034"), "green": H("2f4a3e")}.get(v, H("2f3034"))
    pc = Piece(40, 64)
    w = R(H("9a6a3e"))

    def f(t):
        x, y = pc.ox, pc.oy
        t.line(x - 10, y, x - 6, y - 50, w[1])
        t.line(x + 10, y, x + 6, y - 50, w[1])
        t.line(x - 9, y, x - 5, y - 50, w[1])
        t.line(x + 9, y, x + 5, y - 50, w[1])
        t.rect(x - 15, y - 58, x + 15, y - 22, w[1])
        t.rect(x - 13, y - 56, x + 13, y - 24, board)
    pc.layer(f)
    x, y = pc.ox, pc.oy
    for j in range(4):
        pc.cv.line(x - 10, y - 51 + j * 7, x + (4 if j % 2 else 8), y - 51 + j * 7, H("f4f0ea"))
    pc.cv.set(round(x + 9), round(y - 30), C.P["rose"])
    return pc


def sink(v):
    body = {"white": H("f4f0ea"), "blue": H("8cb8d8")}.get(v, H("f4f0ea"))
    pc = Piece(48, 52)
    r = R(body)
    pc.layer(lambda t: pc.box(t, -26, 0, -18, 0, 0, 32, R(H("c48a54"))))
    pc.layer(lambda t: pc.box(t, -25, -1, -17, -1, 32, 36, r))
    pc.cv.poly([pc.p(-22, -4, 36), pc.p(-4, -4, 36), pc.p(-4, -15, 36), pc.p(-22, -15, 36)], R(H("a8c8d8"))[1])
    pc.layer(lambda t: (pc.leg(t, -13, -16, 36, 44, R(C.P["silver"]), 0.8), pc.box(t, -13, -9, -17, -15, 42, 44, R(C.P["silver"]))))
    return pc


def fridge(v):
    body = {"cream": H("f4e6cc"), "mint": H("9fd6b8"), "pink": H("f2b0b8")}.get(v, H("f4e6cc"))
    pc = Piece(44, 84)
    r = R(body)
    pc.layer(lambda t: pc.box(t, -24, 0, -18, 0, 0, 70, r))
    pc.cv.poly([pc.p(-24, 0, 44), pc.p(0, 0, 44), pc.p(0, 0, 45), pc.p(-24, 0, 45)], r[0])
    for z in (30, 58):
        pc.cv.poly([pc.p(-4, 0, z), pc.p(-3, 0, z), pc.p(-3, 0, z + 8), pc.p(-4, 0, z + 8)], C.P["silver"])
    return pc


def cash_register(v):
    body = {"brass": H("d4a84a"), "silver": H("b8bcc4")}.get(v, H("d4a84a"))
    pc = Piece(32, 32)
    r = R(body)
    pc.layer(lambda t: (pc.box(t, -16, 0, -14, 0, 0, 10, r), pc.box(t, -16, -2, -14, -6, 10, 22, r)))
    x, y = pc.p(-9, -6, 18)
    pc.cv.rect(round(x) - 4, round(y) - 3, round(x) + 4, round(y), H("3a4a3a"))
    pc.cv.set(round(x) - 2, round(y) - 2, H("9fe0a0"))
    pc.cv.set(round(x), round(y) - 2, H("9fe0a0"))
    for j in range(3):
        xx, yy = pc.p(-12 + j * 4, -3, 10)
        pc.cv.set(round(xx), round(yy), C.P["cream"])
    return pc


def plant(v):
    pot = {"terracotta": H("c8704a"), "blue": H("5a7fb8")}.get(v, H("c8704a"))
    pc = Piece(28, 48)
    pc.layer(lambda t: pc.cylinder(t, -6, -6, 7, 0, 12, R(pot)))
    pc.layer(lambda t: (t.ellipse(pc.ox, pc.oy - 24, 5, 12, None, shade_ramp=R(H("5a9a5a"))),
                        t.ellipse(pc.ox - 8, pc.oy - 24, 3, 6, None, shade_ramp=R(H("5a9a5a"))),
                        t.ellipse(pc.ox + 7, pc.oy - 28, 3, 5, None, shade_ramp=R(H("5a9a5a")))))
    for (dx, dy) in ((-2, -30), (2, -22), (-1, -16), (1, -34)):
        pc.cv.set(round(pc.ox + dx), round(pc.oy + dy), H("f4f0d0"))
    pc.cv.ellipse(pc.ox, pc.oy - 37, 2, 2, C.P["rose"])
    return pc


def door(v):
    knob = {"brass": H("d4a84a"), "iron": H("4a4a52")}.get(v, H("d4a84a"))
    pc = Piece(40, 96)
    w = R(H("7bab5a"))

    def f(t):
        # a door in the left wall: its face runs along u
        t.poly([pc.p(0, 0, 0), pc.p(-28, 0, 0), pc.p(-28, 0, 80), pc.p(0, 0, 80)], R(H("f4e6cc"))[1])
        t.poly([pc.p(-2, 0, 0), pc.p(-26, 0, 0), pc.p(-26, 0, 76), pc.p(-2, 0, 76)], w[1])
    pc.layer(f)
    pc.cv.poly([pc.p(-6, 0, 44), pc.p(-22, 0, 44), pc.p(-22, 0, 70), pc.p(-6, 0, 70)], H("cfe8f0"))
    pc.cv.line(*pc.p(-14, 0, 44), *pc.p(-14, 0, 70), w[2])
    x, y = pc.p(-5, 0, 38)
    pc.cv.ellipse(x, y, 1.8, 1.8, knob)
    return pc


def window(v):
    frame = {"white": H("f4f0ea"), "green": H("7bab5a")}.get(v, H("f4f0ea"))
    pc = Piece(52, 60)

    def f(t):
        t.poly([pc.p(0, 0, 0), pc.p(0, -44, 0), pc.p(0, -44, 46), pc.p(0, 0, 46)], R(frame)[1])
        t.poly([pc.p(0, -3, 3), pc.p(0, -41, 3), pc.p(0, -41, 43), pc.p(0, -3, 43)], H("a8d8ec"))
    pc.layer(f)
    pc.cv.line(*pc.p(0, -22, 3), *pc.p(0, -22, 43), R(frame)[1])
    pc.cv.line(*pc.p(0, -3, 23), *pc.p(0, -41, 23), R(frame)[1])
    pc.cv.line(*pc.p(0, -8, 30), *pc.p(0, -14, 38), H("eaf6fa"))
    pc.cv.poly([pc.p(0, 1, -2), pc.p(0, -45, -2), pc.p(0, -45, 1), pc.p(0, 1, 1)], R(frame)[0])
    return pc


def areas_sign(v):
    pc = Piece(36, 64)
    w = R(H("9a6a3e"))

    def f(t):
        x, y = pc.ox, pc.oy
        t.rect(x - 1, y - 52, x + 1, y + 1, w[1])
        t.poly([(x - 14, y - 52), (x + 10, y - 52), (x + 15, y - 47), (x + 10, y - 42), (x - 14, y - 42)], w[2])
        t.poly([(x + 14, y - 38), (x - 10, y - 38), (x - 15, y - 33), (x - 10, y - 28), (x + 14, y - 28)], w[2])
    pc.layer(f)
    x, y = pc.ox, pc.oy
    pc.cv.line(x - 10, y - 47, x + 6, y - 47, w[0])
    pc.cv.line(x - 6, y - 33, x + 10, y - 33, w[0])
    pc.cv.ellipse(x - 12, y - 33, 1.5, 1.5, C.P["rose"])
    pc.layer(lambda t: (t.ellipse(x - 5, y - 2, 5, 2.5, None, shade_ramp=R(C.P["leaf"])), t.ellipse(x + 5, y - 2, 4, 2, None, shade_ramp=R(C.P["leaf"]))))
    return pc


# ------------------------------------------------------------ decorations
def rug(v, paws=False):
    c = {"sunset": H("e58a3a"), "sea": H("4f8faa")}.get(v, H("b59ad6"))
    pc = Piece(96, 52)

    def f(t):
        p = pc.p
        t.poly([p(0, 0), p(-44, 0), p(-44, -44), p(0, -44)], R(c)[1])
        t.poly([p(-4, -4), p(-40, -4), p(-40, -40), p(-4, -40)], R(c)[2])
        t.poly([p(-10, -10), p(-34, -10), p(-34, -34), p(-10, -34)], R(c)[1])
    pc.layer(f)
    if paws:
        for (u, vv) in ((-14, -14), (-28, -20), (-20, -32), (-34, -34)):
            x, y = pc.p(u, vv)
            pc.cv.ellipse(x, y, 3, 1.6, R(c)[0])
            for dx in (-3, 0, 3):
                pc.cv.set(round(x + dx), round(y - 2), R(c)[0])
    else:
        for k in range(0, 44, 6):
            x, y = pc.p(-k, -22)
            pc.cv.set(round(x), round(y), C.P["cream"])
    return pc


def potted_fern(v):
    pc = Piece(32, 44)
    pc.layer(lambda t: pc.cylinder(t, -6, -6, 7, 0, 11, R(C.P["terracotta"])))
    for j in range(7):
        a = math.radians(-160 + j * 23)
        pc.layer(lambda t, a=a: t.ellipse(pc.ox + math.cos(a) * 8, pc.oy - 20 + math.sin(a) * 9, 3, 6, None, shade_ramp=R(H("5aaa5a"))))
    return pc


def hanging_ivy(v):
    pc = Piece(40, 40)
    pc.cv.line(4, 4, 36, 4, C.P["walnut"])
    for j in range(6):
        for k in range(3 + (j * 5) % 4):
            pc.layer(lambda t, j=j, k=k: t.ellipse(6 + j * 6 + (k % 2) * 2, 7 + k * 6, 2.6, 2.2, None, shade_ramp=R(H("5aaa5a"))))
    return pc


def string_lights(v):
    pc = Piece(64, 24)
    cols = [H("f6d77a"), H("f2a7a0"), H("9fd6b8"), H("b59ad6")]
    for x in range(2, 62):
        y = 4 + math.sin((x - 2) / 60 * math.pi) * 8
        pc.cv.set(x, round(y), C.P["ink"])
    for j in range(8):
        x = 5 + j * 7.5
        y = 4 + math.sin((x - 2) / 60 * math.pi) * 8
        pc.layer(lambda t, x=x, y=y, j=j: t.ellipse(x, y + 3, 1.8, 2.4, cols[j % 4]))
    return pc


def wall_clock(v):
    pc = Piece(48, 48)
    pc.layer(lambda t: (t.ellipse(24, 24, 20, 20, None, shade_ramp=R(C.P["walnut"])), t.ellipse(24, 24, 16, 16, C.P["cream"])))
    for j in range(12):
        a = j * math.pi / 6
        pc.cv.set(round(24 + math.cos(a) * 13), round(24 + math.sin(a) * 13), C.P["ink"])
    pc.cv.line(24, 24, 24, 13, C.P["ink"])
    pc.cv.line(24, 24, 31, 27, C.P["ink"])
    return pc


def framed_meadow(v):
    sky = H("8cc3e0") if v == "summer" else H("f0c890")
    field = H("7bab5a") if v == "summer" else H("d8843a")
    pc = Piece(40, 32)
    pc.layer(lambda t: (t.rect(2, 2, 38, 30, R(C.P["oak"])[1]), t.rect(5, 5, 35, 27, sky), t.ellipse(20, 30, 22, 10, field)))
    pc.cv.ellipse(29, 11, 3, 3, H("fff4c0"))
    for (x, y) in ((10, 22), (16, 24), (24, 23)):
        pc.cv.set(x, y, C.P["rose"])
    return pc


def bunting(v):
    pc = Piece(64, 24)
    cols = [H("e07a86"), H("f6d77a"), H("9fd6b8"), H("8cc3e0")]
    for x in range(2, 62):
        pc.cv.set(x, round(3 + math.sin((x - 2) / 60 * math.pi) * 4), C.P["ink"])
    for j in range(7):
        x = 4 + j * 8.5
        y = 3 + math.sin((x - 2) / 60 * math.pi) * 4
        pc.layer(lambda t, x=x, y=y, j=j: t.poly([(x, y), (x + 7, y), (x + 3.5, y + 9)], cols[j % 4]))
    return pc


def candle_trio(v):
    pc = Piece(28, 28)
    for j, (dx, h) in enumerate(((-7, 10), (0, 16), (7, 7))):
        pc.layer(lambda t, dx=dx, h=h: t.rect(pc.ox + dx - 2, pc.oy - h, pc.ox + dx + 2, pc.oy, R(C.P["cream"])[1 + (j == 1)]))
        pc.cv.ellipse(pc.ox + dx, pc.oy - h - 3, 1.4, 2.4, H("f6b040"))
        pc.cv.set(round(pc.ox + dx), round(pc.oy - h - 3), H("fff4c0"))
    return pc


def teacup_stack(v):
    pc = Piece(28, 30)
    cols = [H("f2a7a0"), H("9fd6b8"), H("fbefd9"), H("8cc3e0")]
    for j in range(4):
        pc.layer(lambda t, j=j: (t.ellipse(pc.ox, pc.oy - 2 - j * 6, 10, 2.5, R(cols[j])[0]), t.rect(pc.ox - 6, pc.oy - 8 - j * 6, pc.ox + 6, pc.oy - 3 - j * 6, R(cols[j])[1])))
    return pc


def flower_vase(v):
    c = {"blue": H("6a9ac8"), "pink": H("f2b0b8"), "yellow": H("f6d060")}.get(v, H("6a9ac8"))
    pc = Piece(28, 36)
    pc.layer(lambda t: (t.ellipse(pc.ox, pc.oy - 7, 6, 7, None, shade_ramp=R(c)), t.rect(pc.ox - 3, pc.oy - 16, pc.ox + 3, pc.oy - 12, R(c)[1])))
    for (dx, dy, fc) in ((-5, -24, H("e07a86")), (0, -28, H("f6d77a")), (5, -23, H("fbefd9")), (-1, -20, H("b59ad6"))):
        pc.cv.line(pc.ox, pc.oy - 15, pc.ox + dx, pc.oy + dy, C.P["moss"])
        pc.layer(lambda t, dx=dx, dy=dy, fc=fc: t.ellipse(pc.ox + dx, pc.oy + dy, 2.5, 2.5, fc))
    return pc


def book_stack(v):
    pc = Piece(28, 24)
    cols = [H("c8463c"), H("5a7fb8"), H("7bab5a"), H("e8b54a")]
    for j in range(4):
        pc.layer(lambda t, j=j: t.rect(pc.ox - 10 + (j % 2) * 2, pc.oy - 4 - j * 4, pc.ox + 8 + (j % 2) * 2 - (j == 3) * 3, pc.oy - j * 4, R(cols[j])[1]))
        pc.cv.line(pc.ox - 8 + (j % 2) * 2, pc.oy - 2 - j * 4, pc.ox + 6, pc.oy - 2 - j * 4, C.P["cream"])
    return pc


def mushroom_lamp(v):
    pc = Piece(28, 36)
    pc.layer(lambda t: t.rect(pc.ox - 3, pc.oy - 16, pc.ox + 3, pc.oy, R(H("f4e8d8"))[1]))
    pc.layer(lambda t: t.ellipse(pc.ox, pc.oy - 18, 12, 8, None, shade_ramp=R(H("e0604a"))))
    for (dx, dy) in ((-5, -21), (3, -23), (6, -17), (-1, -16)):
        pc.cv.ellipse(pc.ox + dx, pc.oy + dy, 1.4, 1.2, H("fff4e0"))
    return pc


def moon_mobile(v):
    pc = Piece(40, 44)
    pc.cv.line(6, 4, 34, 4, C.P["walnut"])
    for (x, l, kind) in ((9, 14, "star"), (20, 24, "moon"), (31, 12, "star")):
        pc.cv.line(x, 4, x, 4 + l, C.P["ink"])
        if kind == "moon":
            pc.layer(lambda t, x=x, l=l: t.ellipse(x, 4 + l + 6, 6, 6, H("f6e8a0")))
            pc.cv.ellipse(x + 3, 4 + l + 5, 4.5, 5, (0, 0, 0, 0)) if False else None
            for yy in range(4 + l, 4 + l + 13):
                for xx in range(x, x + 7):
                    if (xx - x - 3) ** 2 + (yy - 4 - l - 5) ** 2 < 20:
                        pc.cv.px[yy * pc.cv.w + xx] = (0, 0, 0, 0)
        else:
            pts = [(x + math.cos(-math.pi / 2 + j * math.pi / 5) * (4 if j % 2 == 0 else 1.8), 4 + l + 4 + math.sin(-math.pi / 2 + j * math.pi / 5) * (4 if j % 2 == 0 else 1.8)) for j in range(10)]
            pc.layer(lambda t, pts=pts: t.poly(pts, H("f6d77a")))
    return pc


def star_lantern(v):
    pc = Piece(24, 60)
    pc.layer(lambda t: (t.rect(pc.ox - 1, pc.oy - 40, pc.ox + 1, pc.oy, R(C.P["iron"])[1]), t.rect(pc.ox - 5, pc.oy - 2, pc.ox + 5, pc.oy, C.P["iron"])))
    pts = [(pc.ox + math.cos(-math.pi / 2 + j * math.pi / 5) * (9 if j % 2 == 0 else 4), pc.oy - 48 + math.sin(-math.pi / 2 + j * math.pi / 5) * (9 if j % 2 == 0 else 4)) for j in range(10)]
    pc.layer(lambda t: t.poly(pts, R(H("f6d77a"))[2]))
    pc.cv.ellipse(pc.ox, pc.oy - 48, 2, 2, H("fffaf0"))
    return pc


def stepping_stones(v):
    pc = Piece(72, 40)
    for (u, vv, r) in ((-6, -6, 6), (-22, -14, 7), (-34, -30, 6), (-16, -34, 5)):
        pc.layer(lambda t, u=u, vv=vv, r=r: t.ellipse(*pc.p(u, vv), r * 1.4, r * 0.7, None, shade_ramp=R(C.P["stone"])))
    return pc


def fence(v):
    pc = Piece(56, 48)
    w = R(H("f4ecdc"))

    def f(t):
        for j in range(5):
            u = -2 - j * 8
            t.poly([pc.p(u, 0, 0), pc.p(u - 5, 0, 0), pc.p(u - 5, 0, 30), pc.p(u - 2.5, 0, 34), pc.p(u, 0, 30)], w[1])
        t.poly([pc.p(0, 0, 10), pc.p(-40, 0, 10), pc.p(-40, 0, 13), pc.p(0, 0, 13)], w[0])
        t.poly([pc.p(0, 0, 22), pc.p(-40, 0, 22), pc.p(-40, 0, 25), pc.p(0, 0, 25)], w[0])
    pc.layer(f)
    return pc


def garden_arch(v):
    pc = Piece(64, 88)
    w = R(H("f4ecdc"))

    def f(t):
        for u in (-2, -36):
            pc.leg(t, u, -4, 0, 60, w, 1.5)
        for j in range(19):
            a = math.pi * j / 18
            x, y = pc.p(-19 - math.cos(a) * 17, -4, 60 + math.sin(a) * 12)
            t.rect(round(x) - 1, round(y) - 1, round(x) + 2, round(y) + 2, w[1])
    pc.layer(f)
    for j in range(16):
        a = math.pi * j / 15
        x, y = pc.p(-19 - math.cos(a) * 17, -4, 58 + math.sin(a) * 12)
        pc.layer(lambda t, x=x, y=y, j=j: t.ellipse(x, y, 2.4, 2, C.P["leaf"] if j % 3 else C.P["rose"]))
    return pc


def bird_bath(v):
    pc = Piece(36, 40)
    s = R(C.P["stone"])
    pc.layer(lambda t: (pc.cylinder(t, -6, -6, 4, 0, 3, s), pc.cylinder(t, -6, -6, 1.6, 3, 20, s)))
    pc.layer(lambda t: pc.cylinder(t, -6, -6, 10, 20, 24, s, top=H("8cc3e0")))
    return pc


def hedgehog_statue(v):
    pc = Piece(32, 28)
    s = R(C.P["stone"])
    pc.layer(lambda t: (t.ellipse(pc.ox + 2, pc.oy - 9, 11, 8, None, shade_ramp=R(H("8a8078"))),
                        t.ellipse(pc.ox - 9, pc.oy - 6, 5, 4, None, shade_ramp=s)))
    for j in range(6):
        pc.cv.set(round(pc.ox - 4 + j * 3), round(pc.oy - 15 + (j % 2)), s[0])
    pc.cv.set(round(pc.ox - 10), round(pc.oy - 7), C.P["ink"])
    pc.cv.set(round(pc.ox - 14), round(pc.oy - 5), C.P["ink"])
    return pc


def sunflower_pot(v):
    pc = Piece(28, 56)
    pc.layer(lambda t: pc.cylinder(t, -6, -6, 6, 0, 10, R(C.P["terracotta"])))
    pc.layer(lambda t: (t.line(pc.ox, pc.oy - 10, pc.ox, pc.oy - 40, C.P["moss"]), t.ellipse(pc.ox + 4, pc.oy - 24, 4, 2, C.P["leaf"])))
    pc.layer(lambda t: ([t.ellipse(pc.ox + math.cos(j * math.pi / 5) * 6, pc.oy - 44 + math.sin(j * math.pi / 5) * 6, 2.6, 2.6, H("f6c83a")) for j in range(10)],
                        t.ellipse(pc.ox, pc.oy - 44, 4, 4, H("7a4a2e"))))
    return pc


def wildflower(v):
    pc = Piece(32, 24)
    cols = [H("f29aaa"), H("f6d77a"), H("b59ad6"), H("fbefd9")]
    for j in range(6):
        x = pc.ox - 11 + j * 4.4
        y = pc.oy - 6 - (j * 7) % 9
        pc.cv.line(x, pc.oy - 1, x, y, C.P["moss"])
        pc.layer(lambda t, x=x, y=y, j=j: t.ellipse(x, y, 1.8, 1.8, cols[j % 4]))
    return pc


def water_lily(v):
    pc = Piece(32, 20)
    pc.layer(lambda t: t.ellipse(pc.ox, pc.oy - 6, 12, 5, None, shade_ramp=R(C.P["leaf"])))
    pc.layer(lambda t: ([t.ellipse(pc.ox + dx, pc.oy - 9, 2.2, 3, H("f8d0dc")) for dx in (-3, 0, 3)], t.ellipse(pc.ox, pc.oy - 8, 1.2, 1.2, H("f6d77a"))))
    return pc


# ------------------------------------------------------------ placed gifts
def tiny_teacup(v):
    pc = Piece(16, 14)
    pc.layer(lambda t: (t.ellipse(pc.ox, pc.oy - 1.5, 6, 1.8, R(C.P["cream"])[0]), t.rect(pc.ox - 3, pc.oy - 7, pc.ox + 3, pc.oy - 2, R(C.P["white"])[1]),
                        t.ellipse(pc.ox + 4, pc.oy - 5, 1.6, 1.6, R(C.P["white"])[0])))
    return pc


def moon_lantern(v):
    pc = Piece(24, 48)
    pc.layer(lambda t: (t.rect(pc.ox - 1, pc.oy - 26, pc.ox + 1, pc.oy, C.P["iron"]),
                        t.rect(pc.ox - 7, pc.oy - 44, pc.ox + 7, pc.oy - 26, R(C.P["iron"])[1]), t.rect(pc.ox - 5, pc.oy - 42, pc.ox + 5, pc.oy - 28, H("f6e8a0"))))
    pc.cv.ellipse(pc.ox, pc.oy - 35, 3, 3, H("fffaf0"))
    return pc


def herb_bundle(v):
    pc = Piece(24, 36)
    for j, c in enumerate((H("5aaa5a"), H("7bab5a"), H("9a7ad0"))):
        pc.layer(lambda t, j=j, c=c: t.ellipse(6 + j * 6, 22 + (j % 2) * 2, 4, 9, None, shade_ramp=R(c)))
    pc.layer(lambda t: t.rect(8, 8, 16, 11, C.P["oak"]))
    pc.cv.line(12, 2, 12, 8, C.P["ink"])
    return pc


def preferred_corner(v):
    pc = Piece(48, 28)
    pc.layer(lambda t: pc.slab(t, -10, -10, 10, 10, 4, 4, R(H("7bab5a"))))
    pc.layer(lambda t: t.ellipse(pc.ox, pc.oy - 12, 7, 3.5, None, shade_ramp=R(H("f6d77a"))))
    return pc


RECIPES = {
    "cafe_table": cafe_table, "cafe_chair": cafe_chair, "counter_stool": counter_stool,
    "sofa": lambda v: sofa(v), "chesterfield_set": lambda v: sofa(v, 3, H("7a3a2a"), buttons=True),
    "sofa_set_1": lambda v: sofa(v, 1, H("e8b54a")), "sofa_set_2": lambda v: sofa(v, 2, H("5a7fb8")),
    "sofa_set_3": lambda v: sofa(v, 3, H("9fd6b8")), "rocking_chair": rocking_chair, "piano": piano,
    "cosy_beanbag_chair": beanbag, "velvet_chair": velvet_chair, "picnic_blanket": picnic_blanket,
    "patio_table_wood": lambda v: patio_table("wood"), "patio_table_iron": lambda v: patio_table("iron"),
    "patio_chair_wood": lambda v: patio_chair("wood"), "patio_chair_iron": lambda v: patio_chair("iron"),
    "garden_bench": garden_bench, "pastry_display": pastry_display, "bookshelf": bookshelf,
    "reading_lamp": reading_lamp, "fireplace": fireplace, "tv": tv, "side_table": side_table,
    "counter": counter, "coffee_machine": coffee_machine,
    "stove": stove, "menu_board": menu_board, "sink": sink, "fridge": fridge, "cash_register": cash_register,
    "plant": plant, "door": door, "window": window,
    "woven_rug": rug, "paw_print_rug": lambda v: rug("rose", paws=True), "potted_fern": potted_fern,
    "hanging_ivy": hanging_ivy, "string_lights": string_lights, "wall_clock": wall_clock,
    "framed_meadow": framed_meadow, "bunting": bunting, "candle_trio": candle_trio,
    "teacup_stack": teacup_stack, "flower_vase": flower_vase, "book_stack": book_stack,
    "mushroom_lamp": mushroom_lamp, "moon_mobile": moon_mobile, "star_lantern": star_lantern,
    "stepping_stones": stepping_stones, "fence_2": fence, "garden_arch": garden_arch, "bird_bath": bird_bath,
    "hedgehog_statue": hedgehog_statue, "sunflower_pot": sunflower_pot, "wildflower": wildflower,
    "water_lily": water_lily,
    "nim_tiny_teacup": tiny_teacup, "vesper_moon_lantern": moon_lantern, "rue_herb_bundle": herb_bundle,
    "twiggy_preferred_corner": preferred_corner,
}


def bistro_set(v):
    table = cafe_table("oak").final()
    chair = cafe_chair("oak").final()
    pc = Piece(72, 56)
    ox, oy = int(pc.ox), int(pc.oy)
    pc.cv.blit(chair, ox - 30 - chair.w // 2, oy - 10 - chair.h + 1)
    pc.cv.blit(table, ox - table.w // 2, oy - 4 - table.h + 1)
    m = chair.mirrored()
    pc.cv.blit(m, ox + 26 - m.w // 2, oy - m.h + 1)
    return pc


RECIPES["bistro_set"] = bistro_set
AREAS_SIGN_PATH = "assets/sprites/furniture/areas_sign.png"


def _variant(item_id, path):
    name = path.rsplit("/", 1)[-1][:-4]
    return name[len(item_id) + 1:] if name.startswith(item_id + "_") else ""


def build(reg, data):
    records = [("furniture", r) for r in data["furniture"]["furniture"]]
    records += [("decor", r) for r in data["decorations"]["decorations"]]
    # placed gifts: their icons are the items recipe's, drawn in the hand
    records += [("decor", dict(r, icon=None)) for r in data["lore_items"]["lore_items"] if r.get("sprite")]
    for group, rec in records:
        iid = rec["id"]
        if rec.get("effect") in ("wall_skin", "floor_skin"):
            continue
        fn = RECIPES.get(iid)
        if fn is None:
            continue
        sprites = rec.get("sprites") or ([rec["sprite"]] if rec.get("sprite") else [])
        icons_ = rec.get("icons") or ([rec["icon"]] if rec.get("icon") else [])
        for i, path in enumerate(sprites):
            piece = fn(_variant(iid, path))
            cv = piece.final(tight=rec.get("placement") == "wall")
            reg.add(path, cv, group)
            if i == 0 and iid in seats.SEATS:
                tree = seats.scene(iid, path, cv.w, piece.origin_in_final())
                reg.add_text(seats.scene_path(iid), seats.scene_text(tree))
            if i < len(icons_):
                reg.add(icons_[i], fit_icon(cv), "icons_" + group)
    reg.add(AREAS_SIGN_PATH, areas_sign("").final(), "furniture")
