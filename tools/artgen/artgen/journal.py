"""The journal's art, under assets/UI/: the open book, its side tabs and guest sub-tabs, the
guest profile's frames, panels and icons, the guest list's rows, arrows and hearts, the
story spread's panel and trim, and each guest's small avatar with its silhouette.

Every picture is drawn at the size the book shows it (its stage units) and written doubled
(journal_look). Sizes follow the places the pages stretch them into; where a page cuts a
region out of a picture, the drawing keeps what shows inside it:
- a small avatar is 128 x 128 (256 in the file) with the head in the square 46, 44, 36 x 36
  (the file's 92, 88, 72 x 72, the region the guest list and the affinity panels cut);
- the small sparkle strip holds one twinkle in each of its 21 x 25 end cuts (file x 0 and 164);
- the book is the whole 1280 x 517 of the book's rectangle: its cover runs from x 237 (the
  spine edge the side tabs tuck under) to 1043, and its paper holds both pages with room round them.
"""
import math

from . import colour as C
from .canvas import Canvas
from .figure import Figure
from .guests import LOOKS, guests
from .icons import layer
from .journal_look import (HEART, HEART_11, HEART_12, UI_DIR, add, book, box, cake, corner_caps, dashed_frame, dashes, dots,
                           double, edge_tab, face, fit, gift_box, heart, lit, mug, paw, pixel_heart, ribbon, rrect,
                           span, sparkle, sprout, star, top_tab)
from .shapes import fill, oval, polygon, rounded
from .ui_skin import PAL, SHADOW

HX = C.hexc
R = C.ramp
CLEAR = (0, 0, 0, 0)

PROFILE = UI_DIR + "/characters_profiles/Profile_page"
GUEST_LIST = PROFILE + "/Guest_List"
AVATAR_DIR = GUEST_LIST + "/guest_icon"
STORY = UI_DIR + "/characters_profiles/story_page"
BOOK_PATH = UI_DIR + "/journal_book.png"

AVATAR = 128                  # the drawing; the file is twice this
AVATAR_REGION = (46, 44, 36)  # x, y, side of the head's square in the drawing
SILHOUETTE = HX("4e3a46")
SILHOUETTE_EDGE = HX("33222c")


# ------------------------------------------------------------------ the book
def journal_book():
    w, h = 1280, 517
    x0, x1 = 237, 1043
    cv = Canvas(w, h)
    cover, edge = PAL["rose"], PAL["rose_dark"]
    rrect(cv, x0, 2, x1, h, 16, SHADOW)
    rrect(cv, x0, 0, x1, h - 2, 16, edge)
    rrect(cv, x0 + 2, 2, x1 - 2, h - 4, 14, C.shade(cover, -0.22))  # the board's thickness, in shade below
    rrect(cv, x0 + 2, 2, x1 - 2, h - 9, 14, cover)
    span(cv, 2, x0 + 16, x1 - 16, C.shade(cover, 0.5))
    span(cv, 3, x0 + 12, x1 - 12, C.shade(cover, 0.22))
    stitch = C.shade(cover, 0.35)
    dashes(cv, x0 + 20, 5, x1 - 20, 5, stitch)
    dashes(cv, x0 + 20, h - 13, x1 - 20, h - 13, stitch)
    dashes(cv, x0 + 5, 20, x0 + 5, h - 20, stitch)
    dashes(cv, x1 - 6, 20, x1 - 6, h - 20, stitch)
    corner_caps(cv, x0 + 2, 2, x1 - 2, h - 4)
    # the page block: the stack's edge, the lines of the pages under the top ones, the two top pages
    rrect(cv, 247, 9, 1033, 507, 8, C.mix(PAL["caramel"], PAL["latte"], 0.45))
    rrect(cv, 248, 10, 1032, 506, 7, PAL["oat"])
    for k in (0, 2):
        span(cv, 502 - k, 258, 1022, PAL["latte"])
        for y in range(20, 496):
            cv.set(250 + k, y, PAL["latte"])
            cv.set(1029 - k, y, PAL["latte"])
    rrect(cv, 253, 10, 1027, 499, 6, PAL["cream"])
    span(cv, 11, 259, 1021, C.shade(PAL["cream"], 0.6))
    # the gutter: the left page turns down away from the light, the right one up into it
    paper = PAL["cream"]
    bands = [(616, 630, 0.18), (630, 636, 0.38), (636, 639, 0.62), (641, 644, 0.5), (644, 650, 0.22)]
    for a, b, t in bands:
        for y in range(11, 499):
            span(cv, y, a, b, C.mix(paper, PAL["latte"], t))
    for y in range(10, 500):
        span(cv, y, 639, 641, C.mix(PAL["latte"], PAL["caramel"], 0.55))
    return cv


