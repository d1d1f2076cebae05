"""The journal's decorate spread, under assets/UI/characters_profiles/journal_decorate_page/:
the grid paper, the materials box (pull tab, panel, close mark, tabs, slot, scroll rail and
knob) and the 27 deco pieces a player sticks on a guest's spread.

Drawn at the size the spread shows them and written doubled (journal_look), except:
- the panel sheet is 2451 x 881, transparent but for the panel in the page's region
  2064, 0, 387 x 881 (the panel drawn 194 x 441, its last half pixel cut off with the sheet);
- the scroll rail shows 12 wide with fixed caps of 20 pixels that keep their height, so its
  file is doubled across only: 24 x 60, the caps the top and bottom 20 rows, the middle
  20 rows one colour down their length.
Deco pieces show at half their pixel size on the spread (sizes below are the drawings):
pins 16-22 wide, tapes 64 x 18, papers 72-92 wide, stickers 40; each has a hairline
shadow to its lower right, as pieces laid on paper.
"""
import math

from . import colour as C
from .canvas import Canvas
from .icons import layer
from .journal import paperclip
from .journal_look import (UI_DIR, add, bevel, box, dashed_frame, dashes, double, fit, gift_box, heart, lit, paw,
                           rrect, span, sparkle, star, top_tab)
from .shapes import erase, fill, oval, polygon, rounded
from .ui_skin import PAL, SHADOW

HX = C.hexc
R = C.ramp
CLEAR = (0, 0, 0, 0)

DECOR = UI_DIR + "/characters_profiles/journal_decorate_page"
PANEL_AT = 1032           # the panel's x on the sheet's drawing (2064 in the file)
FILTER_INK = HX("6b4d36")  # the ink the page writes the tabs' labels in
DROP = HX("4a3024", 45)    # a piece's hairline shadow


# ------------------------------------------------------------------ the spread and the box
def grid_texture():
    """Grid paper over the whole spread (764 x 458), its gutter in shade where the book folds."""
    w, h = 764, 458
    cv = Canvas(w, h)
    paper = PAL["paper"]
    line = C.mix(paper, PAL["latte"], 0.55)
    for y in range(h):
        span(cv, y, 0, w, line if y % 12 == 6 else paper)
    for x in range(6, w, 12):
        for y in range(h):
            cv.px[y * w + x] = line
    gutter = 382  # the book's spine: the page gap 360..404 of the spread
    for a, b, t in ((358, 372, 0.18), (372, 378, 0.36), (378, 381, 0.6), (383, 386, 0.48), (386, 392, 0.2)):
        for y in range(h):
            for x in range(a, b):
                cv.px[y * w + x] = C.mix(cv.px[y * w + x], PAL["latte"], t)
    for y in range(h):
        cv.px[y * w + gutter - 1] = cv.px[y * w + gutter] = C.mix(PAL["latte"], PAL["caramel"], 0.5)
    edge = C.mix(PAL["latte"], PAL["caramel"], 0.3)
    span(cv, 0, 0, w, edge)
    span(cv, h - 1, 0, w, edge)
    for y in range(h):
        cv.px[y * w] = cv.px[y * w + w - 1] = edge
    return cv


def materials_toggle():
    """The pull tab on the book's right edge, 34 x 102: round on its outer end."""
    w, h = 34, 102
    cv = Canvas(w, h)
    bg, border = PAL["honey"], PAL["toffee"]
    rrect(cv, -12, 2, w, h, 10, SHADOW)
    rrect(cv, -12, 0, w, h - 2, 10, border)
    rrect(cv, -12, 2, w - 2, h - 4, 8, bg)
    span(cv, 2, 0, w - 10, C.shade(bg, 0.5))
    dashes(cv, 4, 6, 4, h - 8, C.shade(bg, 0.3), 3, 3)
    die_cut(cv, lambda t: star(t, 19, 36, 8, 3.6, PAL["rose"], outline=False), 1)
    die_cut(cv, lambda t: heart(t, 12, 54, 14, C.P["sky"]), 1)
    for y in (76, 81, 86):
        span(cv, y, 14, 25, C.shade(bg, -0.3))
        span(cv, y + 1, 14, 25, C.shade(bg, 0.35))
    return cv


