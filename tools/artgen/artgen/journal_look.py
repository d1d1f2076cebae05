"""What the journal's and the storybook's pictures share: fast fills for big pages, the theme
skin's boxes at any size, ribbons and small glyph icons, and the doubling that turns a
drawing into its file.

Both books show their pictures at half their pixel size with nearest filtering, so a
one-pixel line in the file would drop out on screen. Each picture is therefore drawn at the
size it shows, by the style guide's rules, and written doubled; a few are shown at other
scales and are stretched to the size that scale expects (`fit`), which nearest filtering
undoes exactly. On the contact sheets a picture appears as drawn: 1x is what the screen
shows at the book's scale 1, 2x what the file holds.
"""
import math

from . import colour as C
from .canvas import Canvas, _over
from .icons import layer
from .shapes import erase, fill, oval, polygon, rounded
from .ui_skin import PAL, SHADOW

HX = C.hexc
R = C.ramp
CLEAR = (0, 0, 0, 0)

UI_DIR = "assets/UI"
HEART = HX("ec7d97")        # the journal's heart pink (its dotted dividers, full hearts)


# ------------------------------------------------------------------ files and sheets
def fit(cv, w, h):
    """The drawing stretched to w x h by whole source pixels: file pixel p shows drawing pixel
    p * cv.w // w, which a nearest-filtered draw at cv.w / w undoes."""
    xs = [x * cv.w // w for x in range(w)]
    out = Canvas(w, h)
    px = []
    last, row = None, None
    for y in range(h):
        sy = y * cv.h // h
        if sy != last:
            src = cv.px[sy * cv.w:(sy + 1) * cv.w]
            row = [src[x] for x in xs]
            last = sy
        px.extend(row)
    out.px = px
    out.dirty = (0, 0, w, h)
    return out


def double(cv, w=None, h=None):
    """The drawing doubled; w and h crop the file to an odd size the game cuts by."""
    out = fit(cv, cv.w * 2, cv.h * 2)
    if w is None and h is None:
        return out
    return crop(out, w or out.w, h or out.h)


def crop(cv, w, h):
    out = Canvas(w, h)
    out.px = [c for y in range(h) for c in cv.px[y * cv.w:y * cv.w + w]]
    out.dirty = (0, 0, w, h)
    return out


def add(reg, path, drawing, group, picture=None, label=None):
    """Writes the picture (by default the drawing doubled); the contact sheet shows the drawing."""
    reg.add(path, picture or double(drawing), group, show=False)
    if reg.keep_pictures:
        reg.groups.setdefault(group, []).append((label or path.rsplit("/", 1)[-1][:-4], drawing))


# ------------------------------------------------------------------ fast fills
def _grow(cv, x0, y0, x1, y1):
    d = cv.dirty
    cv.dirty = (x0, y0, x1, y1) if d is None else (min(d[0], x0), min(d[1], y0), max(d[2], x1), max(d[3], y1))


def span(cv, y, x0, x1, c):
    """One row from x0 to x1 (exclusive): opaque or clear colours are written, others blended."""
    y, x0, x1 = int(y), max(0, int(x0)), min(cv.w, int(x1))
    if not 0 <= y < cv.h or x1 <= x0:
        return
    c = c if len(c) == 4 else c + (255,)
    i0, i1 = y * cv.w + x0, y * cv.w + x1
    if c[3] in (0, 255):
        cv.px[i0:i1] = [c] * (x1 - x0)
    else:
        over = {}
        for i in range(i0, i1):
            p = cv.px[i]
            q = over.get(p)
            if q is None:
                q = over[p] = c if p[3] == 0 else _over(p, c)
            cv.px[i] = q
    _grow(cv, x0, y, x1, y + 1)


def rrect(cv, x0, y0, x1, y1, r, c):
    """A rounded rectangle, the pixels whose centres lie inside (the skin's own rounding)."""
    for y in range(int(y0), int(y1)):
        cy = y + 0.5
        dy = max(y0 + r - cy, 0, cy - (y1 - r))
        if dy > r:
            continue
        half = math.sqrt(max(0.0, r * r - dy * dy))
        span(cv, y, math.ceil(x0 + r - half - 0.5), math.floor(x1 - r + half - 0.5) + 1, c)


def fill_poly(cv, pts, c):
    """A polygon filled row by row (the pixels whose centres lie inside); c may be a colour or a
    function of the pixel centre. For big shapes, where testing every pixel against every edge is slow."""
    ys = [p[1] for p in pts]
    for y in range(max(0, int(math.floor(min(ys)))), min(cv.h, int(math.ceil(max(ys))) + 1)):
        yc = y + 0.5
        xs = sorted(x0 + (yc - y0) * (x1 - x0) / (y1 - y0)
                    for (x0, y0), (x1, y1) in zip(pts, pts[1:] + pts[:1]) if (y0 <= yc < y1) or (y1 <= yc < y0))
        for a, b in zip(xs[::2], xs[1::2]):
            xa, xb = int(math.ceil(a - 0.5)), int(math.floor(b - 0.5)) + 1
            if not callable(c):
                span(cv, y, xa, xb, c)
                continue
            for x in range(max(0, xa), min(cv.w, xb)):
                cv.set(x, y, c(x + 0.5, yc))


def box(cv, x0, y0, x1, y1, bg, border, r=6, lift=True, sheen=True, edge=2):
    """The theme skin's box at any size: a border `edge` wide, a lit top edge and, when it is
    lifted, the plum shadow in its two bottom rows."""
    if lift:
        rrect(cv, x0, y0 + 2, x1, y1, r, SHADOW)
        y1 -= 2
    rrect(cv, x0, y0, x1, y1, r, border)
    rrect(cv, x0 + edge, y0 + edge, x1 - edge, y1 - edge, max(1, r - edge), bg)
    if sheen:
        span(cv, y0 + edge, x0 + r, x1 - r, C.shade(bg, 0.5))


def corner_caps(cv, x0, y0, x1, y1, reach=34):
    """Brass caps on the cover's corners, cut off along a diagonal, lit on their outer rims."""
    brass = R(PAL["honey"])
    for top in (True, False):
        for left in (True, False):
            ys = range(y0, y0 + reach) if top else range(y1 - reach, y1)
            xs = range(x0, x0 + reach) if left else range(x1 - reach, x1)
            for y in ys:
                for x in xs:
                    d = (x - x0 if left else x1 - 1 - x) + (y - y0 if top else y1 - 1 - y)
                    if d > reach or cv.get(x, y)[3] == 0:
                        continue
                    if d >= reach - 1:
                        c = C.outline_of(brass[0])
                    else:
                        c = brass[2] if top and left else brass[1] if top or left else C.mix(brass[1], brass[0], 0.5)
                    cv.set(x, y, c)


def edge_tab(w, h, bg, border, r):
    """A tab sticking out to the left of a book: round on its outer end, straight on the right
    where the book hides it, lit along its top, on the skin's shadow."""
    cv = Canvas(w, h)
    rrect(cv, 0, 2, w + r, h, r, SHADOW)
    rrect(cv, 0, 0, w + r, h - 2, r, border)
    rrect(cv, 2, 2, w + r, h - 4, r - 2, bg)
    span(cv, 2, r, w, C.shade(bg, 0.5))
    span(cv, h - 5, r - 2, w, C.shade(bg, -0.2))
    return cv


def top_tab(w, h, bg, border, r):
    """A tab standing on an edge: round above, its foot cut off straight where it meets the edge."""
    cv = Canvas(w, h)
    rrect(cv, 0, 0, w, h + r, r, border)
    rrect(cv, 2, 2, w - 2, h + r, r - 2, bg)
    span(cv, 2, r, w - r, C.shade(bg, 0.5))
    return cv


def dashes(cv, x0, y0, x1, y1, c, on=4, off=3):
    """A dashed one-pixel line along a straight row or column."""
    if y0 == y1:
        for x in range(int(x0), int(x1)):
            if (x - int(x0)) % (on + off) < on:
                cv.set(x, y0, c)
    else:
        for y in range(int(y0), int(y1)):
            if (y - int(y0)) % (on + off) < on:
                cv.set(x0, y, c)


def dashed_frame(cv, x0, y0, x1, y1, c, on=4, off=3):
    dashes(cv, x0, y0, x1, y0, c, on, off)
    dashes(cv, x0, y1 - 1, x1, y1 - 1, c, on, off)
    dashes(cv, x0, y0, x0, y1, c, on, off)
    dashes(cv, x1 - 1, y0, x1 - 1, y1, c, on, off)


def dots(cv, x0, y0, x1, y1, c, step=8, phase=0):
    """A sparse grid of single dots, every other row shifted by half a step (a printed paper)."""
    for j, y in enumerate(range(int(y0) + step // 2, int(y1), step)):
        off = (step // 2) * ((j + phase) % 2)
        for x in range(int(x0) + step // 2 + off, int(x1), step):
            cv.set(x, y, c)


def lit(r, cx, cy, spread=3):
    """Light from the top left: the pixel's side of the part's centre picks the tone."""
    return lambda x, y: r[2] if (x - cx) + (y - cy) < -spread else r[0] if (x - cx) + (y - cy) > spread + 2 else r[1]


# ------------------------------------------------------------------ ribbons
def ribbon(w, h, body, border, notch=6):
    """A banner with notched tails; its middle band is flat, so the name on it reads."""
    cv = Canvas(w, h)
    tail = C.mix(body, border, 0.3)
    fold = C.mix(body, border, 0.7)
    t = max(8, h // 2)  # how far each tail reaches in from the end

    def tails(tc):
        for side in (0, 1):
            x_out, x_in = (0, t + 4) if side == 0 else (w, w - t - 4)
            pts = [(x_out, 4), (x_in, 4), (x_in, h), (x_out, h), (x_out + (notch if side == 0 else -notch), (h + 4) / 2)]
            fill(tc, *polygon(pts), tail)
            # the fold where the band turns under
            fill(tc, *polygon([(t if side == 0 else w - t, h - 4), (x_in, h - 4), (x_in, h)]), fold)
    layer(cv, tails)

    def band(tc):
        rrect(tc, t, 0, w - t, h - 4, 3, body)
        span(tc, 1, t + 2, w - t - 2, C.shade(body, 0.45))
        span(tc, h - 6, t + 1, w - t - 1, C.shade(body, -0.2))
    b = Canvas(w, h)
    band(b)
    b.outline(lambda c: border)
    cv.blit(b, 0, 0)
    # stitching along the band
    for x in range(t + 4, w - t - 4):
        if x % 4 < 2:
            cv.set(x, 3, C.shade(body, 0.3))
            cv.set(x, h - 8, C.shade(body, 0.3))
    return cv


# ------------------------------------------------------------------ glyph icons
# Small pictures drawn into a box (x, y, size); each is a few outlined parts.
def heart(cv, x, y, s, c, state="full", empty=None):
    """A heart filling an s-wide box, shaded like the heads-up display's: "full", "half" (its
    left side full) or "empty"."""
    r = R(c)
    pale = empty or PAL["oat"]
    t = Canvas(cv.w, cv.h)
    for cx in (0.325, 0.675):
        t.ellipse(x + s * cx, y + s * 0.375, s * 0.225, s * 0.225, None, shade_ramp=r)
    t.poly([(x + s * 0.106, y + s * 0.406), (x + s * 0.894, y + s * 0.406), (x + s * 0.5, y + s * 0.844)], r[1])
    fill(t, *polygon([(x + s * 0.5, y + s * 0.844), (x + s * 0.894, y + s * 0.406), (x + s * 0.78, y + s * 0.594)]), r[0])
    if state != "full":
        for i, p in enumerate(t.px):
            if p[3] and (state == "empty" or i % t.w >= x + s / 2):
                t.px[i] = pale
    t.outline()
    cv.blit(t, 0, 0)


def bevel(t, r):
    """Shades a flat shape by its edges: lit along its top and left, in shade along its bottom
    and right two pixels, the middle its base tone."""
    out = list(t.px)
    for y in range(t.h):
        for x in range(t.w):
            if not t.px[y * t.w + x][3]:
                continue
            if not t.get(x + 1, y)[3] or not t.get(x, y + 1)[3] or not t.get(x + 2, y + 2)[3]:
                out[y * t.w + x] = r[0]
            elif not t.get(x - 1, y)[3] or not t.get(x, y - 1)[3]:
                out[y * t.w + x] = r[2]
            else:
                out[y * t.w + x] = r[1]
    t.px = out


# Pixel hearts for the smallest sizes, where a drawn curve would go lumpy: O is the outline,
# H the highlight, the rest the fill, shaded by the light from the top left.
HEART_12 = ["..OOO..OOO..",
            ".OhhhOOhhhO.",
            "OhHhhhhhhhhO",
            "OhhhhhhhhhhO",
            "OhhhhhhhhhhO",
            ".OhhhhhhhhO.",
            "..OhhhhhhO..",
            "...OhhhhO...",
            "....OhhO....",
            ".....OO....."]
HEART_11 = [".OOO...OOO.",
            "OhhhO.OhhhO",
            "OhHhhOhhhhO",
            "OhhhhhhhhhO",
            "OhhhhhhhhhO",
            ".OhhhhhhhO.",
            "..OhhhhhO..",
            "...OhhhO...",
            "....OhO....",
            ".....O....."]


def pixel_heart(cv, x, y, rows, c, state="full", empty=None):
    r = R(c)
    pale = R(empty or PAL["oat"])
    w = len(rows[0])
    for j, row in enumerate(rows):
        for i, ch in enumerate(row):
            if ch == ".":
                continue
            full = state == "full" or (state == "half" and i < w // 2)
            tones = r if full else pale
            if ch == "O":
                colour = C.outline_of(tones[1]) if full else C.mix(PAL["caramel"], PAL["latte"], 0.3)
            elif ch == "H" and full:
                colour = tones[3]
            elif i + j <= 4:
                colour = tones[2]
            elif i + j >= w + 1:
                colour = tones[0] if full else tones[1]
            else:
                colour = tones[1] if full else tones[2]
            cv.set(x + i, y + j, colour)


def star(cv, cx, cy, ro, ri, c, points=5, rot=-90, outline=True):
    pts = []
    for i in range(points * 2):
        a = math.radians(rot + i * 180.0 / points)
        rr = ro if i % 2 == 0 else ri
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    r = R(c)
    layer(cv, lambda t: fill(t, *polygon(pts), lit(r, cx, cy, 1)), outline)


def sparkle(cv, cx, cy, size, c):
    """A four-point twinkle with a bright core."""
    r = R(c)
    pts = [(cx, cy - size), (cx + size * 0.28, cy - size * 0.28), (cx + size, cy), (cx + size * 0.28, cy + size * 0.28),
           (cx, cy + size), (cx - size * 0.28, cy + size * 0.28), (cx - size, cy), (cx - size * 0.28, cy - size * 0.28)]
    layer(cv, lambda t: fill(t, *polygon(pts), r[2]))
    cv.set(int(cx), int(cy), r[3])


def paw(cv, x, y, s, c):
    r = R(c)

    def f(t):
        fill(t, *oval(x + s * 0.5, y + s * 0.7, s * 0.26, s * 0.2), r[1])
        for px, py in ((0.15, 0.42), (0.37, 0.2), (0.63, 0.2), (0.85, 0.42)):
            fill(t, *oval(x + s * px, y + s * py, s * 0.11, s * 0.13), r[1])
    layer(cv, f)
    cv.set(int(x + s * 0.4), int(y + s * 0.62), r[2])


def mug(cv, x, y, s, body, drink=None):
    """A cup of something warm: lit on its left, in shade on its right, two wisps of steam."""
    # a china cup shades toward its glaze's warm brown rather than the plum of a painted part
    r = [C.mix(body, PAL["caramel"], 0.4), body, C.shade(body, 0.4), C.shade(body, 0.7)]
    d = R(drink or PAL["mocha"])
    x0, x1, y0, y1 = x + s * 0.14, x + s * 0.72, y + s * 0.36, y + s * 0.92

    def handle(t):
        fill(t, *oval(x + s * 0.72, y + s * 0.62, s * 0.17, s * 0.18), r[0])
        erase(t, *oval(x + s * 0.74, y + s * 0.62, s * 0.07, s * 0.08))
    layer(cv, handle)
    layer(cv, lambda t: fill(t, *rounded(x0, y0, x1, y1, s * 0.1),
                             lambda px, py: r[2] if px < x0 + s * 0.16 else r[0] if px > x1 - s * 0.14 else r[1]))
    fill(cv, *rounded(x0 + 2, y0 + 1, x1 - 2, y0 + 3, 1), d[1])
    for sx in (0.32, 0.52):
        for k in range(3):
            cv.set(int(x + s * sx + (k % 2)), int(y + s * 0.08 + k * 2), C.shade(PAL["cream"], 0.3))


def cake(cv, x, y, s, frosting):
    sponge, cream = R(PAL["latte"]), R(frosting)

    def f(t):
        fill(t, *polygon([(x + s * 0.1, y + s * 0.55), (x + s * 0.9, y + s * 0.4), (x + s * 0.9, y + s * 0.88), (x + s * 0.1, y + s * 0.9)]),
             lit(sponge, x + s * 0.5, y + s * 0.7))
    layer(cv, f)
    layer(cv, lambda t: fill(t, *polygon([(x + s * 0.1, y + s * 0.55), (x + s * 0.9, y + s * 0.4), (x + s * 0.9, y + s * 0.56),
                                          (x + s * 0.1, y + s * 0.68)]), cream[1]), False)
    layer(cv, lambda t: t.ellipse(x + s * 0.62, y + s * 0.3, s * 0.12, s * 0.12, None, shade_ramp=R(C.P["red"])))


def sprout(cv, x, y, s):
    leaf, stem = R(C.P["leaf"]), R(C.P["moss"])
    layer(cv, lambda t: fill(t, (x + s * 0.46, y + s * 0.4, x + s * 0.56, y + s * 0.92), lambda px, py: True, stem[1]))
    layer(cv, lambda t: fill(t, *oval(x + s * 0.3, y + s * 0.38, s * 0.22, s * 0.13), lit(leaf, x + s * 0.3, y + s * 0.38, 1)))
    layer(cv, lambda t: fill(t, *oval(x + s * 0.7, y + s * 0.3, s * 0.22, s * 0.14), lit(leaf, x + s * 0.7, y + s * 0.3, 1)))
    layer(cv, lambda t: fill(t, *rounded(x + s * 0.22, y + s * 0.78, x + s * 0.8, y + s, s * 0.08), R(C.P["terracotta"])[1]))


def face(cv, x, y, s, fur, inner=None):
    """A little animal head: round, two pointed ears, two eyes and blush."""
    r = R(fur)

    def ears(t):
        for side in (-1, 1):
            cx = x + s * (0.5 + side * 0.28)
            fill(t, *polygon([(cx - s * 0.13, y + s * 0.44), (cx + side * s * 0.04, y + s * 0.1), (cx + s * 0.13, y + s * 0.44)]), r[1])
    layer(cv, ears)
    layer(cv, lambda t: t.ellipse(x + s * 0.5, y + s * 0.58, s * 0.38, s * 0.32, None, shade_ramp=r))
    ink = C.hexc("2e1c26")
    for side in (-1, 1):
        ex = int(x + s * (0.5 + side * 0.16))
        cv.set(ex, int(y + s * 0.56), ink)
        cv.set(ex, int(y + s * 0.56) + 1, ink)
        cv.set(ex + side, int(y + s * 0.7), inner or PAL["rose"])


def book(cv, x, y, s, cover, page=None):
    """An open book seen from the front: two pages rising from the spine, a heart on the right."""
    c, p = R(cover), R(page or PAL["cream"])
    m = x + s / 2

    def f(t):
        fill(t, *polygon([(x, y + s * 0.28), (m, y + s * 0.4), (x + s, y + s * 0.28), (x + s, y + s * 0.84),
                          (m, y + s * 0.96), (x, y + s * 0.84)]), c[1])
    layer(cv, f)

    def pages(t):
        fill(t, *polygon([(x + s * 0.06, y + s * 0.16), (m - 1, y + s * 0.26), (m - 1, y + s * 0.84), (x + s * 0.06, y + s * 0.74)]), p[2])
        fill(t, *polygon([(m + 1, y + s * 0.26), (x + s * 0.94, y + s * 0.16), (x + s * 0.94, y + s * 0.74), (m + 1, y + s * 0.84)]), p[1])
    layer(cv, pages)
    for k in range(3):
        y0 = y + s * (0.36 + k * 0.14)
        cv.line(x + s * 0.14, y0, m - 3, y0 + s * 0.05, p[0])
    heart(cv, m + s * 0.08, y + s * 0.3, s * 0.3, PAL["rose"])


def gift_box(cv, x, y, s, wrap, ribbon_c):
    w, rb = R(wrap), R(ribbon_c)

    def f(t):
        fill(t, *rounded(x + s * 0.1, y + s * 0.42, x + s * 0.9, y + s * 0.96, s * 0.06), lit(w, x + s * 0.5, y + s * 0.7))
    layer(cv, f)
    layer(cv, lambda t: fill(t, *rounded(x + s * 0.04, y + s * 0.3, x + s * 0.96, y + s * 0.46, s * 0.05), w[2]))
    fill(cv, (x + s * 0.44, y + s * 0.3, x + s * 0.56, y + s * 0.96), lambda px, py: True, rb[1])

    def bow(t):
        fill(t, *oval(x + s * 0.34, y + s * 0.2, s * 0.15, s * 0.1), rb[1])
        fill(t, *oval(x + s * 0.66, y + s * 0.2, s * 0.15, s * 0.1), rb[1])
    layer(cv, bow)
    fill(cv, *oval(x + s * 0.5, y + s * 0.26, s * 0.07, s * 0.07), rb[2])
