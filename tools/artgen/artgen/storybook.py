"""The storybook's art: the open book (assets/UI/storybook/), its eight page-turn frames
(assets/sprites/UI/page_turn_01 to _08), the turning sheet's shade and one guest tab picture
(`Nub`) per guest. Drawn at the size shown at the book's scale 1 and written doubled
(journal_look).

- The book is the whole design stage, 981 x 696: the left page's paper runs from x 29 to the
  spine at 496, the right page's on to 952, both from y 52 to 644 (the stage's page frames);
  the cover reaches 26 units round them, the bookmark ribbon hangs below.
- A turn frame is the turn layer, 923 x 621, laid over the pages from stage x 29, y 42: the
  sheet spans its rows 10 to 602 (leaf_top and leaf_bottom), hinged at the spine at x 463.
  The frames turn a leaf forward, right to left, and are mirrored for a turn back: the right
  page's corner lifts (01, 02), the leaf stands up and crosses the spine (03 to 07), and the
  left page's corner settles (08). Frame 05, the one the new view shows with, has the leaf
  just past upright.
- The shade is stretched over the folding sheet, its hinge on the left edge: plum bands
  fading out from the hinge, a lit sliver on the free edge.
- A guest's tab is 40 x 52, round on its outer (left) end, the guest's journal head on it,
  in the colour of the guest's portrait.
"""
import math

from . import colour as C
from .canvas import Canvas
from .figure import Figure
from .guests import LOOKS, guests, head
from .journal_look import UI_DIR, add, corner_caps, dashes, edge_tab, fill_poly, rrect, span
from .shapes import fill, polygon
from .ui_skin import PAL, SHADOW

HX = C.hexc
R = C.ramp

STORYBOOK = UI_DIR + "/storybook"
TURN_DIR = "assets/sprites/UI"
STAGE = (981, 696)
PAGES = (29, 52, 952, 644)   # the paper: left edge, top, right edge, bottom
SPINE = 496
LAYER = (923, 621)           # the turn layer, from stage x 29, y 42
LEAF_TOP, LEAF_BOTTOM, HINGE = 10, 602, 463

PAPER = PAL["cream"]
EDGE = C.mix(PAL["caramel"], PAL["latte"], 0.45)
LEAF_EDGE = C.mix(PAL["toffee"], PAL["latte"], 0.3)  # a turning leaf's rim, firmer than the pages'


# ------------------------------------------------------------------ the book
def storybook_book():
    w, h = STAGE
    cv = Canvas(w, h)
    px0, py0, px1, py1 = PAGES
    x0, y0, x1, y1 = px0 - 23, py0 - 26, px1 + 23, py1 + 26
    leather, edge = PAL["caramel"], PAL["toffee"]
    rrect(cv, x0, y0 + 2, x1, y1 + 2, 18, SHADOW)
    rrect(cv, x0, y0, x1, y1, 18, edge)
    rrect(cv, x0 + 2, y0 + 2, x1 - 2, y1 - 2, 16, C.shade(leather, -0.22))
    rrect(cv, x0 + 2, y0 + 2, x1 - 2, y1 - 8, 16, leather)
    span(cv, y0 + 2, x0 + 18, x1 - 18, C.shade(leather, 0.5))
    span(cv, y0 + 3, x0 + 14, x1 - 14, C.shade(leather, 0.22))
    stitch = C.shade(leather, 0.35)
    dashes(cv, x0 + 22, y0 + 7, x1 - 22, y0 + 7, stitch)
    dashes(cv, x0 + 22, y1 - 14, x1 - 22, y1 - 14, stitch)
    dashes(cv, x0 + 7, y0 + 22, x0 + 7, y1 - 22, stitch)
    dashes(cv, x1 - 8, y0 + 22, x1 - 8, y1 - 22, stitch)
    corner_caps(cv, x0 + 2, y0 + 2, x1 - 2, y1 - 2, reach=40)
    _ribbon(cv, SPINE + 44, py1 - 4, y1 + 20)
    # the page block, then the two top pages meeting at the spine
    rrect(cv, px0 - 6, py0 - 2, px1 + 6, py1 + 8, 8, EDGE)
    rrect(cv, px0 - 5, py0 - 1, px1 + 5, py1 + 7, 7, PAL["oat"])
    for k in (0, 2):
        span(cv, py1 + 3 + k, px0 + 4, px1 - 4, PAL["latte"])
        for y in range(py0 + 8, py1):
            cv.set(px0 - 3 + k, y, PAL["latte"])
            cv.set(px1 + 2 - k, y, PAL["latte"])
    rrect(cv, px0, py0 - 1, px1, py1 + 1, 6, PAPER)
    span(cv, py0, px0 + 6, px1 - 6, C.shade(PAPER, 0.6))
    for a, b, t in ((SPINE - 24, SPINE - 10, 0.18), (SPINE - 10, SPINE - 4, 0.38), (SPINE - 4, SPINE - 1, 0.62),
                    (SPINE + 1, SPINE + 4, 0.5), (SPINE + 4, SPINE + 10, 0.22)):
        for y in range(py0, py1):
            span(cv, y, a, b, C.mix(PAPER, PAL["latte"], t))
    for y in range(py0 - 1, py1 + 1):
        span(cv, y, SPINE - 1, SPINE + 1, C.mix(PAL["latte"], PAL["caramel"], 0.55))
    return cv


