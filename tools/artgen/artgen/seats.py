"""Item scenes of the seat pieces: the picture, the seat marker with its facing, a collider
and a shadow occluder, as scenes/items/<id>.json.

A seated guest is anchored at the lowest row of its sit frame, which is its seat, and is
depth-sorted by that point. Its place is the piece's position + the marker + the rooms' sit
offset (0, 12). For the guest to draw over the piece it sits on, that place must lie below
the piece's origin, so a seat scene puts its origin on the seat (level with the cushion on
screen) and hangs the picture below it, instead of standing the picture on its front corner.
"""
import json
import math
import re

# The rooms add this to every seat marker (navigation and seat geometry).
SIT_OFFSET = (0, 12)
# The guest's sort point lies this far below the piece's origin, so it draws in front.
SIT_IN_FRONT = 2
# Colliders grow by the obstacle pad and the agent's radius; the seat must stay walkable.
NAV_CLEARANCE = 6 + 10

# id: seat (u, v, z) in the piece's floor space, facing, footprint (cu, cv, hu, hv) for the
# occluder, collider footprint (u0, u1, v0, v1) or None, occluder on/off. A seat sits above
# the far part of its footprint on screen, so colliders keep to the near edge, where they
# leave the place a guest walks to clear (pieces without one are walked through, as the
# game's seat pictures are).
# Pieces face down-left when not flipped: backs and arms stand on the far (-u/-v) sides.
SEATS = {
    "cafe_chair": ((-7, -6, 17), "down-left", (-7, -7, 7, 7), (-4, 0, -4, 0), True),
    "counter_stool": ((-6, -6, 25), "down-left", (-6, -6, 6, 6), (-4, 0, -4, 0), True),
    "sofa": ((-17, -7, 17), "down-left", (-17, -9, 20, 9), (-30, -4, -2, 0), True),
    "sofa_set_1": ((-9, -7, 17), "down-left", (-9, -9, 12, 9), (-14, -4, -2, 0), True),
    "sofa_set_2": ((-17, -7, 17), "down-left", (-17, -9, 20, 9), (-30, -4, -2, 0), True),
    "sofa_set_3": ((-25, -7, 17), "down-left", (-25, -9, 28, 9), (-46, -4, -2, 0), True),
    "rocking_chair": ((-9, -7, 17), "down-left", (-9, -7, 8, 7), (-6, -1, -4, 0), True),
    "piano": ((-22, 11, 12), "up-right", (-20, -6, 20, 9), (-24, -2, -18, -9), True),
    "cosy_beanbag_chair": ((-5, -5, 12), "down-left", (-5, -5, 11, 8), None, True),
    "velvet_chair": ((-9, -8, 17), "down-left", (-9, -8, 9, 8), (-6, 0, -4, 0), True),
    "picnic_blanket": ((-17, -17, 1), "down-left", (-17, -17, 17, 17), None, False),
    "patio_chair_wood": ((-7, -7, 15), "down-left", (-7, -7, 7, 7), (-3, 0, -3, 0), True),
    "patio_chair_iron": ((-7, -7, 15), "down-left", (-7, -7, 7, 7), (-3, 0, -3, 0), True),
    "garden_bench": ((-20, -6, 14), "down-left", (-20, -7, 20, 7), (-4, 0, -2, 0), True),
    "twiggy_preferred_corner": ((0, 0, 5), "down-left", (0, 0, 10, 10), None, True),
}

SHADOW_HALF_WIDTH_RATIO = 0.24
SHADOW_MIN_HALF_WIDTH = 6


def iso(u, v, z=0.0):
    """Screen offset of a floor-space point from the piece's origin."""
    return (u - v, (u + v) / 2.0 - z)


def _camel(item_id):
    return "".join(part.capitalize() for part in item_id.split("_"))


def _r(x):
    x = round(x, 2) + 0.0
    return int(x) if x == int(x) else x