def materials_panel():
    """The box's panel (194 x 441) at x 1032 of a transparent sheet as wide as the page expects."""
    cv = Canvas(PANEL_AT + 194, 441)
    x0 = PANEL_AT
    box(cv, x0, 0, x0 + 194, 441, PAL["paper"], PAL["caramel"], r=10)
    rrect(cv, x0 + 2, 2, x0 + 192, 31, 8, PAL["blush"])
    span(cv, 2, x0 + 10, x0 + 184, C.shade(PAL["blush"], 0.5))
    dashes(cv, x0 + 6, 31, x0 + 188, 31, C.mix(PAL["rose"], PAL["blush"], 0.4), 3, 2)
    # the well the slots stand in
    well = PAL["oat"]
    rrect(cv, x0 + 6, 88, x0 + 188, 428, 6, C.mix(PAL["latte"], PAL["oat"], 0.4))
    rrect(cv, x0 + 7, 89, x0 + 187, 427, 5, well)
    span(cv, 89, x0 + 12, x0 + 182, C.shade(well, -0.18))
    dashes(cv, x0 + 14, 433, x0 + 180, 433, PAL["latte"], 3, 3)
    return cv


def materials_close():
    cv = Canvas(16, 16)
    rose = R(PAL["rose"])
    rrect(cv, 0, 1, 16, 16, 8, SHADOW)
    rrect(cv, 0, 0, 16, 15, 7.5, PAL["rose_dark"])
    rrect(cv, 1, 1, 15, 14, 6.5, rose[1])
    span(cv, 2, 5, 11, rose[2])
    for i in range(6):
        for dx in (0, 1):
            cv.set(5 + i + dx, 4 + i, PAL["cream"])
            cv.set(10 - i + dx, 4 + i, PAL["cream"])
    return cv


def camera(cv, x, y, s):
    body = R(C.P["sky"])
    layer(cv, lambda t: fill(t, *rounded(x + s * 0.3, y + s * 0.12, x + s * 0.62, y + s * 0.34, 1), body[0]))
    layer(cv, lambda t: fill(t, *rounded(x, y + s * 0.26, x + s, y + s * 0.92, 2), lit(body, x + s / 2, y + s * 0.6, 1)))
    layer(cv, lambda t: t.ellipse(x + s * 0.52, y + s * 0.6, s * 0.24, s * 0.24, None, shade_ramp=R(PAL["mocha"])))
    cv.set(int(x + s * 0.44), int(y + s * 0.52), C.P["white"])
    cv.set(int(x + s * 0.14), int(y + s * 0.38), PAL["honey"])


TAB_ICONS = {"item": lambda cv: gift_box(cv, 4, 6, 14, PAL["rose"], PAL["honey"]),
             "deco": lambda cv: star(cv, 11, 13.5, 7, 3.1, PAL["honey"]),
             "photo": lambda cv: camera(cv, 4, 6, 14)}


def materials_tab(tab, selected):
    """58 x 26: an icon in the 20 units left of the label, which the page writes in its ink."""
    w, h = 58, 26
    bg, border = (PAL["cream"], PAL["rose"]) if selected else (PAL["latte"], PAL["caramel"])
    cv = top_tab(w, h, bg, border, 7)
    TAB_ICONS[tab](cv)
    return cv