def _ribbon(cv, x, top, bottom):
    """The bookmark's tail hanging out under the pages, its end cut in a notch."""
    rose = R(PAL["rose"])
    t = Canvas(cv.w, cv.h)
    fill(t, *polygon([(x, top), (x + 12, top), (x + 12, bottom), (x + 6, bottom - 6), (x, bottom)]),
         lambda px, py: rose[2] if px < x + 3 else rose[0] if px > x + 9 else rose[1])
    t.outline()
    cv.blit(t, 0, 0)


# ------------------------------------------------------------------ the page turn
def _leaf_colour(theta):
    # upright, the leaf turns its face from the light; flat, it is the page's own paper
    lean = 1.0 - abs(math.cos(math.radians(theta)))
    return C.mix(PAPER, PAL["latte"], 0.1 + 0.5 * lean)


def standing_leaf(theta):
    """The leaf at theta degrees about the spine (0 lies on the right page, 180 on the left)."""
    w, h = LAYER
    cv = Canvas(w, h)
    width = (w - HINGE) * math.cos(math.radians(theta))
    lift = 9 * math.sin(math.radians(theta))
    steps = 24
    top = [(HINGE + width * u, LEAF_TOP - lift * u ** 1.6) for u in (i / steps for i in range(steps + 1))]
    bottom = [(HINGE + width * u, LEAF_BOTTOM + lift * u ** 1.6) for u in (i / steps for i in range(steps + 1))]
    outline = top + bottom[::-1]
    if theta < 90:  # its shadow falls on the right page, away from the light
        reach = 6 + 16 * math.sin(math.radians(theta))
        fx = HINGE + width
        fill_poly(cv, [(fx, LEAF_TOP + 6), (fx + reach, LEAF_TOP + 14), (fx + reach, LEAF_BOTTOM), (fx, LEAF_BOTTOM)],
                  HX("4a3052", 40))
    face = _leaf_colour(theta)
    hinge_shade = C.mix(face, PAL["latte"], 0.6)
    lit_edge = C.shade(face, 0.45)
    leaf = Canvas(w, h)

    def tone(px, py):
        u = (px - HINGE) / width if abs(width) > 0.5 else 0
        if u < 0.08:
            return hinge_shade
        if u < 0.2:
            return C.mix(face, hinge_shade, 0.5)
        return lit_edge if u > 0.93 else face
    fill_poly(leaf, outline, tone)
    leaf.outline(lambda c: LEAF_EDGE)
    cv.blit(leaf, 0, 0)
    return cv


