"""Room skins (walls and floor, every colour variant) and the staged main-room corner.

Skins are whole-canvas pictures (1280 x 720) drawn at the room origin, transparent
outside their layer, so a wall skin and a floor skin stack into the room. The floor
is the diamond with corners FLOOR_TOP, FLOOR_LEFT, FLOOR_RIGHT (and one below the
canvas) along the axes (2, 1) and (-2, 1); the two back walls stand on its upper edges.
"""
import json

from . import colour as C
from . import seats
from .canvas import Canvas
from .png import decode

W, H = 1280, 720
FLOOR_TOP = (640, 232)
FLOOR_LEFT = (96, 504)
FLOOR_RIGHT = (1184, 504)
EDGE = 544          # floor edge length in floor units (u, v)
WALL_H = 200

HX = C.hexc


def pixel_hash(a, b, c=0):
    h = (a * 73856093) ^ (b * 19349663) ^ (c * 83492791)
    h = (h ^ (h >> 13)) * 1274126177
    return (h ^ (h >> 16)) & 0xFFFFFFFF


WALLS = {
    "wallpaper_pink": ("stripes", HX("f2c0c0"), HX("f8d8d0")),
    "wallpaper_red": ("stripes", HX("a8405a"), HX("b85468")),
    "wallpaper_pawprint_cream": ("paws", HX("f4e6cc"), HX("d8b890")),
    "wallpaper_pawprint_red": ("paws", HX("b04a50"), HX("d87a70")),
    "wallpaper_ivy_sage": ("ivy", HX("c8d8b8"), HX("6f9a55")),
    "wallpaper_ivy_moss": ("ivy", HX("6f8a5a"), HX("3e5a36")),
    "wallpaper_starry_navy": ("stars", HX("34406a"), HX("f6e8a0")),
    "wallpaper_starry_plum": ("stars", HX("5a3a64"), HX("f6e8a0")),
}
FLOORS = {
    "floor_cream": ("boards", HX("e8c890")),
    "floor_coffee": ("boards", HX("8a5a3a")),
    "floor_checker_cream": ("checker", HX("f4ecdc"), HX("d8b890")),
    "floor_checker_coffee": ("checker", HX("f0e0c8"), HX("6b4230")),
    "floor_timber_natural": ("timber", HX("d9a868")),
    "floor_timber_coffee": ("timber", HX("7a4a2e")),
    "floor_timber_rustic_natural": ("rustic", HX("c8904e")),
    "floor_timber_rustic_coffee": ("rustic", HX("6a4028")),
}


