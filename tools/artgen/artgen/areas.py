"""The side rooms' own pictures: the reading nook's and the moonlit terrace's walls and
floors, the terrace's night sky, the garden patio's ground and hedge, and each room's door.

Every room picture is a whole 1280 x 720 canvas in the main room's geometry (rooms.py):
the floor diamond from FLOOR_TOP, cut where the canvas ends, and the two back walls on
its upper edges, so a room skin from the shop lines up with the room's own pictures.
The doors stand in the left wall at DOOR (the middle of the threshold), the terrace's
below its low wall.
"""
import math

from . import colour as C
from .canvas import Canvas
from .iso import Piece
from .rooms import (BAYER4, FLOOR_LEFT, FLOOR_RIGHT, FLOOR_TOP, H, W, WALL_H, load_picture, paint_floor, paint_wall,
                    pixel_hash, room_point, wall_base)

HX = C.hexc
R = C.ramp

ROOMS_DIR = "assets/sprites/rooms"
# The door's threshold, in floor units on the left wall's edge (u = 0), and on screen.
DOOR_V = 340
DOOR = room_point(0, DOOR_V)      # (300, 402)
DOOR_HALF = 14                    # half the door leaf's width along the wall
DOOR_HEIGHT = 80
TERRACE_WALL_H = 112
HEDGE_H = 120
RIGHT_SHADE = -0.18               # the right wall turns from the light, as the skins' do
# The patio's soil beds, centres in floor units, and their half size (one plot each).
BEDS = [(178, 64), (250, 64), (322, 64), (394, 64)]
BED_HALF = 26


def _side(c, left):
    return c if left else C.shade(c, RIGHT_SHADE)


def _outline_walls(cv, height, extra=6):
    """A one-pixel outline round the walls' art against what shows behind it (the sky through
    the balustrade, the hedge's top), never below the walls' base, where the floor lies."""
    marks = []
    for x in range(FLOOR_LEFT[0] - 1, FLOOR_RIGHT[0] + 1):
        by = wall_base(min(max(x, FLOOR_LEFT[0]), FLOOR_RIGHT[0] - 1))
        for y in range(max(0, by - height - extra), by + 1):
            if cv.px[y * W + x][3]:
                continue
            for nx, ny in ((x - 1, y), (x + 1, y), (x, y - 1), (x, y + 1)):
                if 0 <= nx < W and 0 <= ny < H and cv.px[ny * W + nx][3] >= 128:
                    marks.append((x, y, C.outline_of(cv.px[ny * W + nx])))
                    break
    for x, y, c in marks:
        cv.px[y * W + x] = c


def _seam(cv, height, c):
    for hh in range(height):
        y = FLOOR_TOP[1] - hh
        if cv.px[y * W + FLOOR_TOP[0]][3]:
            cv.px[y * W + FLOOR_TOP[0]] = c


def _bevel(inside, x, hh, base, light, dark):
    """A raised field lit from the top left: its upper and left rims light, the others dark."""
    if not inside(x - 1, hh) or not inside(x, hh + 1):
        return light
    if not inside(x + 1, hh) or not inside(x, hh - 1):
        return dark
    return base


# ------------------------------------------------------------------ reading nook
NOOK_PAPER = HX("b89bc4")
NOOK_WOOD = HX("7a4a3a")
NOOK_FLOOR = HX("9a6444")


def nook_wall():
    paper = R(NOOK_PAPER)
    wood = R(NOOK_WOOD)
    trim = R(HX("f4ecdc"))
    skirt = R(HX("5a3a40"))
    sprig_leaf = HX("8fb28a")
    wainscot_top = 72
    panel = 40

    def in_panel(x, hh):
        d = abs(x - FLOOR_TOP[0])
        return 16 <= hh < wainscot_top - 6 and 5 <= d % panel

    def colour_at(x, hh, left):
        if hh < 10:
            c = skirt[2] if hh == 9 else skirt[1]
        elif hh < wainscot_top:
            c = _bevel(in_panel, x, hh, wood[1], wood[2], wood[0]) if in_panel(x, hh) else C.shade(wood[1], 0.1)
        elif hh < wainscot_top + 4:
            c = (trim[0], trim[1], trim[1], trim[2])[hh - wainscot_top]
        elif hh >= WALL_H - 6:
            c = trim[2] if hh >= WALL_H - 2 else trim[1]
        else:
            # little sprigs on lilac paper, in a staggered grid
            row = hh // 20
            gx, gy = (x + (10 if row % 2 else 0)) % 20, hh % 20
            c = paper[1]
            if (gx, gy) == (10, 10):
                c = HX("f6e3a0")
            elif abs(gx - 10) + abs(gy - 10) == 1:
                c = paper[3]
            elif (gx, gy) in ((12, 8), (13, 7)):
                c = sprig_leaf
        return _side(c, left)
    cv = Canvas(W, H)
    paint_wall(cv, WALL_H, colour_at)
    _seam(cv, WALL_H, C.shade(NOOK_PAPER, -0.45))
    return cv