# ------------------------------------------------------------------ side tabs and sub-tabs
SIDE_TABS = [  # file, fill, border, icon
    ("guset_tab_selecte", PAL["rose"], PAL["rose_dark"], lambda cv, x, y, s: face(cv, x, y, s, PAL["cream"])),
    ("drink_tab_normal", PAL["caramel"], PAL["toffee"], lambda cv, x, y, s: mug(cv, x, y, s, PAL["cream"])),
    ("food_tab_normal", PAL["honey"], PAL["toffee"], lambda cv, x, y, s: cake(cv, x, y, s, PAL["blush"])),
    ("crop_tab_normal", PAL["sage"], C.shade(PAL["sage"], -0.5), lambda cv, x, y, s: sprout(cv, x, y, s)),
    ("skill_tab_normal", C.P["lilac"], C.P["plum"], lambda cv, x, y, s: star(cv, x + s / 2, y + s / 2 + 1, s * 0.48, s * 0.22,
                                                                            C.P["butter"])),
]


def side_tab(bg, border, icon):
    """A tab that sticks out left of the cover: round on its outer end, straight where the
    book hides it; the icon sits in the outer 32 units, which show when it is closed."""
    w, h = 68, 60
    cv = edge_tab(w, h, bg, border, 12)
    dashes(cv, 30, 6, w, 6, C.shade(bg, 0.3), 3, 3)
    dashes(cv, 30, h - 8, w, h - 8, C.shade(bg, 0.3), 3, 3)
    icon(cv, 5, 16, 26)
    return cv


SUB_TABS = [("profile_tab", lambda cv, x, y, s: _id_card(cv, x, y, s)),
            ("story_tab", lambda cv, x, y, s: book(cv, x, y, s, PAL["rose"])),
            ("journal_tab", lambda cv, x, y, s: _flower(cv, x + s / 2, y + s / 2, s * 0.46, PAL["rose"]))]


def sub_tab(icon, selected):
    """A tab standing on the book's top edge, its foot hidden behind the cover; its icon keeps
    to the upper 30 units, which a closed tab shows above the book."""
    w, h = 64, 44
    bg, border = (PAL["blush"], PAL["rose"]) if selected else (PAL["latte"], PAL["caramel"])
    cv = top_tab(w, h, bg, border, 10)
    icon(cv, 20, 4, 24)
    return cv


def _id_card(cv, x, y, s):
    card = R(PAL["cream"])
    layer(cv, lambda t: fill(t, *rounded(x + 1, y + s * 0.18, x + s - 1, y + s * 0.86, 2), card[1]))
    layer(cv, lambda t: t.ellipse(x + s * 0.3, y + s * 0.48, s * 0.14, s * 0.16, None, shade_ramp=R(PAL["caramel"])))
    for k in range(2):
        span(cv, int(y + s * (0.42 + k * 0.16)), int(x + s * 0.54), int(x + s * 0.84), PAL["latte"])
    span(cv, int(y + s * 0.74), int(x + s * 0.16), int(x + s * 0.84), PAL["rose"])


def _flower(cv, cx, cy, r, petal):
    p = R(petal)
    for i in range(5):
        a = math.radians(-90 + i * 72)
        px, py = cx + math.cos(a) * r * 0.55, cy + math.sin(a) * r * 0.55
        layer(cv, lambda t, px=px, py=py: fill(t, *oval(px, py, r * 0.42, r * 0.42), lit(p, px, py, 1)))
    layer(cv, lambda t: t.ellipse(cx, cy, r * 0.3, r * 0.3, None, shade_ramp=R(PAL["honey"])))


# ------------------------------------------------------------------ profile page
def icon16(draw):
    cv = Canvas(16, 16)
    draw(cv)
    return cv


def _rosette(cv):
    rb = R(PAL["rose"])
    layer(cv, lambda t: (fill(t, *polygon([(4, 8), (7, 8), (6, 15), (4.5, 13.5), (3, 15)]), rb[0]),
                         fill(t, *polygon([(9, 8), (12, 8), (13, 15), (11.5, 13.5), (10, 15)]), rb[1])))
    layer(cv, lambda t: t.ellipse(8, 6.5, 5.5, 5.5, None, shade_ramp=R(PAL["honey"])))
    fill(cv, *oval(8, 6.5, 2.6, 2.6), C.shade(PAL["honey"], 0.35))


