"""The reading nook's bookshelf in its four looks, and the books guests leave lying about.

The shelf stands with its back to the right-hand wall, its shelves on the lit face that
turns down-left, as the room's own bookshelf does. Its tidy look and the three messy
stages share one case and one picture size, so the stage pictures' opaque areas line up
(the nook shifts a stage picture by their centres and bottom edges): only the books
change, thinning out into gaps, leaning, lying flat and, at the worst, left open on top.
The loose books lie on the floor, each a different one. Books take the six spine colours
of `SPINES`, from the named palette.
"""
from . import colour as C
from .iso import Piece

HX = C.hexc
R = C.ramp

BOOKS_DIR = "assets/sprites/books"
SPINES = [C.P["red"], C.P["blue"], C.P["leaf"], C.P["honey"], C.P["lilac"], C.P["teal"]]
PAGES = HX("fbefd9")
CASE = HX("8a5a3a")
CASE_L, CASE_D, CASE_H = 118, 16, 122
SHELVES = [6, 36, 66, 96]          # the boards' tops: each row of books stands on one
ROW_H = 26                         # room for books between one board and the next


def _book_row(row):
    """The books of one row, left (far) to right (near): (u0, width, height, spine)."""
    out = []
    u = -CASE_L + 5
    k = row * 5
    while u < -6:
        width = 3 + (k * 7 + row) % 3
        if u + width > -5:
            break
        height = 17 + (k * 5 + row * 3) % 8
        out.append((u, width, height, SPINES[(k * 5 + row) % 6]))
        u += width + (1 if k % 4 == 3 else 0)
        k += 1
    return out


# The order books leave the shelf as the nook fills with mess, and which ones lean or lie.
def _gone(row, j, stage):
    h = (row * 31 + j * 17) % 23
    return stage >= 1 and h < (0, 4, 9, 14)[stage]


def bookshelf(stage):
    """stage 0 is the tidy shelf; 1 to 3 grow messier."""
    pc = Piece(CASE_L + CASE_D + 20, CASE_H + 80)
    wood = R(CASE)
    p = pc.p
    L, D, H = CASE_L, CASE_D, CASE_H

    def case(t):
        pc.box(t, -L, 0, -D, 0, 0, H, wood)
        pc.box(t, -L - 2, 2, -D - 1, 2, H, H + 4, wood)
    pc.layer(case)
    back = C.shade(CASE, -0.45)
    for z in SHELVES:
        # the dark inside of each row, then its board's lit front edge
        pc.cv.poly([p(-L + 4, 0, z), p(-4, 0, z), p(-4, 0, z + ROW_H), p(-L + 4, 0, z + ROW_H)], back)
    for z in SHELVES + [H - 0.5]:
        pc.cv.poly([p(-L + 3, 0, z - 3), p(-3, 0, z - 3), p(-3, 0, z), p(-L + 3, 0, z)], wood[2])
        pc.cv.poly([p(-L + 3, 0, z - 3), p(-3, 0, z - 3), p(-3, 0, z - 2), p(-L + 3, 0, z - 2)], wood[3])
    for row, z in enumerate(SHELVES):
        flat = []
        for j, (u, w, h, c) in enumerate(_book_row(row)):
            if _gone(row, j, stage):
                if stage >= 2 and (row + j) % 5 == 0:
                    flat.append((u, c))
                continue
            lean = 0
            if stage >= 1 and j > 0 and _gone(row, j - 1, stage) and (row + j) % 2 == 0:
                lean = -min(6, 2 + stage * 2)   # leaning back into the gap beside it
            r = R(c)
            pc.cv.poly([p(u, 0, z), p(u + w, 0, z), p(u + w + lean, 0, z + h), p(u + lean, 0, z + h)], r[1])
            pc.cv.poly([p(u, 0, z), p(u + 1, 0, z), p(u + 1 + lean, 0, z + h), p(u + lean, 0, z + h)], r[2])
            for zz in (z + 3, z + h - 3):
                f = (zz - z) / float(h)
                pc.cv.poly([p(u + lean * f, 0, zz), p(u + w + lean * f, 0, zz), p(u + w + lean * f, 0, zz + 1),
                            p(u + lean * f, 0, zz + 1)], C.P["brass"] if (j + row) % 3 == 0 else r[3])
        for k, (u, c) in enumerate(flat[:2]):
            # a book laid down in a gap, its pages toward us
            r = R(c)
            pc.cv.poly([p(u - 2, 0, z + k * 4), p(u + 14, 0, z + k * 4), p(u + 14, 0, z + k * 4 + 4), p(u - 2, 0, z + k * 4 + 4)], r[1])
            pc.cv.poly([p(u - 1, 0, z + k * 4 + 1), p(u + 13, 0, z + k * 4 + 1), p(u + 13, 0, z + k * 4 + 3), p(u - 1, 0, z + k * 4 + 3)], PAGES)
    # on top: a plant in a pot, and at the worst a book left open
    pc.layer(lambda t: pc.cylinder(t, -20, -8, 4, H + 4, H + 11, R(C.P["terracotta"])))
    leaf = R(C.P["leaf"])
    x, y = p(-20, -8, H + 12)
    pc.layer(lambda t: (t.ellipse(x - 3, y - 3, 4, 3, None, shade_ramp=leaf), t.ellipse(x + 3, y - 4, 4, 3, None, shade_ramp=leaf),
                        t.ellipse(x, y - 7, 3.5, 3, None, shade_ramp=leaf)))
    if stage == 3:
        def open_book(t):
            u0, v0, z = -70, -9, H + 4
            t.poly([p(u0, v0 - 5, z), p(u0 + 12, v0 - 5, z), p(u0 + 12, v0, z + 2), p(u0, v0, z + 2)], R(PAGES)[2])
            t.poly([p(u0, v0, z + 2), p(u0 + 12, v0, z + 2), p(u0 + 12, v0 + 5, z), p(u0, v0 + 5, z)], R(PAGES)[1])
        pc.layer(open_book)
        for k in range(3):
            x0, y0 = p(-67 + k * 3, -12, H + 4.5 + k * 0.3)
            pc.cv.set(round(x0), round(y0), C.shade(PAGES, -0.35))
    return pc