def _wall_pattern(kind, base, ink, x, hh):
    if kind == "stripes":
        return ink if (x // 8) % 2 == 0 else base
    if kind == "paws":
        gx, gy = x % 32, hh % 32
        row = hh // 32
        gx = (x + (16 if row % 2 else 0)) % 32
        d = (gx - 16) ** 2 + ((gy - 15) * 1.3) ** 2
        if d < 10:
            return ink
        for (tx, ty) in ((11, 10), (14, 8), (18, 8), (21, 10)):
            if (gx - tx) ** 2 + (gy - ty) ** 2 < 2.5:
                return ink
        return base
    if kind == "ivy":
        col = x % 40
        wave = 20 + int(6 * (((hh // 6) % 4) - 1.5) / 1.5)
        if abs(col - wave) < 1:
            return C.shade(ink, -0.2)
        if (hh % 18) < 5 and 0 < (col - wave) * (1 if (hh // 18) % 2 else -1) < 6:
            return ink
        return base
    if kind == "stars":
        h = pixel_hash(x // 3, hh // 3, 7)
        if h % 97 == 0 and x % 3 == 1 and hh % 3 == 1:
            return ink
        if h % 131 == 0 and x % 3 == 1:
            return C.mix(ink, base, 0.5)
        return base
    return base


def wall_base(x):
    """The screen row a back wall stands on at column x: the floor's upper edges."""
    if x < FLOOR_TOP[0]:
        return int(round(FLOOR_LEFT[1] - (x - FLOOR_LEFT[0]) / 2.0))
    return int(round(FLOOR_TOP[1] + (x - FLOOR_TOP[0]) / 2.0))


def paint_wall(cv, height, colour_at):
    """Both back walls, `height` rows tall over the floor's upper edges. colour_at(x, hh, left)
    gives the colour hh rows above the base in column x (None leaves it clear); in (x, hh)
    a wall's rows follow its slope and its columns stay upright."""
    for x in range(FLOOR_LEFT[0], FLOOR_RIGHT[0]):
        by = wall_base(x)
        left = x < FLOOR_TOP[0]
        for hh in range(0, height):
            y = by - hh
            if 0 <= y < H:
                c = colour_at(x, hh, left)
                if c is not None:
                    cv.px[y * W + x] = c


def wall_skin(name):
    kind, base, ink = WALLS[name]
    cv = Canvas(W, H)
    trim = C.ramp(HX("f4ecdc"))
    skirt = C.ramp(HX("9a6a3e"))

    def colour_at(x, hh, left):
        if hh < 10:
            return skirt[2] if hh == 9 else skirt[1] if left else skirt[0]
        if hh >= WALL_H - 6:
            return trim[2] if left else trim[1]
        c = _wall_pattern(kind, base, ink, x, hh)
        return c if left else C.shade(c, -0.18)
    paint_wall(cv, WALL_H, colour_at)
    # the corner seam
    for hh in range(0, WALL_H):
        cv.set(FLOOR_TOP[0], FLOOR_TOP[1] - hh, C.shade(base, -0.45))
    return cv


def _floor_colour(kind, floor, u, v):
    base = floor[1]
    if kind == "checker":
        return floor[1] if ((u // 32) + (v // 32)) % 2 == 0 else floor[2]
    width = {"boards": 16, "timber": 12, "rustic": 24}[kind]
    plank = v // width
    length = {"boards": 96, "timber": 160, "rustic": 128}[kind]
    off = (plank * 37) % length
    seg = (u + off) // length
    h = pixel_hash(plank, seg, 3)
    vary = {"boards": 0.06, "timber": 0.05, "rustic": 0.14}[kind]
    t = ((h % 1000) / 1000.0 - 0.5) * 2 * vary
    c = C.shade(base, t) if t >= 0 else C.shade(base, t * 1.4)
    if v % width == 0 or (u + off) % length == 0:
        return C.shade(base, -0.42)
    if kind in ("timber", "rustic") and (u + plank * 13) % 29 == 0:
        return C.shade(c, -0.15)
    if kind == "rustic" and h % 11 == 0 and abs((u + off) % length - 40) < 2 and abs(v % width - width // 2) < 2:
        return C.shade(base, -0.35)
    return c


def paint_floor(cv, colour_at):
    """The floor diamond, cut where the canvas ends: colour_at(u, v) in whole floor units,
    u along the right wall's edge, v along the left wall's, from the back corner."""
    tx, ty = FLOOR_TOP
    for y in range(ty, H):
        for x in range(0, W):
            dx, dy = x + 0.5 - tx, y + 0.5 - ty
            u = dy + dx / 2.0
            v = dy - dx / 2.0
            if 0 <= u < EDGE and 0 <= v < EDGE:
                c = colour_at(int(u), int(v))
                if c is not None:
                    cv.px[y * W + x] = c


def floor_skin(name):
    floor = FLOORS[name]
    cv = Canvas(W, H)
    paint_floor(cv, lambda u, v: _floor_colour(floor[0], floor, u, v))
    return cv


def skin_icon(cv, wall):
    """A 32 x 32 swatch of a skin, cut from the middle of its left wall or its floor."""
    out = Canvas(32, 32)
    sx, sy = (300, 300) if wall else (560, 420)
    for y in range(32):
        for x in range(32):
            out.set(x, y, cv.get(sx + x, sy + y))
    return out


def build(reg, data, share=(0, 1)):
    """Every skin; with share (k, n) only every n-th skin from the k-th, so that
    the slow whole-canvas pictures can be drawn side by side."""
    skins = [r for r in data["decorations"]["decorations"] if r.get("effect") in ("wall_skin", "floor_skin")]
    k, n = share
    for rec in skins[k::n]:
        effect = rec.get("effect")
        sprites = rec.get("sprites") or ([rec["sprite"]] if rec.get("sprite") else [])
        icons = rec.get("icons") or ([rec["icon"]] if rec.get("icon") else [])
        for i, path in enumerate(sprites):
            name = path.rsplit("/", 1)[-1][:-4]
            cv = wall_skin(name) if effect == "wall_skin" else floor_skin(name)
            reg.add(path, cv, "skins", show=False)
            ic = skin_icon(cv, effect == "wall_skin")
            if i < len(icons):
                reg.add(icons[i], ic, "skins")


# ------------------------------------------------------------------ the staged corner
def load_picture(reg, path):
    w, h, px = decode(reg.files[path])
    cv = Canvas(w, h)
    cv.px = list(px)
    cv.dirty = (0, 0, w, h)
    return cv


def room_point(u, v):
    return (FLOOR_TOP[0] + u - v, FLOOR_TOP[1] + (u + v) / 2.0)


def corner_sheet(reg):
    """The main room's back corner and right wall, with pieces and guests at their true sizes."""
    room = Canvas(W, H, HX("efe4d2"))
    room.blit(load_picture(reg, "assets/sprites/skins/floor_cream.png"), 0, 0)
    room.blit(load_picture(reg, "assets/sprites/skins/wallpaper_pink.png"), 0, 0)
    objects = []  # (sort y, left, top, picture)

    def place(path, u, v, lift=0, mirror=False):
        # a sprite piece: its bottom centre on its origin
        pic = load_picture(reg, path)
        if mirror:
            pic = pic.mirrored()
        x, y = room_point(u, v)
        objects.append((y, int(round(x - pic.w / 2)), int(round(y - lift - pic.h)) + 1, pic))

    def stand(path, x, y):
        # a guest: the lowest opaque row of its frame on its origin, as the game anchors it
        pic = load_picture(reg, path)
        b = pic.bounds() or (0, 0, pic.w, pic.h)
        objects.append((y, int(round(x - pic.w / 2)), int(round(y - b[3])), pic))

    def seat_piece(item_id, u, v, flipped=False, sitter=None):
        # a seat piece drawn by its scene; its sitter where the rooms seat a guest
        tree = json.loads(reg.files[seats.scene_path(item_id)].decode("utf-8"))
        nodes = {c["name"]: c["props"] for c in tree["children"] if "props" in c}
        pic = load_picture(reg, nodes["Sprite"]["texture"])
        ox, oy = nodes["Sprite"]["offset"]
        mx, my = nodes["Seat"]["position"]
        facing = nodes["Seat"]["facing"]
        if flipped:
            pic, ox, mx = pic.mirrored(), -ox - pic.w, -mx
            facing = seats.mirrored_facing(facing)
        x, y = room_point(u, v)
        objects.append((y, int(x + ox), int(y + oy), pic))
        if sitter:
            stand("assets/sprites/guests/%s/sit_%s_0.png" % (sitter, facing),
                  x + mx + seats.SIT_OFFSET[0], y + my + seats.SIT_OFFSET[1])

    # wall pieces hang on the right back wall (the v = 0 line), drawn before everything standing
    def hang(path, u, z):
        pic = load_picture(reg, path)
        x, y = room_point(u, 0)
        room.blit(pic, int(x - pic.w / 2), int(y - z - pic.h / 2))

    win = load_picture(reg, "assets/sprites/furniture/window_white.png").mirrored()
    x, y = room_point(170, 0)
    room.blit(win, int(x - win.w / 2), int(y - win.h - 60))
    hang("assets/sprites/decor/wall_clock.png", 300, 130)
    hang("assets/sprites/decor/bunting.png", 60, 165)
    place("assets/sprites/furniture/counter_oak.png", 130, 40)
    place("assets/sprites/furniture/coffee_machine_copper.png", 150, 30, lift=42)
    place("assets/sprites/furniture/cash_register_brass.png", 60, 35, lift=42)
    place("assets/sprites/furniture/fridge_cream.png", 30, 16)
    place("assets/sprites/furniture/plant_terracotta.png", 250, 20)
    place("assets/sprites/decor/woven_rug_sunset.png", 240, 170)
    objects[-1] = (0,) + objects[-1][1:]  # a rug lies under everything
    place("assets/sprites/furniture/cafe_table_oak.png", 230, 150)
    place("assets/sprites/furniture/menu_board_black.png", 90, 130)
    place("assets/sprites/decor/potted_fern.png", 300, 30)
    def on_host(path, u, v, height, dx=0):
        # a surface piece: its art on the host's plane, sorted just in front of the host
        pic = load_picture(reg, path)
        x, y = room_point(u, v)
        objects.append((y + 1, int(round(x + dx - pic.w / 2)), int(round(y - height - pic.h)) + 1, pic))

    on_host("assets/sprites/decor/teacup_stack.png", 230, 150, 34)
    on_host("assets/sprites/decor/flower_vase_pink.png", 110, 200, seats.plane_in_scene("piano", 58), dx=-12)
    # seat pieces, unflipped and flipped, with guests seated as the rooms seat them
    seat_piece("cafe_chair", 236, 120, sitter="mochi")
    seat_piece("cafe_chair", 200, 150, flipped=True, sitter="rue")
    seat_piece("sofa", 336, 78, sitter="clover")
    seat_piece("velvet_chair", 330, 150, flipped=True)
    seat_piece("piano", 110, 200, sitter="ember")
    for gid, anim, facing, u, v in [("bram", "idle", "down-left", 165, 245), ("sable", "walk", "right", 140, 190),
                                    ("pip", "idle", "down", 300, 200), ("soren", "idle", "up-left", 220, 250),
                                    ("juniper", "walk", "down-right", 120, 260),
                                    ("briar", "idle", "down-right", 300, 120), ("maple", "walk", "up-right", 438, 78)]:
        stand("assets/sprites/guests/%s/%s_%s_0.png" % (gid, anim, facing), *room_point(u, v))
    objects.sort(key=lambda o: o[0])
    for _, left, top, pic in objects:
        room.blit(pic, left, top)
    cx0, cy0, cw, ch = 440, 90, 640, 440
    crop = Canvas(cw, ch)
    for yy in range(ch):
        for xx in range(cw):
            crop.px[yy * cw + xx] = room.px[(yy + cy0) * W + xx + cx0]
    crop.dirty = (0, 0, cw, ch)
    return crop


TITLE_PATH = "assets/sprites/title_bg.png"
BAYER4 = [[0, 8, 2, 10], [12, 4, 14, 6], [3, 11, 1, 9], [15, 7, 13, 5]]


def title_picture(reg):
    """The title screen's picture: the staged café corner at 2x, softened toward cream
    at the edges so the title and menus read on top of it."""
    corner = corner_sheet(reg)
    out = Canvas(W, H)
    cream = HX("fbeedb")
    for y in range(H):
        sy = y // 2 + 50
        for x in range(W):
            c = corner.px[sy * corner.w + x // 2]
            # a veil that thickens toward the left and the bottom: four steps of cream,
            # ordered-dithered (on the art's own 2 x 2 pixels) so no step shows an edge
            t = max(0.0, (0.55 - x / W)) * 1.3 + max(0.0, (y / H - 0.7)) * 1.6
            level = min(4.0, t * 8)
            step = int(level)
            if level - step > (BAYER4[(y // 2) % 4][(x // 2) % 4] + 0.5) / 16:
                step += 1
            if step:
                c = C.mix(c, cream, min(0.8, 0.2 * step))
            out.px[y * W + x] = c
    return out


def build_title(reg, data):
    reg.add(TITLE_PATH, title_picture(reg), "title")