def _serve_badge(cv):
    plate = R(PAL["cream"])
    layer(cv, lambda t: t.ellipse(8, 8.5, 7.2, 7, None, shade_ramp=plate))
    fill(cv, *oval(8, 8.5, 5, 4.8), plate[1])
    star(cv, 8, 8.8, 4.4, 2, PAL["honey"])


PROFILE_ICONS = {
    "icon_species": lambda cv: paw(cv, 0, 0, 16, PAL["caramel"]),
    "icon_role": _rosette,
    "icon_friendship": lambda cv: heart(cv, 0, 1, 16, HEART),
    "icon_favorite_food": lambda cv: cake(cv, 0, 1, 16, PAL["blush"]),
    "perfect_serve_badge": _serve_badge,
}


def name_ribbon():
    return ribbon(131, 28, PAL["rose"], PAL["rose_dark"])


def portrait_frame():
    """The card the portrait stands in; its window is the card's 14, 21 to 163, 203."""
    cv = Canvas(177, 216)
    box(cv, 0, 0, 177, 216, PAL["paper"], PAL["caramel"], r=10)
    window(cv, 14, 21, 163, 203, PAL["blush"])
    for x, y in ((6, 6), (169, 6), (6, 204), (169, 204)):
        stud(cv, x, y)
    return cv


def window(cv, x0, y0, x1, y1, bg, rim=None):
    """A sunk window: a rim, the top and left rows in shade, a dotted paper inside."""
    rrect(cv, x0 - 2, y0 - 2, x1 + 2, y1 + 2, 4, rim or PAL["latte"])
    rrect(cv, x0, y0, x1, y1, 3, bg)
    span(cv, y0, x0 + 2, x1 - 2, C.shade(bg, -0.2))
    for y in range(y0 + 2, y1 - 2):
        cv.set(x0, y, C.shade(bg, -0.12))
    dots(cv, x0 + 2, y0 + 2, x1 - 2, y1 - 2, C.shade(bg, -0.07), step=10)


def stud(cv, x, y):
    h = PAL["honey"]
    cv.set(x, y, C.shade(h, 0.5))
    cv.set(x + 1, y, h)
    cv.set(x, y + 1, h)
    cv.set(x + 1, y + 1, C.shade(h, -0.45))


def next_level_panel():
    cv = Canvas(202, 76)
    box(cv, 0, 0, 202, 76, PAL["cream"], PAL["rose"], r=8)
    rrect(cv, 2, 2, 200, 21, 6, PAL["blush"])
    span(cv, 2, 8, 194, C.shade(PAL["blush"], 0.5))
    dashes(cv, 6, 21, 196, 21, C.mix(PAL["rose"], PAL["blush"], 0.4), 3, 2)
    return cv


def relation_panel(tint, border):
    cv = Canvas(101, 54)
    bg = C.mix(tint, PAL["cream"], 0.72)
    box(cv, 0, 0, 101, 54, bg, border, r=7)
    dots(cv, 4, 4, 97, 48, C.shade(bg, -0.07), step=8)
    return cv


def memory_photo_frame():
    """An instant photo, its window the card's 12, 12 to 142, 136; its foot holds the day."""
    cv = Canvas(154, 164)
    box(cv, 0, 0, 154, 164, C.P["white"], PAL["latte"], r=5)
    window(cv, 12, 12, 142, 136, PAL["oat"], rim=C.mix(PAL["latte"], PAL["oat"], 0.5))
    dashes(cv, 40, 152, 114, 152, C.mix(PAL["latte"], C.P["white"], 0.3), 2, 2)
    return cv


def paperclip():
    """Drawn at 16 x 36: the page shows it at 0.4 of its file, so the file is 40 x 90."""
    cv = Canvas(16, 36)
    wire = R(PAL["rose"])
    t = Canvas(16, 36)
    rrect(t, 1, 0, 15, 30, 7, wire[1])
    rrect(t, 3, 2, 13, 28, 5, CLEAR)
    rrect(t, 4, 6, 12, 35, 4, wire[1])
    rrect(t, 6, 8, 10, 33, 2, CLEAR)
    t.outline()
    cv.blit(t, 0, 0)
    for y in range(3, 26):
        cv.set(2, y, wire[2])
    return cv


