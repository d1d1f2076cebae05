"""The theme's skin: nine-slice pictures for panels, buttons in their states, tabs,
chips, badges, slider, scroll and progress parts, in the theme's own palette.

The boxes are 24 x 24, sliced 8 pixels in from each side: the corners hold the
rounded border and stay put, the edges and middle are one colour along the way they
stretch. The thin parts (slider, scroll bar and progress parts) are 16 x 16 with a
radius of 4, sliced at 4, so a bar can be 8 pixels thick; the badge is 20 x 20 with a
radius of 8, sliced at 8, a pill at its smallest (16 high). The heads-up display's
plates (the cafe plate, the hint bar) are 32 x 32 with 12-pixel margins, room for the
studs and the inner line their corners carry. The slider's knobs are
20 x 20 and drawn at their own size, never stretched. The theme names the margins
(`texture_margins`); the toolkit's tests check them against these pictures.

A raised box keeps its bottom two rows for its shadow. Every state of one button has
that same footprint, so a state change never moves the outline: pressed sinks into
the shadow's place, disabled leaves it empty, focus is a ring laid over the state.
"""
from . import colour as C
from .canvas import Canvas

SKIN_DIR = "assets/themes/skin"
HX = C.hexc
SHADOW = HX("4a3024", 70)
CLEAR = (0, 0, 0, 0)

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
                if c[3]:
                    cv.set(x, y, c)
                else:
                    cv.px[y * cv.w + x] = c


def box(bg, border, size=24, radius=6, lift="full", sheen=True, inset=False):
    """lift: "raised" (a shadow under it), "sunk" (pressed down into the shadow's
    place), "flat" (a raised box's footprint without the shadow) or "full" (the
    whole picture, for parts that never lift)."""
    cv = Canvas(size, size)
    top = 2 if lift == "sunk" else 0
    bottom = size - 2 if lift in ("raised", "flat") else size
    if lift == "raised":
        _rounded(cv, 0, 2, size, size, radius, SHADOW)
    _rounded(cv, 0, top, size, bottom, radius, border)
    _rounded(cv, 2, top + 2, size - 2, bottom - 2, max(1, radius - 2), bg)
    if sheen:
        # a lit top edge: the light comes from the top left, as in the room
        for x in range(radius, size - radius):
            cv.set(x, top + 2, C.shade(bg, 0.5))
    if inset:
        for x in range(radius - 1, size - radius + 1):
            cv.set(x, top + 2, C.shade(bg, -0.25))
    return cv


def ring(colour, size=24, radius=6, lift="raised"):
    """The focus ring: a box's border alone, laid over any of its states."""
    cv = Canvas(size, size)
    bottom = size - 2 if lift == "raised" else size
    _rounded(cv, 0, 0, size, bottom, radius, colour)
    _rounded(cv, 2, 2, size - 2, bottom - 2, max(1, radius - 2), CLEAR)
    return cv


def knob(bg, border, size=20):
    """A round slider knob on its shadow, one pixel narrower on each side than the picture."""
    cv = Canvas(size, size)
    d = size - 2
    _rounded(cv, 1, 2, 1 + d, 2 + d, d / 2, SHADOW)
    _rounded(cv, 1, 0, 1 + d, d, d / 2, border)
    _rounded(cv, 3, 2, d - 1, d - 2, d / 2 - 2, bg)
    for x in range(6, size - 6):
        cv.set(x, 3, C.shade(bg, 0.5))
    return cv


def thin(bg, border, **kw):
    return box(bg, border, size=16, radius=4, **kw)


def plate(bg, border, line, studs=None):
    """A 32 x 32 plate: the box, a thin inner line 4 px in, and optional studs in its corners."""
    size, bottom = 32, 30
    cv = box(bg, border, size=size, radius=9, lift="raised")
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
    "panel": lambda: box(PAL["paper"], PAL["caramel"], radius=7, lift="raised"),
    "panel_dark": lambda: box(PAL["mocha"], PAL["espresso"], radius=7, lift="raised"),
    "tooltip": lambda: box(PAL["cream"], PAL["toffee"], radius=5, lift="raised"),
    "button_normal": lambda: box(PAL["oat"], PAL["caramel"], lift="raised"),
    "button_hover": lambda: box(PAL["paper"], PAL["caramel"], lift="raised"),
    "button_pressed": lambda: box(PAL["latte"], PAL["toffee"], lift="sunk", sheen=False, inset=True),
    "button_disabled": lambda: box(C.mix(PAL["oat"], PAL["cream"], 0.5), C.mix(PAL["caramel"], PAL["cream"], 0.5),
                                   lift="flat", sheen=False),
    "button_focus": lambda: ring(PAL["rose"]),
    "primary_normal": lambda: box(PAL["rose"], PAL["rose_dark"], lift="raised"),
    "primary_hover": lambda: box(C.shade(PAL["rose"], 0.15), PAL["rose_dark"], lift="raised"),
    "primary_pressed": lambda: box(PAL["rose_dark"], C.shade(PAL["rose_dark"], -0.4), lift="sunk", sheen=False,
                                   inset=True),
    "primary_focus": lambda: ring(PAL["espresso"]),
    "tab": lambda: box(PAL["latte"], PAL["caramel"], radius=8),
    "tab_hover": lambda: box(PAL["oat"], PAL["caramel"], radius=8),
    "tab_active": lambda: box(PAL["blush"], PAL["rose"], radius=8),
    "tab_focus": lambda: ring(PAL["rose_dark"], radius=8, lift="full"),
    "chip": lambda: box(PAL["cream"], PAL["latte"], radius=8, sheen=False),
    "chip_fav": lambda: box(PAL["blush"], PAL["rose"], radius=8, sheen=False),
    "badge": lambda: box(PAL["rose"], PAL["cream"], size=20, radius=8, sheen=False),
    "slider_track": lambda: thin(PAL["latte"], PAL["toffee"], sheen=False, inset=True),
    "slider_fill": lambda: thin(PAL["honey"], PAL["toffee"]),
    "slider_grabber": lambda: knob(PAL["cream"], PAL["toffee"]),
    "slider_grabber_focus": lambda: knob(PAL["cream"], PAL["rose_dark"]),
    "scroll_track": lambda: thin(PAL["oat"], PAL["latte"], sheen=False, inset=True),
    "scroll_grabber": lambda: thin(PAL["caramel"], PAL["toffee"]),
    "progress_background": lambda: thin(PAL["oat"], PAL["toffee"], sheen=False, inset=True),
    "progress_fill": lambda: thin(PAL["sage"], C.shade(PAL["sage"], -0.5)),
    "line_edit": lambda: box(PAL["cream"], PAL["latte"], radius=5, sheen=False, inset=True),
    "line_edit_focus": lambda: box(PAL["cream"], PAL["rose"], radius=5, sheen=False, inset=True),
    "cafe_plate": lambda: plate(PAL["paper"], PAL["toffee"], PAL["latte"], studs=PAL["honey"]),
    "hint_bar": lambda: plate(PAL["blush"], PAL["rose"], C.mix(PAL["rose"], PAL["blush"], 0.55)),
}


def build(reg, data):
    for name, fn in PARTS.items():
        cv = fn()
        reg.add("%s/%s.png" % (SKIN_DIR, name), cv, "ui_skin", label=name)
