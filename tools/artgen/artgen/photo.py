"""Photo mode's controls, in the theme's palette: the round shutter button in its three
states, and 32 x 32 icons for the album, done, zoom-in and zoom-out buttons, which sit on
the theme's icon buttons as the heads-up display's icons do.

The shutter is drawn at its own size and never stretched, like the slider's knob: a
raised disc on a two-row shadow, its states sharing one footprint (pressed sinks into the
shadow's rows). It fits the 92-pixel strip photo mode keeps for its controls.
"""
import math

from . import colour as C
from .canvas import Canvas
from .hud import lit, ring
from .icons import layer
from .shapes import erase, fill, oval, polygon, rounded
from .ui_skin import PAL, SHADOW

HX = C.hexc
R = C.ramp

PHOTO_DIR = "assets/sprites/photo"
SHUTTER = 64


def _disc(cv, cx, cy, rad, colour):
    fill(cv, *oval(cx, cy, rad, rad), colour)


def shutter(state):
    """A cream ring round a rose lens: normal, hover (the lens brighter) or pressed (sunk)."""
    cv = Canvas(SHUTTER, SHUTTER)
    d = SHUTTER - 2
    cx = SHUTTER / 2.0
    sunk = state == "pressed"
    cy = d / 2.0 + (2 if sunk else 0)
    if not sunk:
        _disc(cv, cx, d / 2.0 + 2, d / 2.0, SHADOW)
    _disc(cv, cx, cy, d / 2.0, PAL["toffee"])
    ring_c = PAL["latte"] if sunk else PAL["cream"]
    _disc(cv, cx, cy, d / 2.0 - 2, ring_c)
    if not sunk:
        # the ring's lit top edge, as every raised part of the skin has
        for x, y in ring(cx, cy, d / 2.0 - 2):
            if y < cy - d / 4.0:
                cv.set(x, y, C.shade(ring_c, 0.5))
    lens = {"normal": PAL["rose"], "hover": C.shade(PAL["rose"], 0.25), "pressed": PAL["rose_dark"]}[state]
    _disc(cv, cx, cy, 20, PAL["rose_dark"] if not sunk else C.shade(PAL["rose_dark"], -0.4))
    _disc(cv, cx, cy, 18, lens)
    # the lens: a darker iris and a shine from the top left
    _disc(cv, cx, cy, 10, C.shade(lens, -0.3))
    _disc(cv, cx, cy, 6, C.shade(lens, -0.55))
    if not sunk:
        fill(cv, *oval(cx - 8, cy - 8, 4, 3), C.shade(lens, 0.55))
        cv.set(int(cx - 9), int(cy - 9), HX("ffffff"))
        cv.set(int(cx - 8), int(cy - 9), HX("ffffff"))
        cv.set(int(cx + 3), int(cy - 3), C.shade(lens, 0.3))
    cv.dirty = (0, 0, SHUTTER, SHUTTER)
    return cv


def album(cv):
    """The album: a blush book with a little photo of a hill on its cover."""
    cover = R(PAL["rose"])
    page = R(PAL["cream"])
    layer(cv, lambda t: (fill(t, *rounded(7, 5, 27, 28, 2), page[1]), fill(t, (7, 25, 26, 27), lambda x, y: True, page[0])))
    layer(cv, lambda t: fill(t, *rounded(5, 4, 25, 26, 2), lambda x, y: cover[0] if x < 8 else cover[2] if y < 7 else cover[1]))
    for y in range(6, 25, 3):
        cv.set(6, y, cover[2])

    def photo(t):
        fill(t, (10, 9, 22, 20), lambda x, y: True, HX("ffffff"))
    layer(cv, photo)
    fill(cv, (11, 10, 21, 18), lambda x, y: True, HX("a8d8ec"))
    fill(cv, (11, 10, 21, 18), lambda x, y: y > 16 - 2.5 * math.sin((x - 10) / 3.2), C.P["leaf"])
    cv.set(18, 12, HX("fff4c0"))
    cv.set(19, 12, HX("fff4c0"))
    # the photo's corners, tucked into little mounts
    for x, y in ((10, 9), (21, 9), (10, 19), (21, 19)):
        cv.set(x, y, PAL["mocha"])


def done(cv):
    """A tick in a sage disc: back to the café."""
    sage = R(PAL["sage"])
    layer(cv, lambda t: t.ellipse(16, 16, 12.5, 12.5, None, shade_ramp=sage))
    tick = [(9, 16), (12, 13), (15, 16.5), (22, 9), (25, 12), (15, 22)]
    layer(cv, lambda t: fill(t, *polygon(tick), lambda x, y: PAL["cream"] if x + y < 33 else C.shade(PAL["cream"], -0.12)))


def magnifier(cv, sign):
    """A magnifying glass with a plus or a minus in its lens."""
    brass = R(PAL["honey"])
    wood = R(PAL["toffee"])
    layer(cv, lambda t: fill(t, *polygon([(19, 21), (22, 18), (29, 25), (26, 28)]), lit(wood, 24, 23)))
    m = Canvas(32, 32)
    fill(m, *oval(13, 13, 10, 10), lit(brass, 13, 13))
    erase(m, *oval(13, 13, 7, 7))
    m.outline()
    cv.blit(m, 0, 0)
    fill(cv, *oval(13, 13, 7, 7), HX("dff0f4"))
    fill(cv, *oval(11, 11, 3, 2), HX("f4fbff"))
    ink = PAL["rose_dark"]
    cv.rect(9, 12, 18, 15, ink)
    if sign > 0:
        cv.rect(12, 9, 15, 18, ink)


ICONS = {"album": album, "done": done, "zoom_in": lambda cv: magnifier(cv, 1), "zoom_out": lambda cv: magnifier(cv, -1)}


def build(reg, data):
    for state in ("normal", "hover", "pressed"):
        name = "shutter" if state == "normal" else "shutter_" + state
        reg.add("%s/%s.png" % (PHOTO_DIR, name), shutter(state), "photo")
    for name, fn in ICONS.items():
        cv = Canvas(32, 32)
        fn(cv)
        reg.add("%s/%s.png" % (PHOTO_DIR, name), cv, "photo")