def materials_slot():
    cv = Canvas(58, 58)
    rrect(cv, 0, 0, 58, 58, 7, C.mix(PAL["latte"], PAL["caramel"], 0.25))
    rrect(cv, 2, 2, 56, 56, 5, PAL["cream"])
    span(cv, 2, 6, 52, C.shade(PAL["cream"], -0.12))
    for y in range(4, 54):
        cv.set(2, y, C.shade(PAL["cream"], -0.06))
    for x, y in ((5, 5), (52, 5), (5, 52), (52, 52)):
        cv.set(x, y, PAL["latte"])
    return cv


def scroll_rail():
    cv = Canvas(12, 60)
    rrect(cv, 0, 0, 12, 60, 6, C.mix(PAL["latte"], PAL["caramel"], 0.4))
    rrect(cv, 2, 2, 10, 58, 4, PAL["oat"])
    for y in range(4, 56):
        cv.set(2, y, C.shade(PAL["oat"], -0.18))
    return cv


def scroll_knob():
    cv = Canvas(16, 24)
    bg = PAL["rose"]
    rrect(cv, 0, 2, 16, 24, 7, SHADOW)
    rrect(cv, 0, 0, 16, 22, 7, PAL["rose_dark"])
    rrect(cv, 2, 2, 14, 20, 5, bg)
    span(cv, 2, 6, 10, C.shade(bg, 0.5))
    for y in (8, 11, 14):
        span(cv, y, 5, 11, C.shade(bg, -0.35))
        span(cv, y + 1, 5, 11, C.shade(bg, 0.35))
    return cv