def entry_panel(bg, border, line):
    cv = Canvas(324, 58)
    box(cv, 0, 0, 324, 58, bg, border, r=8)
    dashed_frame(cv, 5, 5, 319, 51, line, 4, 3)
    return cv


# ------------------------------------------------------------------ gifts and the secret menu
def gift_available():
    cv = Canvas(34, 38)
    glow = C.mix(PAL["honey"], PAL["cream"], 0.55)
    fill(cv, *oval(17, 21, 16, 16), C.mix(PAL["honey"], PAL["cream"], 0.8))
    fill(cv, *oval(17, 21, 13, 13), glow)
    gift_box(cv, 5, 9, 24, PAL["rose"], PAL["honey"])
    sparkle(cv, 5, 6, 3.5, PAL["honey"])
    sparkle(cv, 29, 11, 2.8, PAL["honey"])
    return cv


def gift_locked_slot():
    cv = Canvas(34, 38)
    well = PAL["oat"]
    rrect(cv, 1, 2, 33, 37, 6, C.mix(PAL["latte"], PAL["caramel"], 0.3))
    rrect(cv, 2, 3, 32, 36, 5, well)
    span(cv, 3, 6, 28, C.shade(well, -0.2))
    dashed_frame(cv, 4, 6, 30, 34, PAL["latte"], 2, 2)
    # a little padlock
    lock = R(C.mix(PAL["latte"], PAL["caramel"], 0.5))
    layer(cv, lambda t: (rrect(t, 13, 11, 21, 21, 4, lock[1]), rrect(t, 15, 13, 19, 21, 2, CLEAR)))
    layer(cv, lambda t: fill(t, *rounded(11, 18, 23, 29, 2), lit(lock, 17, 23, 1)))
    cv.set(17, 22, C.outline_of(lock[0]))
    cv.set(17, 23, C.outline_of(lock[0]))
    return cv


def cloche(cv):
    steel = R(C.P["silver"])
    layer(cv, lambda t: fill(t, (2, 4, 14, 12), lambda x, y: ((x - 8) / 6) ** 2 + ((y - 12) / 7.5) ** 2 <= 1,
                             lit(steel, 7, 9, 1)))
    layer(cv, lambda t: fill(t, *rounded(1, 12, 15, 14, 1), R(PAL["caramel"])[1]))
    layer(cv, lambda t: t.ellipse(8, 3.5, 1.5, 1.5, steel[2]))
    cv.set(5, 7, steel[3])
    sparkle(cv, 13, 3, 2.5, PAL["honey"])


def secret_menu_card():
    cv = Canvas(144, 70)
    bg = C.mix(C.P["lilac"], PAL["cream"], 0.78)
    box(cv, 0, 0, 144, 70, bg, C.mix(C.P["plum"], C.P["lilac"], 0.35), r=8)
    dashed_frame(cv, 4, 4, 140, 64, C.mix(C.P["lilac"], bg, 0.3), 3, 3)
    dots(cv, 14, 25, 130, 26, C.mix(C.P["lilac"], bg, 0.2), step=4)
    return cv


def sparkle_strip():
    """185 x 25 in the file: a twinkle in each end cut (x 0 and 164, 21 x 25), nothing between."""
    cv = Canvas(93, 13)
    sparkle(cv, 4.5, 5.5, 3.6, PAL["honey"])
    sparkle(cv, 86.5, 5.5, 3.6, PAL["honey"])
    cv.set(1, 10, C.P["lilac"])
    cv.set(90, 1, C.P["lilac"])
    return cv


# ------------------------------------------------------------------ the guest list
def list_row(selected):
    """A row as wide as the list's default (144) and 48 high; the head's seat is at 5, 6."""
    cv = Canvas(144, 48)
    bg, border = (PAL["blush"], PAL["rose"]) if selected else (PAL["cream"], PAL["latte"])
    box(cv, 0, 0, 144, 48, bg, border, r=8)
    seat = C.mix(bg, border, 0.3)
    fill(cv, *oval(23, 23.5, 19, 19), C.mix(seat, border, 0.5))
    fill(cv, *oval(23, 23.5, 18, 18), seat)
    fill(cv, *oval(23, 25, 16, 15), C.mix(seat, bg, 0.5))
    if selected:
        star(cv, 135, 38, 4, 1.8, PAL["honey"])
    return cv