def _seat_screen(item_id):
    # whole pixels, so the picture is not drawn between two pixel rows
    su, sv, sz = SEATS[item_id][0]
    return tuple(round(c) for c in iso(su, sv, sz))


def plane_in_scene(item_id, height):
    """A surface height above the piece's floor, measured from its scene's origin instead:
    the origin sits level with the seat, which lies above the floor on screen."""
    return height + _seat_screen(item_id)[1]


def scene(item_id, texture, picture_w, origin_in_picture):
    """The scene of one seat piece; origin_in_picture is where the piece's floor origin lies
    in the picture (Piece.origin_in_final)."""
    _, facing, (cu, cv, hu, hv), collider, occluder = SEATS[item_id]
    sx, sy = _seat_screen(item_id)
    # The scene's origin sits level with the seat; the piece's own origin hangs -sy below it.
    base = (0.0, -sy)
    ox, oy = origin_in_picture
    children = [
        {"type": "Sprite", "name": "Sprite",
         "props": {"texture": texture, "centered": False,
                   "offset": [_r(base[0] - ox), _r(base[1] - oy)]}},
        {"type": "Marker2D", "name": "Seat",
         "props": {"position": [_r(sx), _r(SIT_IN_FRONT - SIT_OFFSET[1])], "facing": facing}},
    ]
    if collider:
        u0, u1, v0, v1 = collider
        corners = [iso(u0, v0), iso(u1, v0), iso(u1, v1), iso(u0, v1)]
        children.append({"type": "StaticBody2D", "name": "Body", "children": [
            {"type": "CollisionPolygon2D", "name": "Shape",
             "props": {"polygon": [[_r(x + base[0]), _r(y + base[1])] for x, y in corners]}}]})
    if occluder:
        half_w = max(picture_w * SHADOW_HALF_WIDTH_RATIO, SHADOW_MIN_HALF_WIDTH)
        cx, cy = iso(cu, cv)
        ring = [[_r(cx + base[0] + half_w * math.cos(a * math.pi / 6)),
                 _r(cy + base[1] + half_w * 0.5 * math.sin(a * math.pi / 6))] for a in range(12)]
        children.append({"type": "LightOccluder2D", "name": "Occluder", "props": {"polygon": ring}})
    return {"type": "Node2D", "name": _camel(item_id), "children": children}


def scene_text(tree):
    """Tab-indented like the hand-written scenes, with each point on one line."""
    text = json.dumps(tree, indent="\t", ensure_ascii=False)
    return re.sub(r"\[\s*(-?[\d.]+),\s*(-?[\d.]+)\s*\]", r"[\1, \2]", text) + "\n"


def scene_path(item_id):
    return "scenes/items/%s.json" % item_id


def _segment_distance(p, a, b):
    ax, ay = a
    bx, by = b
    dx, dy = bx - ax, by - ay
    t = 0.0 if dx == dy == 0 else max(0.0, min(1.0, ((p[0] - ax) * dx + (p[1] - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(p[0] - ax - t * dx, p[1] - ay - t * dy)


def seat_clearance(tree):
    """How far the place a guest walks to lies from the scene's collider (None without one)."""
    seat = next(c for c in tree["children"] if c["name"] == "Seat")["props"]["position"]
    place = (seat[0] + SIT_OFFSET[0], seat[1] + SIT_OFFSET[1])
    bodies = [c for c in tree["children"] if c["type"] == "StaticBody2D"]
    if not bodies:
        return None
    best = None
    for shape in bodies[0]["children"]:
        pts = shape["props"]["polygon"]
        for i in range(len(pts)):
            d = _segment_distance(place, pts[i], pts[(i + 1) % len(pts)])
            best = d if best is None else min(best, d)
    return best


def mirrored_facing(facing):
    """The facing of a flipped piece's seat: left and right trade places."""
    swap = {"left": "right", "right": "left"}
    return "-".join(swap.get(part, part) for part in facing.split("-")) if facing else facing