def nook_floor():
    """Basket-weave parquet: squares of three boards, turned a quarter from square to square."""
    base = NOOK_FLOOR
    seam = C.shade(base, -0.42)

    def colour_at(u, v):
        bu, bv = u // 24, v // 24
        lu, lv = u % 24, v % 24
        along_u = (bu + bv) % 2 == 0
        board = lv // 8 if along_u else lu // 8
        if lu == 0 or lv == 0 or (lv if along_u else lu) % 8 == 0:
            return seam
        h = pixel_hash(bu * 3 + board, bv, 5)
        t = ((h % 1000) / 1000.0 - 0.5) * 0.16
        c = C.shade(base, t) if t >= 0 else C.shade(base, t * 1.4)
        grain = (lu if along_u else lv)
        if (grain + board * 7 + h % 5) % 11 == 0 and (lv if along_u else lu) % 8 == 4:
            return C.shade(c, -0.12)
        return c
    cv = Canvas(W, H)
    paint_floor(cv, colour_at)
    return cv


# ------------------------------------------------------------------ moonlit terrace
TERRACE_STONE = HX("8d93b8")
TERRACE_FLOOR = HX("767a98")
NIGHT = [HX("1b2142"), HX("222a50"), HX("2b355e"), HX("35416c"), HX("414d78")]
PIER_EVERY = 136
PIER_HALF = 7
BALUSTERS_PER_BAY = 7


