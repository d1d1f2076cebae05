"""The theme's skin: nine-slice pictures for panels, buttons in their states, tabs,
chips, badges, slider, scroll and progress parts, in the theme's own palette.

Every picture is 24 x 24 (the small knobs 16 x 16) with 8-pixel slice margins: the
corners hold the rounded border and stay put, the edges and middle stretch. The
heads-up display's plates (the cafe plate, the hint bar) are 32 x 32 with 12-pixel
margins, room for the studs and the inner line their corners carry.
"""
from . import colour as C
from .canvas import Canvas

SKIN_DIR = "assets/themes/skin"
MARGIN = 8
HX = C.hexc

# theme palette (assets/themes/default.json)
PAL = {"cream": HX("fff7ec"), "paper": HX("fbeedb"), "oat": HX("f3e2c9"), "latte": HX("e6cba8"),
       "caramel": HX("c98f5a"), "toffee": HX("a9683c"), "mocha": HX("7a523b"), "espresso": HX("4a3024"),
       "rose": HX("d96f8f"), "rose_dark": HX("9c3d5c"), "blush": HX("fde3ea"), "sage": HX("8fb28a"),
       "honey": HX("e0b04a")}


def _rounded(cv, x0, y0, x1, y1, r, c):
    for y in range(y0, y1):
        for x in range(x0, x1):
            dx = max(x0 + r - x - 0.5, 0, x + 0.5 - (x1 - r))
            dy = max(y0 + r - y - 0.5, 0, y + 0.5 - (y1 - r))
            if dx * dx + dy * dy <= r * r:
                cv.set(x, y, c)


def box(bg, border, size=24, radius=6, shadow=True, sheen=True, inset=False):
    cv = Canvas(size, size)
    bottom = size - (2 if shadow else 0)
    if shadow:
        _rounded(cv, 0, 2, size, size, radius, HX("4a3024", 70))
    _rounded(cv, 0, 0, size, bottom, radius, border)
    _rounded(cv, 2, 2, size - 2, bottom - 2, max(1, radius - 2), bg)
    if sheen:
        # a lit top edge: the light comes from the top left, as in the room
        for x in range(radius, size - radius):
            cv.set(x, 2, C.shade(bg, 0.5))
    if inset:
        for x in range(radius - 1, size - radius + 1):
            cv.set(x, 2, C.shade(bg, -0.25))
    return cv


def plate(bg, border, line, studs=None):
    """A 32 x 32 plate: the box, a thin inner line 4 px in, and optional studs in its corners."""
    size, bottom = 32, 30
    cv = box(bg, border, size=size, radius=9)
    _rounded(cv, 4, 4, size - 4, bottom - 4, 5, line)
    _rounded(cv, 5, 5, size - 5, bottom - 5, 4, bg)
    for x in range(9, size - 9):
        cv.set(x, 5, C.shade(bg, 0.5))
    if studs:
        for x, y in ((7, 7), (24, 7), (7, 22), (24, 22)):
            cv.set(x + 1, y, C.shade(studs, -0.35))
            cv.set(x, y + 1, C.shade(studs, -0.35))
            cv.set(x + 1, y + 1, C.shade(studs, -0.55))
            cv.set(x, y, C.shade(studs, 0.5))
    return cv


PARTS = {
    "panel": lambda: box(PAL["paper"], PAL["caramel"], radius=7),
    "panel_dark": lambda: box(PAL["mocha"], PAL["espresso"], radius=7),
    "tooltip": lambda: box(PAL["cream"], PAL["toffee"], radius=5),
    "button_normal": lambda: box(PAL["oat"], PAL["caramel"]),
    "button_hover": lambda: box(PAL["paper"], PAL["caramel"]),
    "button_pressed": lambda: box(PAL["caramel"], PAL["toffee"], shadow=False, sheen=False, inset=True),
    "button_disabled": lambda: box(C.mix(PAL["oat"], PAL["cream"], 0.5), C.mix(PAL["caramel"], PAL["cream"], 0.5), shadow=False, sheen=False),
    "button_focus": lambda: box(PAL["oat"], PAL["rose"]),
    "primary_normal": lambda: box(PAL["rose"], PAL["rose_dark"]),
    "primary_hover": lambda: box(C.shade(PAL["rose"], 0.15), PAL["rose_dark"]),
    "primary_pressed": lambda: box(PAL["rose_dark"], C.shade(PAL["rose_dark"], -0.4), shadow=False, sheen=False, inset=True),
    "tab": lambda: box(PAL["latte"], PAL["caramel"], radius=8, shadow=False),
    "tab_active": lambda: box(PAL["blush"], PAL["rose"], radius=8, shadow=False),
    "chip": lambda: box(PAL["cream"], PAL["latte"], radius=8, shadow=False, sheen=False),
    "chip_fav": lambda: box(PAL["blush"], PAL["rose"], radius=8, shadow=False, sheen=False),
    "badge": lambda: box(PAL["rose"], PAL["cream"], size=16, radius=8, shadow=False, sheen=False),
    "slider_track": lambda: box(PAL["latte"], PAL["toffee"], size=16, radius=4, shadow=False, sheen=False, inset=True),
    "slider_fill": lambda: box(PAL["honey"], PAL["toffee"], size=16, radius=4, shadow=False),
    "slider_grabber": lambda: box(PAL["cream"], PAL["toffee"], size=16, radius=8),
    "scroll_track": lambda: box(PAL["oat"], PAL["latte"], size=16, radius=5, shadow=False, sheen=False, inset=True),
    "scroll_grabber": lambda: box(PAL["caramel"], PAL["toffee"], size=16, radius=5, shadow=False),
    "progress_background": lambda: box(PAL["oat"], PAL["toffee"], size=16, radius=4, shadow=False, sheen=False, inset=True),
    "progress_fill": lambda: box(PAL["sage"], C.shade(PAL["sage"], -0.5), size=16, radius=4, shadow=False),
    "line_edit": lambda: box(PAL["cream"], PAL["latte"], radius=5, shadow=False, sheen=False, inset=True),
    "line_edit_focus": lambda: box(PAL["cream"], PAL["rose"], radius=5, shadow=False, sheen=False, inset=True),
    "cafe_plate": lambda: plate(PAL["paper"], PAL["toffee"], PAL["latte"], studs=PAL["honey"]),
    "hint_bar": lambda: plate(PAL["blush"], PAL["rose"], C.mix(PAL["rose"], PAL["blush"], 0.55)),
}


def build(reg, data):
    for name, fn in PARTS.items():
        cv = fn()
        reg.add("%s/%s.png" % (SKIN_DIR, name), cv, "ui_skin", label=name)