def loose_book(kind):
    """A book lying on the floor: closed, open face down, open face up, or two stacked."""
    pc = Piece(36, 24)
    p = pc.p
    r = R((C.P["plum"], SPINES[0], SPINES[1], SPINES[2], SPINES[3])[kind])
    if kind in (0, 1):
        pc.layer(lambda t: (pc.box(t, -16, 0, -11, 0, 0, 3, r),))
        pc.cv.poly([p(-15, 0, 0.5), p(-1, 0, 0.5), p(-1, 0, 2.5), p(-15, 0, 2.5)], PAGES)
        pc.cv.poly([p(0, -10, 0.5), p(0, -1, 0.5), p(0, -1, 2.5), p(0, -10, 2.5)], C.shade(PAGES, -0.15))
        x, y = p(-8, -5, 3)
        pc.cv.poly([p(-11, -7, 3), p(-5, -7, 3), p(-5, -3, 3), p(-11, -3, 3)], r[3] if kind else C.P["brass"])
    elif kind == 2:
        # open and face down: a little tent of covers
        def tent(t):
            t.poly([p(-16, -6, 5), p(0, -6, 5), p(0, 0, 0), p(-16, 0, 0)], r[1])
            t.poly([p(-16, -12, 0), p(0, -12, 0), p(0, -6, 5), p(-16, -6, 5)], r[2])
            t.poly([p(0, -12, 0), p(0, -6, 5), p(0, 0, 0)], PAGES)
        pc.layer(tent)
        pc.cv.poly([p(-16, -6, 5), p(0, -6, 5), p(0, -6, 4), p(-16, -6, 4)], r[3])
    elif kind == 3:
        # open and face up, its pages fanned
        def pages(t):
            t.poly([p(-16, -13, 0), p(0, -13, 0), p(0, 0, 0), p(-16, 0, 0)], r[0])
            t.poly([p(-15, -12, 1), p(-1, -12, 1), p(-1, -6.5, 2), p(-15, -6.5, 2)], R(PAGES)[2])
            t.poly([p(-15, -6.5, 2), p(-1, -6.5, 2), p(-1, -1, 1), p(-15, -1, 1)], R(PAGES)[1])
        pc.layer(pages)
        for k in range(4):
            x0, y0 = p(-13 + k * 3, -9, 1.6)
            x1, y1 = p(-13 + k * 3, -4, 1.6)
            pc.cv.line(round(x0), round(y0), round(x0) + 2, round(y0) + 1, C.shade(PAGES, -0.3))
            pc.cv.line(round(x1), round(y1), round(x1) + 2, round(y1) + 1, C.shade(PAGES, -0.3))
    else:
        # two stacked, the top one askew
        other = R(SPINES[5])
        pc.layer(lambda t: pc.box(t, -16, 0, -11, 0, 0, 3, r))
        pc.cv.poly([p(-15, 0, 0.5), p(-1, 0, 0.5), p(-1, 0, 2.5), p(-15, 0, 2.5)], PAGES)
        pc.layer(lambda t: pc.box(t, -14, -1, -12, -2, 3, 6, other))
        pc.cv.poly([p(-13, -2, 3.5), p(-2, -2, 3.5), p(-2, -2, 5.5), p(-13, -2, 5.5)], PAGES)
    return pc


def build(reg, data):
    reg.add("%s/nook_bookshelf.png" % BOOKS_DIR, bookshelf(0).final(), "books")
    for k in (1, 2, 3):
        reg.add("%s/nook_bookshelf_messy_%d.png" % (BOOKS_DIR, k), bookshelf(k).final(), "books")
    reg.add("%s/loose_book.png" % BOOKS_DIR, loose_book(0).final(), "books")
    for k in (1, 2, 3, 4):
        reg.add("%s/loose_book_%d.png" % (BOOKS_DIR, k), loose_book(k).final(), "books")