# ------------------------------------------------------------------ deco pieces
def die_cut(cv, draw, margin=2, border=None):
    """A sticker: the motif on a white backing cut `margin` pixels round it, the backing outlined."""
    motif = Canvas(cv.w, cv.h)
    draw(motif)
    back = Canvas(cv.w, cv.h)
    white = border or C.P["white"]
    shade = C.mix(white, PAL["latte"], 0.6)
    ys = [i // cv.w for i, c in enumerate(motif.px) if c[3]]
    if not ys:
        return cv
    for y in range(cv.h):
        for x in range(cv.w):
            if motif.px[y * cv.w + x][3] == 0:
                continue
            for dy in range(-margin, margin + 1):
                for dx in range(-margin, margin + 1):
                    if dx * dx + dy * dy <= margin * margin + margin:
                        back.set(x + dx, y + dy, shade if dx + dy > margin else white)
    back.outline()
    cv.blit(back, 0, 0)
    cv.blit(motif, 0, 0)
    return cv


def dropped(cv):
    """The piece with its hairline shadow one pixel down and right."""
    out = Canvas(cv.w, cv.h)
    for y in range(cv.h - 1):
        for x in range(cv.w - 1):
            if cv.px[y * cv.w + x][3]:
                out.px[(y + 1) * cv.w + x + 1] = DROP
    out.dirty = (0, 0, cv.w, cv.h)
    out.blit(cv, 0, 0)
    return out


PINS = {"blue": C.P["sky"], "green": C.P["leaf"], "pink": PAL["rose"], "purple": C.P["lilac"],
        "wood": C.P["oak"], "yellow": C.P["butter"]}


def pushpin(colour):
    """A round-headed pin stuck in the page, its point slanting in below the head."""
    cv = Canvas(22, 24)
    head = R(colour)
    steel = R(C.P["silver"])
    for k in range(8):
        cv.set(9 - k // 2, 15 + k, steel[2])
        cv.set(10 - k // 2, 15 + k, steel[0])
    layer(cv, lambda t: t.ellipse(12.5, 8.5, 7.5, 7.5, None, shade_ramp=head))
    for x, y in ((10, 4), (9, 5), (10, 5)):
        cv.set(x, y, head[3])
    if colour == C.P["oak"]:  # a wooden head shows its grain
        for x, y in ((14, 6), (15, 7), (16, 9), (15, 12), (10, 12)):
            cv.set(x, y, head[0])
    return dropped(cv)


TAPES = {"green": (HX("a8dcc0"), "stripes"), "pink": (HX("f4a6b8"), "dots"), "purple": (HX("c8b0e4"), "gingham"),
         "tulip_pink": (HX("f7bcc8"), "tulips"), "yellow": (HX("f6dc8a"), "stitches")}


def tape(colour, pattern):
    """A strip of washi tape, 64 x 18, light showing through it, its ends torn in small teeth."""
    w, h = 64, 18
    cv = Canvas(w, h)
    base = colour[:3] + (200,)
    deep = C.shade(colour, -0.25)[:3] + (210,)
    pale = C.shade(colour, 0.55)[:3] + (215,)
    for y in range(1, h - 1):
        tooth = 2 if (y // 2) % 2 else 0
        for x in range(tooth, w - (2 - tooth)):
            c = base
            if pattern == "stripes" and (x + y) % 8 < 3:
                c = pale
            elif pattern == "dots" and x % 7 == 3 and y % 6 == 4 or pattern == "dots" and x % 7 == 0 and y % 6 == 1:
                c = pale
            elif pattern == "gingham" and (x % 8 < 2 or y % 8 < 2):
                c = deep if x % 8 < 2 and y % 8 < 2 else pale
            elif pattern == "stitches" and y in (3, h - 4) and x % 5 < 3:
                c = deep
            cv.set(x, y, c)
        if y == 1:
            span(cv, y, 2, w - 2, pale)
    if pattern == "tulips":
        for k, x in enumerate(range(6, w - 4, 12)):
            y = 4 if k % 2 else 6
            petal = HX("e07a86", 230)
            for dx, dy in ((0, 0), (2, 0), (4, 0), (0, 1), (1, 1), (2, 1), (3, 1), (4, 1), (1, 2), (2, 2), (3, 2)):
                cv.set(x + dx, y + dy, petal)
            cv.set(x + 2, y - 1, petal)
            for dy in range(3, 6):
                cv.set(x + 2, y + dy, HX("7bab5a", 230))
            cv.set(x + 3, y + 4, HX("7bab5a", 230))
    return cv


def paper_cream():
    """A note sheet, 88 x 100: ruled, a rose margin, its lower right corner folded over."""
    w, h = 88, 100
    cv = Canvas(w, h)
    sheet = PAL["cream"]
    t = Canvas(w, h)
    fill(t, *polygon([(1, 1), (w - 1, 1), (w - 1, h - 15), (w - 15, h - 1), (1, h - 1)]), sheet)
    for y in range(14, h - 4, 8):
        span(t, y, 4, w - 4, C.mix(C.P["sky"], sheet, 0.6))
    for y in range(2, h - 2):
        t.set(14, y, C.mix(PAL["rose"], sheet, 0.45))
    erase(t, *polygon([(w - 15, h - 1), (w, h - 16), (w, h), (w - 16, h)]))
    t.outline()
    cv.blit(t, 0, 0)
    layer(cv, lambda tt: fill(tt, *polygon([(w - 15, h - 2), (w - 2, h - 15), (w - 15, h - 15)]), C.mix(sheet, PAL["latte"], 0.6)))
    return dropped(cv)


def scalloped_frame():
    """A tall pink frame, 72 x 112, scalloped round its edge; its window is clear."""
    w, h = 72, 112
    cv = Canvas(w, h)
    pink = R(PAL["blush"])
    t = Canvas(w, h)
    rrect(t, 3, 3, w - 3, h - 3, 3, pink[1])
    for x in range(6, w - 3, 6):
        fill(t, *oval(x, 3.5, 3, 3), pink[1])
        fill(t, *oval(x, h - 3.5, 3, 3), pink[1])
    for y in range(6, h - 3, 6):
        fill(t, *oval(3.5, y, 3, 3), pink[1])
        fill(t, *oval(w - 3.5, y, 3, 3), pink[1])
    rrect(t, 11, 11, w - 11, h - 21, 2, CLEAR)
    t.outline()
    cv.blit(t, 0, 0)
    rim = C.mix(PAL["rose"], PAL["blush"], 0.45)
    dashed_frame(cv, 7, 7, w - 7, h - 7, rim, 2, 2)
    for x, y in ((w // 2 - 3, h - 15),):
        heart(cv, x, y, 7, PAL["rose"])
    return dropped(cv)


def instant_frame():
    """An instant photo's white frame, 92 x 108, its window clear, its foot wide for a note."""
    w, h = 92, 108
    cv = Canvas(w, h)
    t = Canvas(w, h)
    rrect(t, 1, 1, w - 1, h - 1, 2, C.P["white"])
    span(t, h - 3, 3, w - 3, C.mix(C.P["white"], PAL["latte"], 0.45))
    rrect(t, 6, 6, w - 6, 86, 1, CLEAR)
    t.outline()
    cv.blit(t, 0, 0)
    for y in range(6, 86):
        cv.set(5, y, C.mix(PAL["latte"], C.P["white"], 0.3))
    span(cv, 5, 6, w - 6, C.mix(PAL["latte"], C.P["white"], 0.3))
    return dropped(cv)


def flower(t, cx, cy, r, petal, centre=None):
    p = R(petal)
    for i in range(5):
        a = math.radians(-90 + i * 72)
        px, py = cx + math.cos(a) * r * 0.55, cy + math.sin(a) * r * 0.55
        layer(t, lambda tt, px=px, py=py: fill(tt, *oval(px, py, r * 0.43, r * 0.43), lit(p, px, py, 1)))
    layer(t, lambda tt: tt.ellipse(cx, cy, r * 0.3, r * 0.3, None, shade_ramp=R(centre or PAL["honey"])))


def tulip(t, cx, top, k, colour):
    p, leaf = R(colour), R(C.P["leaf"])
    pt = lambda dx, dy: (cx + dx * k, top + dy * k)  # noqa: E731
    layer(t, lambda tt: fill(tt, (cx - k, top + 10 * k, cx + k, top + 28 * k), lambda x, y: True, leaf[0]))
    layer(t, lambda tt: fill(tt, *polygon([pt(-1, 27), pt(-10, 15), pt(-6, 14), pt(0, 21)]), leaf[1]))
    layer(t, lambda tt: fill(tt, *polygon([pt(1, 25), pt(9, 17), pt(5, 16), pt(0, 20)]), leaf[2]))
    layer(t, lambda tt: fill(tt, *polygon([pt(-7, 2), pt(-3, 6), pt(0, 0), pt(3, 6), pt(7, 2), pt(6, 10), pt(0, 13), pt(-6, 10)]),
                             lit(p, cx, top + 6 * k, 1)))


def bubble(t, k, colour, mark):
    b = R(colour)

    def shape(tt):
        fill(tt, *rounded(3 * k, 4 * k, 31 * k, 24 * k, 8 * k), b[1])
        fill(tt, *polygon([(8 * k, 22 * k), (14 * k, 22 * k), (6 * k, 30 * k)]), b[1])
        bevel(tt, b)
    layer(t, shape)
    if mark == "dots":
        for x in (11, 17, 23):
            fill(t, *oval(x * k, 14 * k, 1.8 * k, 1.8 * k), C.P["white"])
    else:
        heart(t, 11 * k, 8 * k, 12 * k, PAL["rose"])


def sparkles(t, k, colour):
    sparkle(t, 12 * k, 14 * k, 8 * k, colour)
    sparkle(t, 24 * k, 8 * k, 5 * k, colour)
    sparkle(t, 25 * k, 23 * k, 4 * k, colour)


def hearts3(t, k):
    heart(t, 3 * k, 10 * k, 19 * k, PAL["rose"])
    heart(t, 18 * k, 4 * k, 12 * k, PAL["rose"])
    heart(t, 20 * k, 17 * k, 10 * k, C.mix(PAL["rose"], PAL["blush"], 0.4))


# name: the motif, drawn in a 34-unit box scaled by k (the stickers are 40 units)
STICKERS = {
    "sticker_flower_pink": lambda t, k: flower(t, 17 * k, 17 * k, 13 * k, PAL["rose"]),
    "sticker_heartsx3_pink": hearts3,
    "sticker_paw_pink": lambda t, k: paw(t, 4 * k, 4 * k, 26 * k, PAL["rose"]),
    "sticker_sparkles_purple": lambda t, k: sparkles(t, k, C.P["lilac"]),
    "sticker_sparkles_yellow": lambda t, k: sparkles(t, k, PAL["honey"]),
    "sticker_speech_bubble_blue": lambda t, k: bubble(t, k, C.P["sky"], "dots"),
    "sticker_speech_bubble_pink": lambda t, k: bubble(t, k, PAL["blush"], "heart"),
    "sticker_star_blue": lambda t, k: star(t, 17 * k, 18 * k, 14 * k, 6.4 * k, C.P["sky"]),
    "sticker_star_pink": lambda t, k: star(t, 17 * k, 18 * k, 14 * k, 6.4 * k, PAL["rose"]),
    "sticker_star_purple": lambda t, k: star(t, 17 * k, 18 * k, 14 * k, 6.4 * k, C.P["lilac"]),
    "sticker_star_yellow": lambda t, k: star(t, 17 * k, 18 * k, 14 * k, 6.4 * k, C.P["butter"]),
    "sticker_tulip_pink": lambda t, k: tulip(t, 17 * k, 3 * k, k, PAL["rose"]),
}
STICKER = 40


def sticker(draw):
    cv = Canvas(STICKER, STICKER)
    die_cut(cv, lambda t: draw(t, STICKER / 34.0))
    return dropped(cv)


def deco_pieces():
    """(set, art name, drawing) in the page's set order."""
    out = [("pin", "pin_paperclip_pink", dropped(paperclip()))]
    out += [("pin", "pin_pushpin_" + name, pushpin(c)) for name, c in PINS.items()]
    out += [("tape", "tape_" + name, tape(*spec)) for name, spec in TAPES.items()]
    out += [("paper", "paper_cream", paper_cream()), ("paper", "paper_frame_pink_tall", scalloped_frame()),
            ("paper", "paper_instant_frame", instant_frame())]
    out += [("sticker", name, sticker(draw)) for name, draw in STICKERS.items()]
    return out


def build(reg, data):
    add(reg, DECOR + "/journal_grid_texture.png", grid_texture(), "journal_decor")
    add(reg, DECOR + "/materials_toggle.png", materials_toggle(), "journal_decor")
    panel = materials_panel()
    shown = Canvas(194, 441)
    shown.blit(panel, -PANEL_AT, 0)
    add(reg, DECOR + "/materials_panel.png", shown, "journal_decor", picture=double(panel, 2451, 881))
    add(reg, DECOR + "/materials_close.png", materials_close(), "journal_decor")
    for tab in ("item", "deco", "photo"):
        for selected in (False, True):
            name = "materials_tab_%s%s" % (tab, "_selected" if selected else "")
            add(reg, "%s/material_tab/%s.png" % (DECOR, name), materials_tab(tab, selected), "journal_decor")
    add(reg, DECOR + "/materials_slot.png", materials_slot(), "journal_decor")
    rail = scroll_rail()
    add(reg, DECOR + "/materials_scroll.png", rail, "journal_decor", picture=fit(rail, 24, 60))
    add(reg, DECOR + "/materials_scroll_handle.png", scroll_knob(), "journal_decor")
    for deco_set, name, drawing in deco_pieces():
        add(reg, "%s/materials_content/%ss/%s.png" % (DECOR, deco_set, name), drawing, "journal_deco_pieces")
