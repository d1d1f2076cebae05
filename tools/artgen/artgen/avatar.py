"""The player's avatar: a ginger cat barista in a rose apron, idle, walk and walk-tray
in the four diagonals, as one animation set."""
import json

from . import colour as C
from .canvas import Canvas
from .figure import Figure
from .guests import FRAME_H, FRAME_W, FOOT_Y, THETA

AVATAR_DIR = "assets/sprites/avatar"
FRAMES_PATH = AVATAR_DIR + "/avatar.json"
FACINGS = ["down-left", "down-right", "up-left", "up-right"]
LOOK = {"fur": C.hexc("e8a860"), "belly": C.hexc("fff4e4"),
        "wear": [("apron", C.hexc("e07a86")), ("beret", C.hexc("7a4a2e"))]}
ANIMS = [("idle", 2, 2.0, False), ("walk", 4, 8.0, False), ("walk-tray", 4, 8.0, True)]


def build(reg, data):
    anims = {}
    for name, count, speed, tray in ANIMS:
        look = dict(LOOK, tray=tray)
        fig = Figure("Cat", look)
        fig.sp["size"] = 1.04
        for facing in FACINGS:
            frames = []
            mirrored = facing.endswith("left")
            base = facing.replace("left", "right")
            for phase in range(count):
                cv = Canvas(FRAME_W, FRAME_H)
                pose = "walk" if name != "idle" else "idle"
                fig.draw(cv, FRAME_W / 2, FOOT_Y, THETA[base], pose, phase)
                if mirrored:
                    cv = cv.mirrored()
                path = "%s/%s_%s_%d.png" % (AVATAR_DIR, name.replace("-", "_"), facing, phase)
                reg.add(path, cv, "avatar")
                frames.append(path)
            anims["%s-%s" % (name, facing)] = {"frames": frames, "speed": speed, "loop": True}
    reg.add_text(FRAMES_PATH, json.dumps({"animations": anims}, indent="\t", sort_keys=True) + "\n")
