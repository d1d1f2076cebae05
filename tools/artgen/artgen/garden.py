"""The garden patio's pieces and their scenes: the farm beds, the pond, the mushroom log,
the tree bed and the beehive, drawn in the room's isometric space, and the bees.

Each piece's scene (scenes/items/<id>.json, named by its catalogue record) holds its
picture and the markers its plots stand on: `FarmPlot`, `WaterPlot`, `MushroomPlot` and
`TreePlot`, each where a plant's foot goes (on the soil, the water or the log's top). The
scene's origin is the piece's own, the front corner of its footprint, as the seat scenes'
is, and the picture hangs from it. Plots lie at least `PLOT_SPACING` apart, more than the
patio's click radius, so a click on a plant never takes its neighbour. A piece that guests
walk round carries a collider that keeps clear of the places a plot is tended from (the
plot + `PLOT_APPROACH`), and one that stands up off the floor an occluder for its shadow;
the flat farm beds and the pond cast none. The beehive's scene adds its `Beehive` node,
whose bees fly round the picture's upper part.
"""
import math

from . import colour as C
from . import seats
from .canvas import Canvas
from .iso import Piece, fit_icon
from .shapes import fill, oval, polygon

HX = C.hexc
R = C.ramp

FURNITURE_DIR = "assets/sprites/furniture"
BEE_SHEET = "%s/bee_spritesheet.png" % FURNITURE_DIR
BEE_FRAMES = 8
BEE_FRAME = (10, 10)
PLOT_SPACING = 38 + 2        # the patio's click radius, and a little room
PLOT_APPROACH = (0, 55)      # where the avatar stands to tend a plot, from the plot
WOOD = HX("a0703e")
SOIL = HX("7a5236")
STONE = C.P["stone"]

# The patio's own beds (areas.BEDS), centres in room coordinates: the markers under "Plots".
PATIO_PLOTS = [(754, 353), (826, 389), (898, 425), (970, 461)]


def _r(x):
    x = round(x, 2) + 0.0
    return int(x) if x == int(x) else x


# ------------------------------------------------------------------ farm beds
FARM_BEDS = [(-60, -60), (-60, -20), (-20, -60), (-20, -20)]   # back, left, right, front
FARM_HALF = 17
FARM_SOIL_Z = 4


def farm_beds():
    """Four raised plank beds on a bed of bark mulch, furrowed soil in each."""
    pc = Piece(170, 96)
    mulch = R(HX("b08a5a"))
    wood = R(WOOD)
    soil = R(SOIL)
    p = pc.p
    pc.layer(lambda t: t.poly([p(0, 0), p(-80, 0), p(-80, -80), p(0, -80)], mulch[1]))
    for (cu, cv) in FARM_BEDS:
        for k in range(7):
            hsh = (cu * 7 + cv * 13 + k * 29) % 31
            x, y = p(cu + 21 - hsh % 5, cv - 19 + k * 6)
            pc.cv.set(round(x), round(y), mulch[0] if k % 2 else mulch[2])
    for (cu, cv) in sorted(FARM_BEDS, key=lambda b: b[0] + b[1]):
        def bed(t, cu=cu, cv=cv):
            h = FARM_HALF
            pc.box(t, cu - h, cu + h, cv - h, cv + h, 0, 6, wood)
            t.poly([p(cu - h + 2, cv - h + 2, 6), p(cu + h - 2, cv - h + 2, 6), p(cu + h - 2, cv + h - 2, 6),
                    p(cu - h + 2, cv + h - 2, 6)], soil[1])
        pc.layer(bed)
        # furrows across the soil, their far sides catching the light
        h = FARM_HALF - 2
        for k in range(1, 5):
            vv = cv - h + k * 2 * h / 5.0
            for uu in range(int(cu - h) + 1, int(cu + h)):
                x, y = p(uu, vv, FARM_SOIL_Z + 2)
                pc.cv.set(round(x), round(y), soil[0])
                x, y = p(uu, vv - 1.5, FARM_SOIL_Z + 2)
                pc.cv.set(round(x), round(y), soil[2])
        # the planks' lit top edges and their joints
        for uu in range(int(cu - FARM_HALF), int(cu + FARM_HALF)):
            x, y = p(uu, cv + FARM_HALF, 6)
            pc.cv.set(round(x), round(y), wood[3])
        for vv in range(int(cv - FARM_HALF), int(cv + FARM_HALF)):
            x, y = p(cu + FARM_HALF, vv, 6)
            pc.cv.set(round(x), round(y), wood[2])
        x, y = p(cu, cv + FARM_HALF, 3)
        pc.cv.line(round(x), round(y) - 2, round(x), round(y) + 2, wood[0])
    return pc