def scroll_arrow(up):
    """22.5 units wide as the list places it: drawn 23 wide with its last column clear."""
    cv = Canvas(23, 12)
    rrect(cv, 0, 1, 22, 12, 5, SHADOW)
    rrect(cv, 0, 0, 22, 11, 5, PAL["caramel"])
    rrect(cv, 1, 1, 21, 10, 4, PAL["oat"])
    span(cv, 1, 5, 17, C.shade(PAL["oat"], 0.5))
    ink = PAL["rose_dark"]
    for k in range(4):
        y = 3 + k if up else 7 - k
        span(cv, y, 11 - k, 11 + k, ink)
    return cv


def friendship_heart(state):
    cv = Canvas(13, 11)
    pixel_heart(cv, 0, 0, HEART_12, HEART, state)
    return cv


# ------------------------------------------------------------------ story page
def story_content_panel():
    cv = Canvas(352, 454)
    box(cv, 0, 0, 352, 454, PAL["paper"], PAL["latte"], r=10)
    line = C.mix(PAL["rose"], PAL["paper"], 0.45)
    dashed_frame(cv, 8, 8, 344, 444, line, 5, 3)
    for x, y in ((8, 8), (338, 8), (8, 438), (338, 438)):
        pixel_heart(cv, x - 2, y - 2, ["OO.OO", "OhhhO", ".OhO.", "..O.."], PAL["rose"])
    return cv


def story_title_ribbon():
    return ribbon(180, 30, PAL["blush"], PAL["rose"])


def deco_tape_pink():
    """Washi tape laid a little askew across a corner; light shows through it."""
    cv = Canvas(64, 20)
    pink = HX("f4a6b8", 205)
    stripe = HX("fcd4dc", 215)
    ang = math.radians(-5)
    ca, sa = math.cos(ang), math.sin(ang)
    for y in range(20):
        for x in range(64):
            u = (x + 0.5 - 32) * ca + (y + 0.5 - 10) * sa
            v = -(x + 0.5 - 32) * sa + (y + 0.5 - 10) * ca
            # torn ends: a zigzag of two-pixel teeth
            tooth = 1.2 if int(v + 10) // 2 % 2 else 0
            if abs(v) <= 7 and abs(u) <= 29 - tooth:
                cv.set(x, y, stripe if int(u + 40) % 6 < 2 else pink)
    return cv


def story_arrow(forward):
    cv = Canvas(30, 30)
    box(cv, 1, 1, 29, 30, PAL["oat"], PAL["caramel"], r=13)
    rose = R(PAL["rose"])
    pts = [(9, 13), (16, 13), (16, 8.5), (23, 15), (16, 21.5), (16, 17), (9, 17)]
    if not forward:
        pts = [(30 - x, y) for x, y in pts]
    layer(cv, lambda t: fill(t, *polygon(pts), lit(rose, 15, 15, 1)))
    return cv


# ------------------------------------------------------------------ avatars
def avatar_small(ch):
    """The guest standing, its head filling the avatar square (the same pose as its journal head)."""
    gid = ch["id"]
    fig = Figure(ch.get("species", ""), LOOKS.get(gid, {"wear": []}))
    cv = Canvas(AVATAR, AVATAR)
    x, y, side = AVATAR_REGION
    k = side / 24.0 * 0.95  # the journal head's scale, grown to the square
    if fig.sp.get("duo"):
        s = 1.28
        fig.draw(cv, x + side / 2, y + 21 + 25 * fig.sp["size"] * s, 15, "idle", 0, s=s)
    else:
        neck = 7 if fig.sp.get("extra") == "neck" else 0
        k *= 1.45 if neck else 1.0  # a swan's head is small on its long neck: draw it nearer
        fig.draw(cv, x + side / 2, y + 14.5 * side / 24.0 + (25 + neck) * k, 15, "idle", 0, s=k / fig.sp.get("size", 1.0))
    return cv


def silhouette(cv):
    """The avatar as one dark shape with a darker rim, for a guest not met yet."""
    out = Canvas(cv.w, cv.h)
    for y in range(cv.h):
        for x in range(cv.w):
            if cv.px[y * cv.w + x][3] < 128:
                continue
            edge = any(cv.get(nx, ny)[3] < 128 for nx, ny in ((x - 1, y), (x + 1, y), (x, y - 1), (x, y + 1)))
            out.set(x, y, SILHOUETTE_EDGE if edge else SILHOUETTE)
    return out