def _door_bay(d):
    """The solid stretch of the left balustrade that holds the door: the bay round DOOR_V."""
    bay = (DOOR_V // PIER_EVERY) * PIER_EVERY
    return bay <= d < bay + PIER_EVERY


def _baluster_half_width(hh, z0, z1):
    """A turned baluster: a foot, a round belly low down, a long neck and a cap."""
    t = (hh - z0) / float(z1 - z0)
    if t < 0.07 or t > 0.93:
        return 4.5
    if t < 0.12 or t > 0.88:
        return 3.0
    if t < 0.62:
        return 1.5 + 2.9 * math.sin(math.pi * (t - 0.12) / 0.5)
    return 1.5


def terrace_wall():
    stone = R(TERRACE_STONE)
    plinth, rail_low, rail_top = 10, TERRACE_WALL_H - 16, TERRACE_WALL_H
    bay_w = PIER_EVERY - 2 * PIER_HALF
    step = bay_w / float(BALUSTERS_PER_BAY)

    def colour_at(x, hh, left):
        d = abs(x - FLOOR_TOP[0])
        # the screen's left-hand side of a column, where the light falls
        sx = 1 if left else -1
        if hh < plinth:
            c = stone[2] if hh == plinth - 1 else stone[0] if hh < 2 else stone[1]
        elif hh >= rail_low:
            k = hh - rail_low
            c = stone[3] if k >= 14 else stone[2] if k >= 12 else stone[0] if k < 2 else stone[1]
        elif d % PIER_EVERY < PIER_HALF or d % PIER_EVERY >= PIER_EVERY - PIER_HALF:
            off = (d + PIER_HALF) % PIER_EVERY - PIER_HALF + 0.5
            c = stone[2] if off * sx > PIER_HALF - 3 else stone[1]
        elif left and _door_bay(d):
            c = stone[1] if (hh - plinth) % 18 else stone[0]
            if (hh - plinth) % 18 and (d + ((hh - plinth) // 18) * 17) % 34 == 0:
                c = stone[0]
        else:
            inner = (d + PIER_HALF) % PIER_EVERY - 2 * PIER_HALF
            k = int(inner // step)
            off = inner - int(round((k + 0.5) * step))  # whole-pixel centres keep each one even
            hw = _baluster_half_width(hh, plinth, rail_low)
            if abs(off) > hw:
                return None
            lit = -off * sx / hw
            c = stone[2] if lit > 0.35 else stone[1] if lit > -0.4 else stone[0]
        return _side(c, left)
    cv = Canvas(W, H)
    paint_wall(cv, TERRACE_WALL_H, colour_at)
    _seam(cv, TERRACE_WALL_H, C.shade(TERRACE_STONE, -0.45))
    _outline_walls(cv, TERRACE_WALL_H)
    return cv


def terrace_floor():
    """Slate flags in staggered rows, with a few glints of moonlight."""
    base = TERRACE_FLOOR
    grout = C.shade(base, -0.42)

    def colour_at(u, v):
        row = v // 32
        off = (row % 2) * 16
        col = (u + off) // 32
        if v % 32 == 0 or (u + off) % 32 == 0:
            return grout
        h = pixel_hash(col, row, 11)
        t = ((h % 1000) / 1000.0 - 0.5) * 0.18
        c = C.shade(base, t) if t >= 0 else C.shade(base, t * 1.4)
        if v % 32 == 1 or (u + off) % 32 == 1:
            return C.shade(c, 0.12)
        if pixel_hash(u, v, 13) % 211 == 0:
            return C.shade(c, 0.3)
        return c
    cv = Canvas(W, H)
    paint_floor(cv, colour_at)
    return cv


MOON = (1060, 116, 34)


def _sky_level(y):
    """How far down the night's bands a row lies: darkest at the top and bottom of the
    canvas (so the backdrop beyond it matches), lightest round the balustrade."""
    if y < 470:
        return 4.0 * (y / 470.0) ** 1.6
    return max(0.0, 4.0 - (y - 470) / 62.0)


def terrace_sky():
    cv = Canvas(W, H)
    mx, my, mr = MOON
    for y in range(H):
        level = _sky_level(y)
        for x in range(W):
            lv = level
            d = math.hypot(x + 0.5 - mx, y + 0.5 - my)
            if d < mr * 2.2:
                lv = max(lv, 4.0 * (1 - (d - mr) / (mr * 1.2)))  # the moon's halo
            step = int(lv)
            if lv - step > (BAYER4[y % 4][x % 4] + 0.5) / 16:
                step += 1
            cv.px[y * W + x] = NIGHT[min(step, len(NIGHT) - 1)]
    star = HX("fff6d8")
    dim = C.mix(star, NIGHT[2], 0.45)
    for y in range(8, 470):
        for x in range(8, W - 8):
            h = pixel_hash(x, y, 17)
            if h % 1300 == 0 and math.hypot(x - mx, y - my) > mr * 2.4:
                cv.set(x, y, star if h % 3 else dim)
    # a few bigger stars, each a small cross
    for k in range(16):
        h = pixel_hash(k, 23, 19)
        x, y = 40 + h % (W - 80), 20 + (h >> 12) % 380
        if math.hypot(x - mx, y - my) < mr * 2.6:
            continue
        cv.set(x, y, star)
        for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
            cv.set(x + dx, y + dy, dim)
    moon = Canvas(W, H)
    moon.ellipse(mx, my, mr, mr, None, shade_ramp=R(HX("f4e2b0")))
    for (dx, dy, r) in ((-10, -6, 5), (8, 10, 4), (12, -12, 3), (-4, 14, 3)):
        moon.ellipse(mx + dx, my + dy, r, r, C.shade(HX("f4e2b0"), -0.12))
    moon.outline(colour_of=lambda c: C.mix(c, NIGHT[4], 0.5))
    cv.blit(moon, 0, 0)
    return cv


# ------------------------------------------------------------------ garden patio
HEDGE = HX("6f9a55")
GRASS = HX("7bab5a")
TILE = HX("d08a5a")
SOIL = HX("7a5236")


def _hedge_top(x):
    d = abs(x - FLOOR_TOP[0])
    t = (d % 14) / 14.0
    return HEDGE_H - int(round(4 * (1 - math.sin(math.pi * t)))) - pixel_hash(d // 14, 3, 29) % 3


def _clump(x, hh):
    """The leaf clump a hedge pixel belongs to: its shade from the light on a round clump
    (top left), and whether it lies on a crease between two clumps."""
    cw, ch = 9, 7
    gx, gy = x // cw, hh // ch
    best = second = None
    for cx in (gx - 1, gx, gx + 1):
        for cy in (gy - 1, gy, gy + 1):
            h = pixel_hash(cx, cy, 31)
            px = cx * cw + (h % cw)
            py = cy * ch + ((h >> 8) % ch)
            d = (x - px) ** 2 + ((hh - py) * 1.25) ** 2
            if best is None or d < best[0]:
                best, second = (d, px, py), best
            elif second is None or d < second[0]:
                second = (d, px, py)
    d, px, py = best
    r = 6.0
    lit = (-(x - px) * 0.6 + (hh - py) * 0.8) / r
    crease = second[0] - d < 9
    return lit, crease


def patio_hedge():
    leaf = R(HEDGE)
    flowers = [HX("f2a7a0"), HX("fbefd9"), HX("f6d77a")]

    def colour_at(x, hh, left):
        top = _hedge_top(x)
        if hh >= top:
            return None
        lit, crease = _clump(x, hh)
        lit += (hh / float(HEDGE_H) - 0.5) * 0.5  # the top catches more light than the roots
        if hh < 3 or crease and lit < 0.5:
            c = leaf[0]
        elif lit > 0.85:
            c = leaf[3]
        elif lit > 0.35:
            c = leaf[2]
        elif lit > -0.45:
            c = leaf[1]
        else:
            c = leaf[0]
        if pixel_hash(x // 2, hh // 2, 37) % 97 == 0 and 14 < hh < top - 6 and not crease:
            c = flowers[pixel_hash(x // 2, hh // 2, 41) % 3]
        return _side(c, left)
    cv = Canvas(W, H)
    paint_wall(cv, HEDGE_H + 1, colour_at)
    _outline_walls(cv, HEDGE_H)
    return cv


def _in_bed(u, v):
    for k, (bu, bv) in enumerate(BEDS):
        if abs(u + 0.5 - bu) < BED_HALF and abs(v + 0.5 - bv) < BED_HALF:
            return k, u - (bu - BED_HALF), v - (bv - BED_HALF)
    return None


def _in_tiles(u, v):
    """The terracotta patio by the door, along the left wall."""
    return u < 200 and 196 <= v < 500


STONES = [(226, 280), (252, 238), (276, 196), (302, 156), (330, 118)]


def _stepping_stone(u, v):
    """None off the path's stones; on one, how far toward its far rim (1) or near rim (-1),
    so the far side is lit and the near side shows a little depth."""
    for su, sv in STONES:
        du, dv = (u + 0.5 - su) / 11.0, (v + 0.5 - sv) / 9.0
        d = du * du + dv * dv
        if d <= 1:
            return -(du + dv) / 1.2 if d > 0.55 else 0.0
    return None


def patio_ground():
    grass = R(GRASS)
    tile = R(TILE)
    soil = R(SOIL)
    edge = R(HX("b8804a"))
    mortar = HX("ead8bc")
    flag = R(C.P["stone"])
    size = BED_HALF * 2

    def colour_at(u, v):
        bed = _in_bed(u, v)
        if bed:
            _, lu, lv = bed
            if lu < 3 or lv < 3 or lu >= size - 3 or lv >= size - 3:
                # a plank edging; its far rims catch the light
                return edge[2] if lu < 2 or lv < 2 else edge[1] if lu < 3 or lv < 3 else edge[0]
            furrow = (lv - 3) % 8
            return soil[0] if furrow == 0 else soil[2] if furrow == 3 else soil[1]
        stone = _stepping_stone(u, v)
        if stone is not None:
            return flag[2] if stone > 0.55 else flag[0] if stone < -0.6 else flag[1]
        if _in_tiles(u, v):
            if u < 6 or v < 202 or v >= 494 or u >= 194:
                return tile[0]
            lu, lv = u % 24, (v - 202) % 24
            if lu == 0 or lv == 0:
                return mortar
            h = pixel_hash(u // 24, (v - 202) // 24, 43)
            c = (tile[1], C.shade(TILE, 0.08), C.shade(TILE, -0.1))[h % 3]
            return C.shade(c, 0.14) if lu == 1 or lv == 1 else c
        # the lawn: wide mown stripes, tufts and a few daisies
        c = grass[1] if (u // 48) % 2 else C.shade(GRASS, 0.07)
        h = pixel_hash(u, v, 47)
        if h % 19 == 0:
            return grass[2]
        if h % 23 == 0:
            return grass[0]
        if h % 1601 == 0:
            return HX("fffaf0")
        return c
    cv = Canvas(W, H)
    paint_floor(cv, colour_at)
    return cv


# ------------------------------------------------------------------ doors
def door(kind):
    """A door in the left wall, its face along v; the threshold's middle is the piece's origin.
    Returns the picture and where that origin lies in it."""
    pc = Piece(48, 110)
    p = pc.p
    hw, hgt = DOOR_HALF, DOOR_HEIGHT
    looks = {
        "nook": (HX("f4ecdc"), HX("7a4a2e"), C.P["brass"]),
        "terrace": (HX("d8dcee"), HX("5a6490"), C.P["brass"]),
        "patio": (HX("f4ecdc"), HX("4f8f8a"), C.P["brass"]),
    }
    frame, leaf, knob = looks[kind]
    fr, lf = R(frame), R(leaf)

    def face(v0, v1, z0, z1, c, t=None):
        (t or pc.cv).poly([p(0, v0, z0), p(0, v1, z0), p(0, v1, z1), p(0, v0, z1)], c)

    def body(t):
        face(-hw - 3, hw + 3, 0, hgt + 4, fr[1], t)
        face(-hw, hw, 0, hgt, lf[1], t)
    pc.layer(body)

    def sunken_panel(v0, v1, z0, z1):
        # lit from the top left: the upper and left-hand rims (+v is the screen's left) in shadow
        face(v0, v1, z0, z1, lf[2])
        face(v0 + 1, v1, z0 + 1, z1, lf[0])
        face(v0 + 1, v1 - 1, z0 + 1, z1 - 1, lf[1])
    # the lit edge of the frame's opening, and the leaf's shaded hinge side
    face(hw, hw + 1, 0, hgt, fr[0])
    face(-hw - 3, hw + 3, hgt + 3, hgt + 4, fr[2])
    if kind == "nook":
        for z0, z1 in ((8, 36), (44, 72)):
            sunken_panel(-hw + 4, hw - 4, z0, z1)
    elif kind == "terrace":
        # a glazed door, warm light from the café behind it
        glow = R(HX("f6d77a"))
        for row in range(3):
            for col in range(2):
                z0 = 30 + row * 16
                v0 = -hw + 3 + col * 12
                face(v0, v0 + 10, z0, z0 + 13, glow[1])
                face(v0, v0 + 3, z0 + 8, z0 + 13, glow[3])
        sunken_panel(-hw + 3, hw - 3, 8, 24)
    else:
        for j in range(1, 4):
            face(-hw + j * 7, -hw + j * 7 + 1, 2, hgt - 2, lf[0])
        x, y = p(0, 0, 58)
        pc.cv.ellipse(x, y, 6, 7, HX("cfe8f0"))
        pc.cv.ellipse(x - 2, y - 2, 2, 2, HX("eaf6fa"))
    kx, ky = p(0, -hw + 4, 38)
    pc.cv.ellipse(kx, ky, 2, 2, knob)
    pc.cv.set(int(kx - 1), int(ky - 1), C.shade(knob, 0.6))
    return pc.final(tight=True), pc.origin_in_final()


# ------------------------------------------------------------------ the recipe
PICTURES = [
    ("reading_nook/wall.png", nook_wall),
    ("reading_nook/floor.png", nook_floor),
    ("moonlit_terrace/wall.png", terrace_wall),
    ("moonlit_terrace/floor.png", terrace_floor),
    ("moonlit_terrace/sky.png", terrace_sky),
    ("garden_patio/hedge.png", patio_hedge),
    ("garden_patio/ground.png", patio_ground),
]
DOORS = [("reading_nook", "nook"), ("moonlit_terrace", "terrace"), ("garden_patio", "patio")]


def door_path(area):
    return "%s/%s/door.png" % (ROOMS_DIR, area)


def build(reg, data, share=(0, 1)):
    k, n = share
    for path, fn in PICTURES[k::n]:
        reg.add("%s/%s" % (ROOMS_DIR, path), fn(), "side_rooms", show=False)
    if k == 0:
        for area, kind in DOORS:
            reg.add(door_path(area), door(kind)[0], "side_rooms")


# ------------------------------------------------------------------ staged rooms (contact sheets)
BACKDROPS = {"reading_nook": HX("2e2233"), "moonlit_terrace": NIGHT[0], "garden_patio": HX("bfe3ef")}
LAYERS = {"reading_nook": ["floor", "wall"], "moonlit_terrace": ["sky", "floor", "wall"],
          "garden_patio": ["ground", "hedge"]}


def staged(reg, area):
    """A side room as its scene will stack it: backdrop, pictures, the door, the avatar at the
    door's approach and a guest, at true size."""
    room = Canvas(W, H, BACKDROPS[area])
    room.dirty = (0, 0, W, H)
    for layer in LAYERS[area]:
        room.blit(load_picture(reg, "%s/%s/%s.png" % (ROOMS_DIR, area, layer)), 0, 0)
    kind = dict(DOORS)[area]
    pic, (ox, oy) = door(kind)
    room.blit(pic, int(DOOR[0]) - ox, int(DOOR[1]) - oy)
    for path, (x, y) in (("assets/sprites/avatar/idle_down-right_0.png", (DOOR[0], DOOR[1] + 70)),
                         ("assets/sprites/guests/mochi/idle_down-left_0.png", (640, 480))):
        fig = load_picture(reg, path)
        b = fig.bounds()
        room.blit(fig, int(round(x - fig.w / 2)), int(round(y - b[3])))
    return room