# ------------------------------------------------------------------ pond
POND_RX, POND_RY = 62, 31        # the stone ring, on screen
WATER_RX, WATER_RY = 53, 25
POND_PLOTS = [(-38, 2), (0, -8), (38, 4)]   # on the water, from the pond's centre


def pond():
    """A round pond in a ring of stones, reeds at its back, the sky in the water."""
    pc = Piece(POND_RX * 2 + 10, POND_RY * 2 + 30)
    cx, cy = pc.ox, pc.oy - POND_RY
    stones = R(STONE)
    water = R(HX("4f8faa"))

    def ring(t):
        fill(t, *oval(cx, cy + 1, POND_RX, POND_RY), stones[0])
        fill(t, *oval(cx, cy - 1, POND_RX - 1, POND_RY - 1), stones[1])
    pc.layer(ring)
    # the stones: lit caps, shaded feet, one ring round the water
    for k in range(30):
        a = k * 2 * math.pi / 30
        sx = cx + math.cos(a) * (POND_RX - 5)
        sy = cy + math.sin(a) * (POND_RY - 3) - 1
        rr = 5.2 + (k * 7 % 3) * 0.6
        pc.layer(lambda t, sx=sx, sy=sy, rr=rr: t.ellipse(sx, sy, rr, rr * 0.62, None, shade_ramp=stones))

    def pool(t):
        fill(t, *oval(cx, cy, WATER_RX, WATER_RY), water[1])
    pc.layer(pool, outline=False)
    # deeper toward the far rim, where the stones shade it; the sky's light across the middle
    fill(pc.cv, *oval(cx, cy - WATER_RY * 0.45, WATER_RX * 0.8, WATER_RY * 0.42), water[0])
    fill(pc.cv, *oval(cx, cy - WATER_RY * 0.3, WATER_RX * 0.7, WATER_RY * 0.3), C.mix(water[0], water[1], 0.5))
    fill(pc.cv, *oval(cx - 8, cy + 8, WATER_RX * 0.55, 5), water[2])
    for x in range(int(cx - 34), int(cx + 10), 3):
        pc.cv.set(x, int(cy + 8), water[3])
    for x, y in ((cx + 20, cy + 14), (cx - 30, cy - 4), (cx + 30, cy - 10)):
        pc.cv.line(x - 3, y, x + 3, y, HX("8cc3e0"))
    # reeds at the back left, a cattail among them
    reed = R(HX("6f9a55"))
    for k, (dx, hh) in enumerate(((-36, 26), (-31, 32), (-27, 22), (-22, 28))):
        bx, by = cx + dx, cy - POND_RY + 4 + k
        pc.layer(lambda t, bx=bx, by=by, hh=hh, k=k: (
            fill(t, *polygon([(bx - 1, by), (bx + 1, by), (bx + (k - 1.5) * 1.5, by - hh)]), reed[2 if k % 2 else 1])))
    pc.layer(lambda t: fill(t, *oval(cx - 31, cy - POND_RY - 20, 1.6, 4.5), R(C.P["cocoa"])[1]))
    return pc


def pond_plot_points():
    return [(x, -POND_RY + y) for x, y in POND_PLOTS]


# ------------------------------------------------------------------ mushroom log
LOG_LEN, LOG_R, LOG_V = 64, 8, -10
LOG_PLOTS = [-14, -50]            # along the log's top (u)


def _log_slice(pc, u, a):
    """A point on the log's surface: the slice at u, the angle a round it (0 toward +v)."""
    return pc.p(u, LOG_V + math.cos(a) * LOG_R, LOG_R + math.sin(a) * LOG_R)