# ------------------------------------------------------------------ build
def pieces():
    """(path, drawing, file) for the book's trim; file None means the drawing doubled."""
    out = []
    for name, bg, border, icon in SIDE_TABS:
        out.append(("%s/menu_tab/%s.png" % (UI_DIR, name), side_tab(bg, border, icon), None))
    for base, icon in SUB_TABS:
        for state in ("selected", "normal"):
            out.append(("%s/tab/%s_%s.png" % (PROFILE, base, state), sub_tab(icon, state == "selected"), None))
    for name, draw in PROFILE_ICONS.items():
        out.append(("%s/%s.png" % (PROFILE, name), icon16(draw), None))
    out += [("%s/name_ribbon.png" % PROFILE, name_ribbon(), None),
            ("%s/portrait_frame.png" % PROFILE, portrait_frame(), None),
            ("%s/next_level_panel.png" % PROFILE, next_level_panel(), None),
            ("%s/relation_like_panel.png" % PROFILE, relation_panel(PAL["sage"], C.shade(PAL["sage"], -0.35)), None),
            ("%s/relation_dislike_panel.png" % PROFILE, relation_panel(C.P["lilac"], C.mix(C.P["plum"], C.P["lilac"], 0.4)), None),
            ("%s/memory_photo_frame.png" % PROFILE, memory_photo_frame(), None),
            ("%s/memory_entry_panel.png" % PROFILE, entry_panel(PAL["cream"], C.mix(PAL["rose"], PAL["latte"], 0.5),
                                                                 C.mix(PAL["rose"], PAL["cream"], 0.55)), None)]
    clip = paperclip()
    out.append(("%s/deco_paperclip.png" % PROFILE, clip, fit(clip, 40, 90)))
    out += [("%s/gift/icon_gift.png" % PROFILE, icon16(lambda cv: gift_box(cv, 0, 0, 16, PAL["rose"], PAL["honey"])), None),
            ("%s/gift/gift_panel.png" % PROFILE, entry_panel(PAL["oat"], PAL["caramel"], PAL["latte"]), None),
            ("%s/gift/gift_available.png" % PROFILE, gift_available(), None),
            ("%s/gift/gift_locked_slot.png" % PROFILE, gift_locked_slot(), None),
            ("%s/secret_menu/icon_secret_menu.png" % PROFILE, icon16(cloche), None),
            ("%s/secret_menu/secret_menu_card.png" % PROFILE, secret_menu_card(), None)]
    strip = sparkle_strip()
    out.append(("%s/secret_menu/deco_sparkle_small.png" % PROFILE, strip, double(strip, 185, 25)))
    for state in ("normal", "selected"):
        out.append(("%s/guest_list_item_%s.png" % (GUEST_LIST, state), list_row(state == "selected"), None))
    for name, up in (("scroll_up", True), ("scroll_down", False)):
        arrow = scroll_arrow(up)
        out.append(("%s/%s.png" % (GUEST_LIST, name), arrow, double(arrow, 45, 24)))
    for state in ("full", "half", "empty"):
        h = friendship_heart(state)
        out.append(("%s/friendship_heart_%s.png" % (GUEST_LIST, state), h, double(h, 25, 22)))
    small = Canvas(11, 11)
    pixel_heart(small, 0, 0, HEART_11, HEART)
    book_icon = Canvas(28, 28)
    book(book_icon, 0, 0, 28, PAL["rose"])
    out += [("%s/story_content_panel.png" % STORY, story_content_panel(), None),
            ("%s/story_title_ribbon.png" % STORY, story_title_ribbon(), None),
            ("%s/icon_story_book.png" % STORY, book_icon, None),
            ("%s/deco_tape_pink.png" % STORY, deco_tape_pink(), None),
            ("%s/deco_heart_small.png" % STORY, small, double(small, 22, 21)),
            ("%s/story_page_prev.png" % STORY, story_arrow(False), None),
            ("%s/story_page_next.png" % STORY, story_arrow(True), None)]
    return out


def build(reg, data, share=(0, 1)):
    """Share 0 draws the book and its trim, share 1 the avatars (the two take about as long)."""
    k, n = share
    if k == 0 or n == 1:
        book_cv = journal_book()
        add(reg, BOOK_PATH, book_cv, "journal_book")
        for path, drawing, picture in pieces():
            add(reg, path, drawing, "journal", picture)
    if k == n - 1:
        for ch in guests(data["characters"]):
            cv = avatar_small(ch)
            add(reg, "%s/%s_avatar_small.png" % (AVATAR_DIR, ch["id"]), cv, "journal_avatars")
            add(reg, "%s/%s_avatar_small_silhouette.png" % (AVATAR_DIR, ch["id"]), silhouette(cv), "journal_avatars",
                label=ch["id"] + " unmet")
