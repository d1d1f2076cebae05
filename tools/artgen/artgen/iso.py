"""Solids in the room's isometric space.

Floor coordinates u (toward screen down-right) and v (toward screen down-left),
z straight up, all in pixels: screen = (ox + u - v, oy + (u + v) / 2 - z), which
gives the floor axes (2, 1) and (-2, 1). The light comes from the top left, so a
face turned down-left (the +v side) is lit and one turned down-right (+u) is in shade.
"""
import math

from . import colour as C
from .canvas import Canvas


class Piece:
    """A picture whose bottom centre is the piece's origin on the floor.

    The origin (u = v = z = 0) is the front corner of the footprint, so the
    footprint extends into negative u and v.
    """

    MARGIN = 80

    def __init__(self, w, h):
        # Drawn on a roomy canvas, then cropped around the origin by `final`,
        # so no recipe has to guess its own picture size.
        m = self.MARGIN
        self.cv = Canvas(w + 2 * m, h + m + 8)
        self.ox = (w + 2 * m) / 2.0
        self.oy = h + m - 1.0

    def final(self, tight=False):
        """The picture cropped to its art, its bottom row on the floor line
        (tight: also cropped below, for wall pieces, which are centred)."""
        b = self.cv.bounds()
        ox, oy = int(self.ox), int(self.oy)
        if b is None:
            return Canvas(2, 2)
        if tight:
            x0, y0, x1, y1 = b
            out = Canvas(x1 - x0, y1 - y0)
            for y in range(y0, y1):
                for x in range(x0, x1):
                    c = self.cv.get(x, y)
                    if c[3]:
                        out.set(x - x0, y - y0, c)
            return out
        # The art's own width: the piece stands where its picture's bottom centre is.
        x0, y0, x1, _ = b
        out = Canvas(x1 - x0, oy + 1 - y0)
        for y in range(y0, oy + 1):
            for x in range(x0, x1):
                c = self.cv.get(x, y)
                if c[3]:
                    out.set(x - x0, y - y0, c)
        return out

    def origin_in_final(self):
        """Where the piece's origin (u = v = z = 0) lies in the picture `final` gives."""
        b = self.cv.bounds()
        if b is None:
            return (1, 1)
        return (int(self.ox) - b[0], int(self.oy) - b[1])

    def p(self, u, v, z=0.0):
        return (self.ox + (u - v), self.oy + (u + v) / 2.0 - z)

    def layer(self, fn, outline=True):
        t = Canvas(self.cv.w, self.cv.h)
        fn(t)
        if outline:
            t.outline()
        self.cv.blit(t, 0, 0)

    # ---- solids, drawn on the given layer canvas ----
    def box(self, t, u0, u1, v0, v1, z0, z1, ramp, top=None):
        p = self.p
        t.poly([p(u0, v1, z0), p(u1, v1, z0), p(u1, v1, z1), p(u0, v1, z1)], ramp[1])   # +v face (lit)
        t.poly([p(u1, v0, z0), p(u1, v1, z0), p(u1, v1, z1), p(u1, v0, z1)], ramp[0])   # +u face (shade)
        t.poly([p(u0, v0, z1), p(u1, v0, z1), p(u1, v1, z1), p(u0, v1, z1)], top or ramp[2])

    def cylinder(self, t, cu, cv_, r, z0, z1, ramp, top=None, ry_scale=0.5):
        x, y0 = self.p(cu, cv_, z0)
        _, y1 = self.p(cu, cv_, z1)
        rx, ry = r * 1.41, r * 1.41 * ry_scale
        t.ellipse(x, y0, rx, ry, ramp[0])
        for yy in range(int(math.floor(y1)), int(math.ceil(y0)) + 1):
            for xx in range(int(math.floor(x - rx)), int(math.ceil(x + rx)) + 1):
                d = (xx + 0.5 - x) / rx
                if abs(d) <= 1:
                    c = ramp[2] if d < -0.35 else ramp[1] if d < 0.4 else ramp[0]
                    t.set(xx, yy, c)
        t.ellipse(x, y1, rx, ry, top or ramp[2])

    def slab(self, t, cu, cv_, hu, hv, z, thick, ramp, top=None):
        self.box(t, cu - hu, cu + hu, cv_ - hv, cv_ + hv, z - thick, z, ramp, top)

    def leg(self, t, u, v, z0, z1, ramp, w=1.5):
        self.box(t, u - w, u + w, v - w, v + w, z0, z1, ramp)

    def shadow(self, cu, cv_, hu, hv, alpha=60):
        """A soft footprint on the floor (pieces cast their own contact shadow in the game, so keep it faint)."""
        c = C.hexc("3a2430", alpha)
        p = self.p
        t = Canvas(self.cv.w, self.cv.h)
        t.poly([p(cu - hu, cv_ - hv), p(cu + hu, cv_ - hv), p(cu + hu, cv_ + hv), p(cu - hu, cv_ + hv)], c)
        self.cv.blit(t, 0, 0)


def fit_icon(cv, size=32):
    """Shrinks a picture to fit an icon: each block takes its most common opaque colour."""
    b = cv.bounds()
    out = Canvas(size, size)
    if b is None:
        return out
    x0, y0, x1, y1 = b
    w, h = x1 - x0, y1 - y0
    k = max(1, -(-max(w, h) // (size - 2)))
    sw, sh = -(-w // k), -(-h // k)
    ox, oy = (size - sw) // 2, (size - sh) // 2
    for by in range(sh):
        for bx in range(sw):
            counts = {}
            n = 0
            for yy in range(y0 + by * k, min(y1, y0 + (by + 1) * k)):
                for xx in range(x0 + bx * k, min(x1, x0 + (bx + 1) * k)):
                    c = cv.get(xx, yy)
                    if c[3]:
                        n += 1
                        counts[c] = counts.get(c, 0) + 1
            if n * 2 >= k * k and counts:
                best = sorted(counts.items(), key=lambda kv: (-kv[1], kv[0]))[0][0]
                out.set(ox + bx, oy + by, best)
    if k > 1:
        out.outline()
    return out