def mushroom_log():
    """A mossy log lying along the floor, its cut end showing the rings."""
    pc = Piece(LOG_LEN + 40, 60)
    bark = R(HX("7a5236"))
    moss = R(HX("6f9a55"))
    end = R(HX("d8b888"))

    def body(t):
        for k in range(int(LOG_LEN * 2) + 1):
            u = -LOG_LEN + k / 2.0
            for j in range(72):
                a = j * 2 * math.pi / 72
                x, y = _log_slice(pc, u, a)
                # the top and the lit (+v) side catch the light; beneath and behind are in shade
                up, front = math.sin(a), math.cos(a)
                c = bark[2] if up > 0.55 else bark[1] if front > -0.2 else bark[0]
                if (j + int(u * 0.7)) % 9 == 0 and up < 0.9:
                    c = bark[0]
                t.set(int(x), int(y), c)
    pc.layer(body)
    # moss along the top, thick in patches
    for k in range(int(LOG_LEN * 2)):
        u = -LOG_LEN + 4 + k / 2.0
        if u > -3 or (int(u) // 9) % 3 == 2:
            continue
        for j in range(14, 22):
            a = j * 2 * math.pi / 72
            x, y = _log_slice(pc, u, a)
            pc.cv.set(int(x), int(y), moss[2] if j > 17 else moss[1])

    def cap(t):
        pts = [pc.p(0, LOG_V + math.cos(a) * LOG_R, LOG_R + math.sin(a) * LOG_R)
               for a in (j * 2 * math.pi / 48 for j in range(48))]
        fill(t, *polygon(pts), end[1])
    pc.layer(cap)
    for rad, c in ((6, end[0]), (4, end[2]), (2, end[0])):
        for j in range(40):
            a = j * 2 * math.pi / 40
            x, y = pc.p(0, LOG_V + math.cos(a) * rad, LOG_R + math.sin(a) * rad)
            pc.cv.set(int(x), int(y), c)
    x, y = pc.p(0, LOG_V, LOG_R)
    pc.cv.set(int(x), int(y), end[0])
    return pc


def log_plot_points():
    return [seats.iso(u, LOG_V, 2 * LOG_R) for u in LOG_PLOTS]


# ------------------------------------------------------------------ tree bed
TREE_BED_R = 22     # floor units
TREE_BED_Z = 6


def tree_bed():
    """A raised ring of stones round a mound of dark earth, room for one tree."""
    pc = Piece(80, 44)
    stones = R(STONE)
    earth = R(HX("6a4a32"))
    c = -TREE_BED_R / math.sqrt(2)
    cx, cy = pc.p(c, c)
    rx, ry = TREE_BED_R * math.sqrt(2), TREE_BED_R * math.sqrt(2) / 2

    def base(t):
        fill(t, *oval(cx, cy, rx, ry), stones[0])
        fill(t, (cx - rx, cy - TREE_BED_Z, cx + rx, cy), lambda x, y: True, stones[0])
        fill(t, *oval(cx, cy - TREE_BED_Z, rx, ry), earth[1])
    pc.layer(base)
    fill(pc.cv, *oval(cx - 1, cy - TREE_BED_Z - 1, rx - 8, ry - 4), earth[2])
    for k in range(6):
        a = k * 2 * math.pi / 6 + 0.4
        pc.cv.set(int(cx + math.cos(a) * rx * 0.45), int(cy - TREE_BED_Z + math.sin(a) * ry * 0.4), earth[0])
    # two courses of stones round the ring, the far ones first
    ring = []
    for course, z in ((0, 1.5), (1, TREE_BED_Z - 0.5)):
        for k in range(18):
            a = (k + course * 0.5) * 2 * math.pi / 18
            ring.append((math.sin(a), a, z))
    for _, a, z in sorted(ring):
        if z < 2 and math.sin(a) < 0.05:
            continue  # the lower course's far stones are hidden behind the mound
        sx, sy = cx + math.cos(a) * (rx - 2), cy + math.sin(a) * (ry - 1) - z
        pc.layer(lambda t, sx=sx, sy=sy: t.ellipse(sx, sy, 4.2, 2.6, None, shade_ramp=stones))
    return pc


def tree_plot_point():
    c = -TREE_BED_R / math.sqrt(2)
    return seats.iso(c, c, TREE_BED_Z)


# ------------------------------------------------------------------ beehive
def beehive():
    """A painted box hive on a little stand: two honey-yellow boxes, a cream roof, a landing board."""
    pc = Piece(48, 72)
    paint = R(HX("f2c45a"))
    cream = R(HX("f4ecdc"))
    wood = R(C.P["walnut"])
    h = 20

    def stand(t):
        for (u, v) in ((-2, -2), (-2, -18), (-18, -2), (-18, -18)):
            pc.leg(t, u, v, 0, 8, wood, 1.0)
        pc.box(t, -20, 0, -20, 0, 8, 10, wood)
    pc.layer(stand)
    for k in range(2):
        pc.layer(lambda t, k=k: pc.box(t, -19, -1, -19, -1, 10 + k * (h / 2 + 1), 10 + (k + 1) * (h / 2 + 1) - 1, paint))
    pc.layer(lambda t: (pc.box(t, -21, 1, -21, 1, 10 + h + 2, 10 + h + 5, cream),
                        pc.box(t, -17, -3, -17, -3, 10 + h + 5, 10 + h + 8, cream)))
    # the landing board and the dark slot the bees go in by, on the lit face
    pc.layer(lambda t: pc.box(t, -14, -6, 0, 3, 9.5, 11, cream))
    pc.cv.poly([pc.p(-14, -1, 11), pc.p(-6, -1, 11), pc.p(-6, -1, 13), pc.p(-14, -1, 13)], HX("3a2424"))
    # a painted flower on the lit face of the upper box, and the boxes' hand holds
    x, y = pc.p(-10, -1, 10 + h * 0.78)
    for dx, dy in ((-1, 0), (1, 0), (0, -1), (0, 1)):
        pc.cv.set(round(x + dx), round(y + dy), HX("fbefd9"))
    pc.cv.set(round(x), round(y), C.P["rose"])
    for k in range(2):
        x, y = pc.p(-1, -10, 10 + k * (h / 2 + 1) + 6)
        pc.cv.line(round(x) - 1, round(y), round(x) + 2, round(y) + 1, paint[0])
    return pc


# ------------------------------------------------------------------ bees
def bee_sheet():
    """Eight frames of one bee facing right, its wings beating; mirrored when it flies left."""
    fw, fh = BEE_FRAME
    sheet = Canvas(fw * BEE_FRAMES, fh)
    body = R(HX("f2c040"))
    ink = HX("3a2430")
    wing = HX("f4fbff", 200)
    for f in range(BEE_FRAMES):
        ox = f * fw
        lift = math.cos(f * 2 * math.pi / BEE_FRAMES)   # 1 up, -1 down
        bob = 1 if f in (2, 3, 4) else 0
        t = Canvas(sheet.w, fh)
        fill(t, *oval(ox + 4.8, 6 + bob, 3.4, 2.4), lambda x, y, bob=bob: body[2] if y < 5.5 + bob else body[1])
        t.outline()
        sheet.blit(t, 0, 0)
        for x in (ox + 4, ox + 6):
            sheet.set(x, 5 + bob, ink)
            sheet.set(x, 6 + bob, ink)
            sheet.set(x, 7 + bob, ink)
        sheet.set(ox + 8, 6 + bob, ink)   # the head's eye
        sheet.set(ox + 7, 5 + bob, C.shade(HX("f2c040"), 0.6))
        # the wings: raised, level or lowered, translucent over whatever is behind
        wy = 3 + bob - round(lift * 1.5)
        for dx, dy in ((0, 0), (1, 0), (-1, 0), (0, 1), (1, -1)):
            sheet.set(ox + 4 + dx, wy + dy, wing)
        sheet.set(ox + 6, wy + 1, wing)
    sheet.dirty = (0, 0, sheet.w, sheet.h)
    return sheet


# ------------------------------------------------------------------ scenes
def _marker(name, pt):
    # whole pixels, so a plant's picture is not drawn between two pixel rows
    return {"type": "Marker2D", "name": name, "props": {"position": [int(round(pt[0])), int(round(pt[1]))]}}


def _collider(pts):
    return {"type": "StaticBody2D", "name": "Body", "children": [
        {"type": "CollisionPolygon2D", "name": "Shape", "props": {"polygon": [[_r(x), _r(y)] for x, y in pts]}}]}


def _ellipse(cx, cy, rx, ry, n=12):
    return [(cx + rx * math.cos(a * 2 * math.pi / n), cy + ry * math.sin(a * 2 * math.pi / n)) for a in range(n)]


def _occluder(cx, cy, picture_w):
    half_w = max(picture_w * seats.SHADOW_HALF_WIDTH_RATIO, seats.SHADOW_MIN_HALF_WIDTH)
    return {"type": "LightOccluder2D", "name": "Occluder",
            "props": {"polygon": [[_r(x), _r(y)] for x, y in _ellipse(cx, cy, half_w, half_w * 0.5)]}}


# item id: recipe, scene name, plot marker name, the plots (scene points), collider, occluder centre
def _pieces():
    return {
        "garden_patio_farm_expand": (farm_beds, "FarmPlot", [seats.iso(u, v, FARM_SOIL_Z) for u, v in FARM_BEDS],
                                     None, None),
        "pond": (pond, "WaterPlot", pond_plot_points(), _ellipse(0, -POND_RY, WATER_RX - 4, WATER_RY - 3), None),
        "mushroom_log": (mushroom_log, "MushroomPlot", log_plot_points(),
                         [seats.iso(u, v) for u, v in ((-LOG_LEN, LOG_V - LOG_R), (0, LOG_V - LOG_R), (0, -3),
                                                       (-LOG_LEN, -3))],
                         seats.iso(-LOG_LEN / 2.0, LOG_V)),
        "tree_bed": (tree_bed, "TreePlot", [tree_plot_point()],
                     _ellipse(0, -TREE_BED_R / math.sqrt(2), TREE_BED_R * 1.0, TREE_BED_R * 0.5, 8),
                     (0, -TREE_BED_R / math.sqrt(2))),
        "beehive": (beehive, None, [], [seats.iso(u, v) for u, v in ((-20, -20), (0, -20), (0, 0), (-20, 0))],
                    seats.iso(-10, -10)),
    }


PIECES = _pieces()


def scene(item_id, texture, picture_w, origin_in_picture):
    _, plot_name, plots, collider, occluder = PIECES[item_id]
    ox, oy = origin_in_picture
    children = [{"type": "Sprite", "name": "Sprite",
                 "props": {"texture": texture, "centered": False, "offset": [-ox, -oy]}}]
    if item_id == "beehive":
        children.append({"type": "Beehive", "name": "Beehive"})
    for k, pt in enumerate(plots):
        children.append(_marker("%s%d" % (plot_name, k + 1), pt))
    if collider:
        children.append(_collider(collider))
    if occluder:
        children.append(_occluder(occluder[0], occluder[1], picture_w))
    return {"type": "Node2D", "name": seats._camel(item_id), "children": children}


# ------------------------------------------------------------------ the contact sheet's patio
STAGED = [
    # item id, floor point (u, v) of its origin, the plants on its plots: (sprite id, stage, wet)
    ("tree_bed", (120, 70), [("apple", 6, False)]),
    ("beehive", (60, 300), []),
    ("garden_patio_farm_expand", (330, 250), [("carrot", 5, True), ("deep", 5, False), ("poppy", 5, False),
                                               ("unknown", 3, True)]),
    ("pond", (250, 470), [("white", 5, False), ("pink", 3, True), ("lotus_root", 6, False)]),
    ("mushroom_log", (470, 400), [("mushroom", 4, False), ("chanterelle", 3, True)]),
]
PATIO_STAGED = [("tomato", 5, False), ("strawberry", 3, True), ("chamomile", 4, False), ("pumpkin", 4, True)]


def staged(reg):
    """The patio as the game will stack it: ground, hedge and door, the soil beds and every
    garden piece with plants on its plots, the bees at the hive, and the avatar for scale."""
    import json
    from . import areas
    from .plants import PLANTS_DIR
    from .rooms import H, W, load_picture, room_point
    room = Canvas(W, H, areas.BACKDROPS["garden_patio"])
    room.dirty = (0, 0, W, H)
    for layer_name in areas.LAYERS["garden_patio"]:
        room.blit(load_picture(reg, "%s/garden_patio/%s.png" % (areas.ROOMS_DIR, layer_name)), 0, 0)
    door, (dx, dy) = areas.door("patio")
    room.blit(door, int(areas.DOOR[0]) - dx, int(areas.DOOR[1]) - dy)
    draws = []   # (sort y, picture, x, y)

    def plant(sprite_id, k, wet, x, y, sort=None):
        # a piece's plots are its children, drawn over it; the patio's own sort by their point
        pic = load_picture(reg, "%s/%s/stage_%d%s.png" % (PLANTS_DIR, sprite_id, k, "_wet" if wet else ""))
        draws.append((y if sort is None else sort, pic, int(round(x - pic.w / 2.0)), int(round(y + 5 - pic.h))))
    for (x, y), (sprite_id, k, wet) in zip(PATIO_PLOTS, PATIO_STAGED):
        plant(sprite_id, k, wet, x, y)
    for item_id, (u, v), growing in STAGED:
        tree = json.loads(reg.files[seats.scene_path(item_id)].decode("utf-8"))
        px, py = room_point(u, v)
        nodes = tree["children"]
        sprite = nodes[0]["props"]
        pic = load_picture(reg, sprite["texture"])
        draws.append((py, pic, int(px + sprite["offset"][0]), int(py + sprite["offset"][1])))
        markers = [c["props"]["position"] for c in nodes if c["type"] == "Marker2D"]
        for j, ((mx, my), (sprite_id, k, wet)) in enumerate(zip(markers, growing)):
            plant(sprite_id, k, wet, px + mx, py + my, py + 0.01 * (j + 1))
        if item_id == "beehive":
            bees = load_picture(reg, BEE_SHEET)
            sx, sy = px + sprite["offset"][0] + pic.w / 2.0, py + sprite["offset"][1] + pic.h * 0.3
            for i in range(3):
                phase = 1.3 * (1.6 + 0.4 * i) + i * 2 * math.pi / 3
                bx = sx + math.cos(phase) * (16 + 3 * i)
                by = sy + math.sin(1.3 * phase) * 7 - 5 * i
                frame = Canvas(BEE_FRAME[0], BEE_FRAME[1])
                for yy in range(BEE_FRAME[1]):
                    for xx in range(BEE_FRAME[0]):
                        frame.set(xx, yy, bees.get(((3 * i) % BEE_FRAMES) * BEE_FRAME[0] + xx, yy))
                if math.sin(phase) > 0:
                    frame = frame.mirrored()
                draws.append((py + 100, frame, int(bx - BEE_FRAME[0] / 2), int(by - BEE_FRAME[1] / 2)))
        for (mx, my) in markers[:1]:
            figure = load_picture(reg, "assets/sprites/avatar/idle_down-right_0.png")
            b = figure.bounds()
            ax, ay = px + mx + PLOT_APPROACH[0], py + my + PLOT_APPROACH[1]
            draws.append((ay, figure, int(round(ax - figure.w / 2)), int(round(ay - b[3]))))
    for _, pic, x, y in sorted(draws, key=lambda d: d[0]):
        room.blit(pic, x, y)
    return room


def build(reg, data):
    records = {r["id"]: r for r in data["furniture"]["furniture"]}
    for item_id, (recipe, _, _, _, _) in PIECES.items():
        rec = records.get(item_id)
        if rec is None:
            continue
        piece = recipe()
        cv = piece.final()
        reg.add(rec["sprite"], cv, "garden")
        if rec.get("icon"):
            reg.add(rec["icon"], fit_icon(cv), "icons_garden")
        tree = scene(item_id, rec["sprite"], cv.w, piece.origin_in_final())
        reg.add_text(seats.scene_path(item_id), seats.scene_text(tree))
    reg.add(BEE_SHEET, bee_sheet(), "garden")