def corner_curl(reach_x, reach_y, left=False):
    """A page's corner lifted along a fold from (corner - reach_x, bottom) to (side, bottom - reach_y):
    the page under it shows as bare paper, the flap its back."""
    w, h = LAYER
    cv = Canvas(w, h)
    cx, cy = (0 if left else w), LEAF_BOTTOM
    a = (cx + (reach_x if left else -reach_x), cy)
    b = (cx, cy - reach_y)
    # the corner's reflection across the fold
    dx, dy = b[0] - a[0], b[1] - a[1]
    t = ((cx - a[0]) * dx + (cy - a[1]) * dy) / (dx * dx + dy * dy)
    foot = (a[0] + t * dx, a[1] + t * dy)
    flap_tip = (2 * foot[0] - cx, 2 * foot[1] - cy)
    shadow = [(x + 4, y + 4) for x, y in (a, flap_tip, b)]
    fill_poly(cv, shadow, HX("4a3052", 45))
    fill_poly(cv, [a, (cx, cy), b], PAPER)
    back = C.mix(PAPER, PAL["latte"], 0.45)
    fold = C.mix(back, PAL["latte"], 0.6)
    flap = Canvas(w, h)
    length = math.hypot(foot[0] - flap_tip[0], foot[1] - flap_tip[1])

    def tone(px, py):
        # distance from the fold, as a share of the flap's depth
        d = abs((px - a[0]) * dy - (py - a[1]) * dx) / math.hypot(dx, dy)
        return fold if d < length * 0.18 else C.shade(back, 0.3) if d > length * 0.85 else back
    fill_poly(flap, [a, flap_tip, b], tone)
    flap.outline(lambda c: LEAF_EDGE)
    cv.blit(flap, 0, 0)
    return cv


# The frames of a forward turn, in order, each drawn when asked for.
TURNS = [lambda: corner_curl(90, 110), lambda: corner_curl(300, 390)] + \
    [lambda t=t: standing_leaf(t) for t in (52, 80, 100, 126, 152)] + [lambda: corner_curl(80, 96, left=True)]


def sheet_shade():
    """48 x 8, stretched over the sheet: plum bands from the hinge (left), a lit free edge."""
    w, h = 48, 8
    cv = Canvas(w, h)
    bands = [(0, 4, 84), (4, 10, 58), (10, 18, 36), (18, 28, 18)]
    for x0, x1, alpha in bands:
        for y in range(h):
            span(cv, y, x0, x1, C.SHADOW_TINT + (alpha,))
    for y in range(h):
        span(cv, y, w - 2, w, C.LIGHT_TINT + (70,))
    return cv


# ------------------------------------------------------------------ guest tabs
NUB_TINT = {"swan": C.P["sky"]}  # her pearls are white: a white tab would vanish on the page


def nub(ch):
    look = LOOKS.get(ch["id"], {"wear": []})
    wear = look.get("wear")
    tint = C.mix(NUB_TINT.get(ch["id"]) or (wear[0][1] if wear else PAL["blush"]), PAL["cream"], 0.35)
    border = C.shade(tint, -0.5)
    cv = edge_tab(40, 52, tint, border, 10)
    seat = C.mix(tint, PAL["cream"], 0.55)
    rrect(cv, 5, 12, 31, 38, 13, C.mix(seat, border, 0.3))
    rrect(cv, 6, 13, 30, 37, 12, seat)
    cv.blit(head(Figure(ch.get("species", ""), look)), 6, 12)
    return cv


def build(reg, data, share=(0, 1)):
    """Share 0 draws the book, the shade and the tabs; the others split the turn frames."""
    k, n = share
    if k == 0:
        add(reg, STORYBOOK + "/storybook_book.png", storybook_book(), "storybook")
        add(reg, STORYBOOK + "/page_sheet_shade.png", sheet_shade(), "storybook")
        for ch in guests(data["characters"]):
            add(reg, "%s/nubs/%s.png" % (STORYBOOK, ch["id"]), nub(ch), "storybook_tabs")
    parts = max(1, n - 1)
    for i, draw in enumerate(TURNS):
        if n == 1 or i * parts // len(TURNS) == k - 1:
            add(reg, "%s/page_turn_%02d.png" % (TURN_DIR, i + 1), draw(), "storybook_turn")
