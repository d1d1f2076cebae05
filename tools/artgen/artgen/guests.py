"""Guest art: animation sets (idle, walk, sit in eight facings), portraits and journal heads."""
import json

from . import colour as C
from .canvas import Canvas
from .figure import Figure

FRAME_W, FRAME_H = 40, 52
FOOT_Y = 49  # the feet point in a frame; the body anchors on the lowest opaque row anyway
PORTRAIT = 64
HEAD = 24

# The eight facings; left-hand ones are the right-hand drawings mirrored.
THETA = {"down": 0, "down-right": 45, "right": 90, "up-right": 135, "up": 180}
MIRROR = {"down-left": "down-right", "left": "right", "up-left": "up-right"}
FACINGS = ["right", "down-right", "down", "down-left", "left", "up-left", "up", "up-right"]
ANIMS = [("idle", 2, 2.0), ("walk", 4, 8.0), ("sit", 1, 1.0)]

FRAMES_DIR = "assets/sprites/guests"
PORTRAIT_DIR = "assets/sprites/portraits"
HEAD_DIR = "assets/sprites/portraits/heads"

H = C.hexc
# Each guest's own look: what it wears, and any shift of its species colours.
LOOKS = {
    "mochi": {"wear": [("scarf", H("e8b54a"))]},
    "clover": {"wear": [("flower", H("8fd08a"), -1), ("bow", H("9fd6b8"), 1)]},
    "maple": {"wear": [("beret", H("c8563a")), ("scarf", H("e58a3a"))]},
    "briar": {"wear": [("flower", H("e07a86"), 1), ("apron", H("f4e2c4"))]},
    "pip": {"wear": [("cap", H("5a7fb8"))]},
    "bram": {"wear": [("glasses", H("d4a84a")), ("bandana", H("3b4a78"))]},
    "rue": {"wear": [("scarf", H("7bab5a")), ("leaf", H("9fd6b8"), -1)]},
    "nim": {"wear": [("bow", H("b59ad6"), -1)]},
    "pip_dot": {"wear": [("bow", H("f2a7a0"), -1)],
                "second": {"fur": H("f4ecdc"), "belly": H("c8884a"), "wear": [("bow", H("8cc3e0"), 1)]}},
    "sable": {"wear": [("ribbon", H("c8463c"))]},
    "hazel": {"wear": [("hat", H("e8c87a"), H("4f8f8a"))]},
    "twiggy": {"wear": [("leaf", H("e8b54a"), 1)]},
    "soren": {"wear": [("cape", H("3b4a78")), ("star", H("f6d77a"), 1)]},
    "vesper": {"wear": [("scarf", H("6f4a7e")), ("star", H("dfe6f8"), -1)]},
    "ember": {"wear": [("bandana", H("e8b54a"))]},
    "duck": {"wear": []},
    "swan": {"wear": [("pearls", H("fffaf2"))]},
    "juniper": {"wear": [("bandana", H("5a7fb8"))]},
}


def guests(data):
    out = []
    for batch in data["batches"]:
        for ch in batch.get("characters", []):
            out.append(ch)
    return out


def frames_path(guest_id):
    return "%s/%s/%s.json" % (FRAMES_DIR, guest_id, guest_id)


def _frame(fig, facing, anim, phase):
    base = MIRROR.get(facing, facing)
    cv = Canvas(FRAME_W, FRAME_H)
    fig.draw(cv, FRAME_W / 2, FOOT_Y, THETA[base], anim, phase)
    return cv.mirrored() if facing in MIRROR else cv


def build(reg, data):
    for ch in guests(data["characters"]):
        gid = ch["id"]
        look = LOOKS.get(gid, {"wear": []})
        fig = Figure(ch.get("species", ""), look)
        anims = {}
        drawn = {}
        for anim, count, speed in ANIMS:
            for facing in FACINGS:
                frames = []
                for phase in range(count):
                    path = "%s/%s/%s_%s_%d.png" % (FRAMES_DIR, gid, anim, facing, phase)
                    cv = _frame(fig, facing, anim, phase)
                    key = bytes(cv.png())
                    # Frames that come out identical share one file.
                    if key in drawn:
                        path = drawn[key]
                    else:
                        drawn[key] = path
                        reg.add(path, cv, "guests", show=(phase == 0 and anim != "walk") or (anim == "walk" and facing == "down-right"))
                    frames.append(path)
                anims["%s-%s" % (anim, facing)] = {"frames": frames, "speed": speed, "loop": anim != "sit"}
        reg.add_text(frames_path(gid), json.dumps({"animations": anims}, indent="\t", sort_keys=True) + "\n")
        reg.add("%s/%s.png" % (PORTRAIT_DIR, gid), portrait(fig), "portraits")
        reg.add("%s/%s.png" % (HEAD_DIR, gid), head(fig), "portraits")


def portrait(fig):
    cv = Canvas(PORTRAIT, PORTRAIT)
    bg = C.ramp(C.mix(fig.look.get("wear", [("x", C.P["blush"])])[0][1] if fig.look.get("wear") else C.P["blush"], C.P["cream"], 0.55))
    cv.ellipse(32, 32, 30, 30, bg[1])
    cv.ellipse(32, 33, 27, 27, bg[2])
    size = fig.sp.get("size", 1.0)
    if fig.sp.get("duo"):
        fig.draw(cv, 32, 62, 20, "idle", 0, s=1.7 / size)
    else:
        k = 2.3
        neck = 7 if fig.sp.get("extra") == "neck" else 0
        fig.draw(cv, 32, 33 + (25 + neck) * k, 20, "idle", 0, s=k / size)
    # Keep the frame round: clear what falls outside the disc.
    for y in range(PORTRAIT):
        for x in range(PORTRAIT):
            if (x + 0.5 - 32) ** 2 + (y + 0.5 - 32) ** 2 > 31 ** 2:
                cv.px[y * PORTRAIT + x] = (0, 0, 0, 0)
    return cv


def head(fig):
    cv = Canvas(HEAD, HEAD)
    fig.draw(cv, 12, 14.5, 15, "idle", 0, s=0.95 / fig.sp.get("size", 1.0), head_only=True)
    return cv
